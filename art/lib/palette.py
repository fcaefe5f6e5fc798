"""The game's one palette. Colours are linear RGB."""
import numpy as np


def srgb(code):
    value = np.array(list(bytes.fromhex(code))) / 255
    return np.where(value <= 0.04045, value / 12.92, ((value + 0.055) / 1.055) ** 2.4)


def mix(first, second, amount=0.5):
    return first + (second - first) * amount


def lighter(colour, amount=0.25):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.3):
    return colour * (1 - amount)


WHITE = srgb("fffdf7")
CREAM = srgb("ffefcd")
SAND = srgb("f0d49c")
BISCUIT = srgb("e9b470")
WOOD = srgb("cf8f52")
CRUST = srgb("c9742e")
BROWN = srgb("96592f")
SOIL = srgb("7d5034")
COCOA = srgb("59341f")

SILVER = srgb("dbe2e8")
STEEL = srgb("a9b7c6")
STONE = srgb("bdb5ab")
SLATE = srgb("6b778c")
CHARCOAL = srgb("3f4356")
INK = srgb("2a2432")

BLUSH = srgb("ffd0da")
PINK = srgb("ff93b5")
CORAL = srgb("ff7b66")
RED = srgb("ee4540")
BRICK = srgb("cd6247")
WINE = srgb("a82c48")
ORANGE = srgb("ff9420")
GOLD = srgb("ffbf2b")
YELLOW = srgb("ffdb4a")
BUTTER = srgb("ffec9c")

LIME = srgb("a8dc50")
GRASS = srgb("7cc850")
LEAF = srgb("4fb04a")
PINE = srgb("2f8757")
MINT = srgb("8fe3c4")
TEAL = srgb("2fb8b0")

ICE = srgb("d5f1fb")
SKY = srgb("7fcff5")
BLUE = srgb("3f92e8")
NAVY = srgb("34508f")
LILAC = srgb("c3a4f2")
PURPLE = srgb("8a5cd6")

SKIN_LIGHT = srgb("ffd6b5")
SKIN_TAN = srgb("e5a877")
SKIN_DARK = srgb("9c6240")
