"""Heads, faces and hair, built about the centre of the head."""
from dataclasses import replace

import numpy as np

from lib.mesh import from_faces, unit
from lib.palette import *
from lib.shapes import *

SKULL = np.array([0.36, 0.32, 0.33])
HAIR = SKULL + 0.035
EYE = (0.135, -0.005)
LAYER_GAP = 0.005

# How far down from the crown the hair reaches, in degrees, from the forehead round by the left ear.
SHORT = [56, 60, 54, 62, 96, 86, 112, 124, 128, 124, 112, 86, 96, 62, 54, 60]
SWEPT = [54, 52, 52, 66, 98, 88, 126, 116, 136, 116, 126, 88, 100, 74, 58, 56]
BOB = [62, 64, 62, 112, 130, 132, 134, 134, 134, 134, 134, 132, 130, 112, 62, 64]
PARTED = [36, 56, 68, 84, 104, 110, 120, 126, 128, 126, 120, 110, 104, 84, 68, 56]


def wrapped(flat, layer=0, radii=SKULL):
    """A flat drawing laid on the front of an ellipsoid; higher layers cover lower ones."""
    across = flat.positions[:, :2] / radii[:2]
    surface = np.column_stack([across, np.sqrt((1 - (across ** 2).sum(axis=1)).clip(0))])
    normals = unit(surface / radii)
    return replace(flat, positions=surface * radii + normals * LAYER_GAP * (layer + 1.2), normals=normals)


def oval(width, height, colour, sides=8):
    return disc(0.5, colour, sides).scaled(width, height, 1)


def skull(skin, hairless=False):
    shape = ball(1, skin, 14, 8).scaled(*SKULL)
    if not hairless:
        shape = shape.where(lambda x, y, z: y - 0.9 * z < 0.27)
    ear = ball(0.07, mix(skin, CORAL, 0.12), 5, 3).scaled(1, 1, 0.65).at(0.36, -0.05, 0.01)
    nose = dome(0.036, mix(skin, CORAL, 0.3), 6, 2).scaled(1.15, 1, 0.85).turned(x=95).at(0, -0.06, 0.315)
    return shape + ear.paired() + nose


def eyes(radii=SKULL, place=EYE, size=1.0, colour=INK):
    x, y = place
    pupils = oval(0.092 * size, 0.128 * size, colour, 14).at(x, y).paired()
    glints = disc(0.019 * size, WHITE, 8).at(-0.012 * size, y + 0.027 * size).copies([(x, 0, 0), (-x, 0, 0)])
    return wrapped(pupils, 1, radii) + wrapped(glints, 2, radii)


def sleepy_eyes(skin):
    lid = polygon(arc(0.056, 0, 180, 4), darker(skin, 0.22)).scaled(1, 1.3, 1).turned(z=-8)
    return eyes() + wrapped(lid.at(*EYE).paired(), 3)


def brows(colour, frown=-8, thickness=0.022):
    brow = polygon([(-0.05, 0), (0.05, -0.004), (0.03, thickness), (-0.04, thickness)], colour)
    return wrapped(brow.turned(z=frown).at(EYE[0], 0.095 - max(frown, 0) * 0.0012).paired(), 3)


def cheeks(skin):
    return wrapped(oval(0.095, 0.06, mix(skin, CORAL, 0.55), 12).at(0.215, -0.1).paired())


def grin():
    mouth = polygon(arc(0.068, 180, 360, 10), WINE).at(y=-0.115)
    return wrapped(mouth) + wrapped(oval(0.066, 0.03, PINK, 8).at(y=-0.163), 1)


def smile(colour=WINE):
    return wrapped(polygon(arc(0.075, 215, 325, 4) + arc(0.11, 298, 242, 3, (0, 0.055))[1:-1], colour).at(y=-0.085))


def scowl():
    mouth = polygon(arc(0.08, 0, 180, 5), INK).scaled(1, 0.75, 1).at(y=-0.185)
    return wrapped(mouth) + wrapped(panel(0.09, 0.022, WHITE).at(y=-0.152), 1)


def face(skin, brow_colour, mouth=None):
    return eyes() + brows(brow_colour) + cheeks(skin) + (mouth or smile())


def moustache(colour):
    return tube([(0, -0.095, 0.325), (0.07, -0.115, 0.31), (0.16, -0.08, 0.3)], [0.018, 0.04, 0.004], colour, 5,
                caps=False).paired()


def glasses(colour):
    rim = lathe([(0.098, 0), (0.078, 0)], colour, 10).turned(x=90).at(*EYE)
    return wrapped(rim.paired() + panel(0.1, 0.02, colour).at(y=0.01), 4)


def shades(frame):
    lens = polygon(arc(0.1, 180, 360, 5) + [(0.09, 0.05), (0, 0.055), (-0.09, 0.05)], INK).scaled(1, 0.85, 1)
    glint = panel(0.018, 0.075, STEEL).turned(z=-30).copies([(-0.16, 0, 0), (0.11, 0, 0)])
    bar = tube([(x, 0.062, z * 0.95) for x, z in arc(0.375, 5, 175, 6)], 0.018, frame, 3, caps=False)
    return wrapped(lens.at(EYE[0], 0.005).paired(), 3) + wrapped(glint, 5) + bar


def hair(hairline, colour, flare=0.0):
    """A shell over the skull, down to the hairline; `flare` pushes the long ends outwards."""
    sides = len(hairline)
    around = 2 * np.pi * np.arange(sides) / sides
    positions, normals = [], []
    for reach, size in ((0, 1), (0.25, 1), (0.5, 1), (0.75, 1), (0.96, 1), (1.02, 0.84)):
        down = np.radians(hairline) * reach
        ring = np.column_stack([np.sin(down) * np.sin(around), np.cos(down), np.sin(down) * np.cos(around)])
        spread = 1 + flare * (-ring[:, 1:2]).clip(0) * (1, 0, 1) * (size == 1)
        positions.extend(ring * HAIR * size * spread)
        normals.extend(ring if size == 1 else ring - (0, 0.9, 0))
    faces = [(row + i, row + (i + 1) % sides, row + sides + (i + 1) % sides, row + sides + i)
             for row in range(0, len(positions) - sides, sides) for i in range(sides)]
    return from_faces(positions, normals, faces, colour).faded(darker(colour), lighter(colour, 0.03))


def lock(path, thickness, colour):
    """A pointed strand of hair through three points."""
    return tube(path, [thickness * 0.7, thickness, 0.004], colour, 5, caps=False)


def puff(radius, colour):
    return ball(radius, colour, 7, 4)
