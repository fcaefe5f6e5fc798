"""What the wardrobe sells, each in the space of the socket that holds it."""
from figures import hats, motions
from figures.people import hero
from lib.model import Clip, Model, Node, sampled
from lib.output import save_models, save_sheet
from lib.palette import *
from lib.rig import wave
from lib.shapes import *


def skate(boot, cuff, wheels):
    """Fits over either shoe. The wheels stand beside the sole, so the wearer is no taller in them."""
    shell = lathe([(0, -0.005), (0.11, 0), (0.112, 0.07), (0.085, 0.135), (0, 0.165)], boot, 8).scaled(1, 1, 1.55)
    ankle = lathe([(0.098, 0.08), (0.098, 0.19, cuff), (0.112, 0.2), (0.08, 0.25)], boot, 8).at(z=-0.04)
    wheel = lathe([(0.06, -0.02), (0.06, 0.025), (0.03, 0.035, WHITE), (0, 0.04)], wheels, 7).turned(z=-90)
    return shell + ankle + wheel.copies([(0.105, 0.055, 0.1), (0.105, 0.055, -0.1)]).paired()


def winged_skate():
    outline = [(0, 0), (0.12, 0), (0.2, 0.07), (0.14, 0.07), (0.25, 0.17), (0.1, 0.15), (0.02, 0.08)]
    wing = extrude(outline, 0.02, WHITE).turned(y=70).at(0.1, 0.13, -0.02)
    return skate(GOLD, WHITE, BLUE) + wing.paired()


def jetpack(name, shell, nozzles, flame_colours):
    """The clip `burn` lights the flames and `off` hides them."""
    flame = lathe([(0, -0.4), (0.085, -0.12), (0.05, 0)], WHITE, 6, crease=180).faded(*flame_colours)
    flames = Node("Flames", flame.copies((x, 0, z) for x, _, z in nozzles), position=(0, nozzles[0][1], 0))
    clips = [Clip("burn", 0.3, [sampled("Flames", "scale", lambda t: (1, 1 + 0.25 * wave(t, 2) + 0.1 * wave(t), 1), 8)]),
             Clip("off", 0.3, [sampled("Flames", "scale", lambda _: (1, 0.01, 1), 1)])]
    return Model(name, shell + box(0.3, 0.28, 0.14, CHARCOAL).at(0, -0.14, -0.04), [flames], clips)


def twin_jetpack():
    tank = lathe([(0, -0.2), (0.095, -0.24), (0.06, -0.16, SILVER), (0.115, -0.11), (0.115, 0.08, RED), (0.085, 0.19),
                  (0, 0.27)], SLATE, 8)
    fin = extrude([(0.08, 0.05), (0.08, -0.12), (0.24, -0.2), (0.22, -0.06)], 0.03, RED)
    return jetpack("jetpack_twin", (tank + fin).at(0.135, 0, -0.24).paired(),
                   [(0.135, -0.2, -0.24), (-0.135, -0.2, -0.24)], (ORANGE, BUTTER))


def winged_jetpack():
    hull = lathe([(0, -0.2), (0.12, -0.25), (0.09, -0.17, WHITE), (0.16, -0.08), (0.16, 0.08, BLUE), (0.1, 0.22),
                  (0, 0.3)], SLATE, 10)
    wing = extrude([(0.1, 0.12), (0.1, -0.1), (0.58, -0.12), (0.56, 0.02)], 0.04, BLUE).turned(x=35)
    tip = ball(0.055, GOLD, 6, 4).scaled(1, 2.4, 1).turned(x=35).at(0.58, -0.03, -0.02)
    return jetpack("jetpack_winged", (hull + (wing + tip).paired() + disc(0.06, GOLD).turned(y=180).at(z=-0.165)).at(z=-0.27),
                   [(0, -0.2, -0.27)], (BLUE, ICE))


headwear = [Model(make.__name__, make()) for make in hats.WARDROBE]
skates = [Model("skate_classic", skate(WHITE, PINK, RED)), Model("skate_winged", winged_skate())]
jetpacks = [twin_jetpack(), winged_jetpack()]
save_models("hats", headwear)
save_models("transport", skates + jetpacks)

wearer = hero()
save_sheet("worn", {hat.name: wearer.posed(motions.idle(0), HatPoint=hat.mesh) for hat in headwear}
           | {pair.name: wearer.posed(motions.skate(0.2), SkatePointL=pair.mesh, SkatePointR=pair.mesh) for pair in skates}
           | {pack.name: wearer.posed(motions.fly(0), BackPoint=pack.root.flattened()).turned(y=170) for pack in jetpacks})
