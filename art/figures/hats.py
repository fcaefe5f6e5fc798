"""Hats, in the space of the hat socket: the band lies at y = 0 and the hair rises 0.2 m above it."""
from lib.palette import *
from lib.shapes import *

from .head import puff

BAND = 0.365
SIDES = 12


def skullcap(colour, height=0.27):
    return dome(BAND, colour, SIDES, 3).scaled(1, height / BAND, 1)


def visor(colour, reach=0.33):
    top = dome(0.27, colour, 8, 1).scaled(1, 0.14, reach / 0.27)
    return (top + top.scaled(1, -0.3, 1)).turned(x=6).at(0, 0.02, 0.3)


def brimmed(brim, crown, colour, ribbon):
    """`brim` is the (radius, y) of the rim and `crown` the outline above the ribbon."""
    return lathe([(0.3, -0.02), brim, (BAND, 0.03, ribbon), (BAND - 0.012, 0.11, colour), *crown], colour, SIDES)


def cap(colour=RED, trim=WHITE):
    badge = disc(0.065, trim, 6).turned(x=-36).at(0, 0.145, 0.315)
    return skullcap(colour) + visor(trim) + badge + cone(0.045, 0.04, trim, 5).at(y=0.265)


def chef_hat():
    outline = [(BAND, -0.01), (0.33, 0.17, [WHITE, SILVER]), (0.44, 0.27), (0.43, 0.4), (0.26, 0.49), (0, 0.5)]
    return lathe(outline, WHITE, SIDES, crease=80)


def top_hat(colour=CHARCOAL, ribbon=RED):
    return brimmed((0.5, 0.03), [(0.37, 0.46), (0, 0.48)], colour, ribbon)


def straw_hat(ribbon=RED):
    return brimmed((0.58, -0.02), [(0.26, 0.25), (0, 0.29)], mix(YELLOW, SAND), ribbon)


def cowboy_hat():
    hat = brimmed((0.58, 0.01), [(0.29, 0.34), (0.17, 0.37), (0, 0.31)], CRUST, COCOA)
    curled = hat.warped(lambda points: points + (abs(points[:, :1]) - 0.3).clip(0) ** 2 * (0, 2.2, 0))
    return curled + polygon(star(0.08, 0.036), GOLD).turned(x=-12).at(0, 0.19, 0.335)


def crown():
    ring = lathe([(0.3, 0.04), (0.33, 0.2), (0.29, 0.2, WINE), (0.2, 0.3), (0, 0.33)], GOLD, 10)
    point = extrude([(-0.11, 0), (0.11, 0), (0, 0.2)], 0.04, GOLD).turned(x=12).at(0, 0.19, 0.295)
    jewel = cone(0.045, 0.03, RED, 4).turned(x=100).at(0, 0.14, 0.305)
    return ring + (point + jewel).around(5)


def party_hat():
    stripes = [(0.3 - 0.06 * i, 0.07 + 0.12 * i, (PINK, BUTTER)[i % 2]) for i in range(6)]
    return lathe(stripes, PINK, 10) + torus(0.3, 0.05, SKY, 10, 4).at(y=0.08) + puff(0.085, SKY).at(y=0.68)


def beanie(colour=TEAL, trim=CREAM):
    outline = [(0.34, -0.03), (0.39, 0), (0.385, 0.09), (0.34, 0.11, colour), (0.23, 0.27), (0, 0.33)]
    return lathe(outline, trim, SIDES) + puff(0.1, trim).at(y=0.39)


def beret(colour=RED):
    felt = lathe([(0.33, 0.02), (0.44, 0.12), (0.32, 0.23), (0, 0.27)], colour, SIDES, crease=120)
    return (felt + cylinder(0.025, 0.07, colour, 4).at(y=0.26)).turned(z=-9)


def peaked_cap(colour=NAVY, band=INK):
    top = lathe([(BAND, -0.01), (BAND, 0.08, colour), (0.44, 0.2), (0.3, 0.26), (0, 0.27)], band, 10)
    return top + visor(INK, 0.23) + polygon(star(0.08, 0.04), GOLD).turned(x=8).at(0, 0.15, 0.425)


def viking_helmet():
    horn = tube([(0.28, 0.12, 0), (0.46, 0.18, 0), (0.54, 0.32, 0), (0.5, 0.5, 0)], [0.09, 0.08, 0.055, 0.004],
                CREAM, 6, caps=False)
    ridge = tube([(0, y * 0.8, z) for z, y in arc(BAND, 0, 180, 6)], 0.035, GOLD, 4, caps=False)
    return skullcap(STEEL, 0.29) + torus(BAND, 0.045, BROWN, SIDES, 4) + horn.paired() + ridge


def wizard_hat():
    hat = brimmed((0.56, 0), [(0.22, 0.34), (0.11, 0.56), (0, 0.78)], PURPLE, GOLD)
    bent = hat.warped(lambda points: points + (points[:, 1:2] - 0.3).clip(0) ** 2 * (0.9, 0, 0))
    return bent + polygon(star(0.075, 0.034), YELLOW).turned(x=-30).at(0, 0.235, 0.285).around(4)


def bunny_ears():
    ear = ball(0.1, WHITE, 8, 5).scaled(1, 2.7, 0.55) + ball(0.06, PINK, 6, 4).scaled(1, 3.2, 0.5).at(z=0.035)
    band = tube([(x, y - 0.17, 0) for x, y in arc(0.385, 5, 175, 8)], 0.04, PINK, 4)
    return band + ear.at(y=0.24).turned(z=-14).at(0.14, 0.16).paired()


def propeller_cap():
    blades = [ball(0.13, colour, 6, 3).scaled(1, 0.14, 0.45).turned(x=20 * side).at(0.14 * side, 0.4)
              for colour, side in ((RED, 1), (BLUE, -1))]
    return (skullcap([RED, YELLOW, BLUE, YELLOW]) + visor(LEAF) + cylinder(0.025, 0.17, GOLD, 5).at(y=0.26)
            + join(blades))


def orange_hat():
    leaf = ball(0.13, LEAF, 6, 4).scaled(1, 0.2, 0.55).turned(z=25).at(0.13, 0.44)
    peel = skullcap(ORANGE, 0.36).faded(ORANGE, mix(ORANGE, GOLD))
    return peel + torus(BAND, 0.03, CREAM, SIDES, 4) + cylinder(0.03, 0.1, BROWN, 5).at(y=0.34) + leaf


WARDROBE = [cap, chef_hat, straw_hat, beanie, beret, party_hat, cowboy_hat, propeller_cap, bunny_ears, orange_hat,
            top_hat, viking_helmet, wizard_hat, crown]
