"""Produce, dishes and the coin, each with its icon."""
from _food import *
from lib.model import Model
from lib.output import save_models, save_texture
from lib.render import icon
from lib.shapes import finer

ICON_PITCHES = {pizza: 52, pie: 42, omelette: 42, bread: 35, coffee: 32, coin: 72}

things = PRODUCE + DISHES + [coin]
save_models("products", [Model(make.__name__, make()) for make in things])
with finer(3):
    for make in things:
        save_texture("products", make.__name__, icon(make(), yaw=-12, pitch=ICON_PITCHES.get(make, 22)))
