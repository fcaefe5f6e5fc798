"""A round tablecloth for each hall style."""
import numpy as np
from PIL import Image

from lib.output import save_texture
from lib.palette import *

SIZE = 512
x, y = np.meshgrid(*[np.linspace(-1, 1, SIZE)] * 2)
radius, angle = np.hypot(x, y), np.arctan2(y, x)


def bands(values, count):
    return np.floor(values * count) % 2


def cloth(ground, pattern, amount):
    linear = mix(ground, pattern, amount[..., None].astype(float))
    encoded = (1.055 * linear ** (1 / 2.4) - 0.055).clip(0, 1)
    return Image.fromarray((encoded * 255).round().astype("uint8")).resize((SIZE // 4, SIZE // 4), Image.LANCZOS)


CLOTHS = [
    cloth(WHITE, CORAL, ((bands(x, 4) + bands(y, 4)) / 2) ** 0.6),
    cloth(WHITE, TEAL, radius > 0.68 + 0.08 * np.abs(np.sin(angle * 6))),
    cloth(WHITE, BLUE, bands(x, 4.5) * 0.85),
    cloth(CREAM, GOLD, (radius > 0.8) | (np.abs(radius - 0.68) < 0.025)),
]
for number, image in enumerate(CLOTHS, 1):
    save_texture("tablecloths", f"hall_table_{number}", image)
