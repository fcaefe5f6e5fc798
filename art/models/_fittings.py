"""Small parts and motions that many props share."""
from dataclasses import replace

import numpy as np

from lib.model import Clip, Model, Track, sampled
from lib.palette import *
from lib.shapes import *


def grid(xs, y, zs):
    return [(x, y, z) for z in zs for x in xs]


def ring(count, radius, y=0, start=0):
    return [(x, y, z) for x, z in arc(radius, start, start + 360, count)[:-1]]


def spread(length, count):
    """The middles of `count` equal shares of a centred length."""
    return (np.arange(count) + 0.5) / count * length - length / 2


def spot(radius, colour, sides=6):
    """A circle that faces up."""
    return disc(radius, colour, sides).turned(x=-90)


def rounded(width, height, radius, steps=2):
    """The outline of a centred rectangle with round corners."""
    x, y = width / 2 - radius, height / 2 - radius
    return [
        point
        for i, centre in enumerate([(x, y), (-x, y), (-x, -y), (x, -y)])
        for point in arc(radius, 90 * i, 90 * i + 90, steps, centre)
    ]


def arch(width, height, steps=6):
    """The outline of a round-topped opening, standing on y = 0."""
    return [(-width / 2, 0), (width / 2, 0)] + arc(width / 2, 0, 180, steps, (0, height - width / 2))


def heart(size):
    half = [(0.55, -0.45), (0.95, 0.1), (0.95, 0.55), (0.65, 0.85), (0.28, 0.82)]
    return np.array([(0, -0.9)] + half + [(0, 0.5)] + [(-x, y) for x, y in reversed(half)]) * size


def slab(outline, height, colour, bevel=0.0, side_colour=None):
    """An outline lying on the ground, given a height."""
    solid = extrude(outline, height, colour, bevel, side_colour).turned(x=-90).at(y=height / 2)
    return solid.where(lambda x, y, z: y > 1e-6)


def rod(start, end, radius, colour, sides=4):
    return tube([start, end], radius, colour, sides, caps=False)


def knob(radius, depth, colour, sides=8):
    """A short cylinder that points at +z."""
    return cylinder(radius, depth, colour, sides).turned(x=90)


def leaf(length, width, colour, lift=20):
    """Grows from the origin towards +z, raised by `lift` degrees and drooping at the tip."""
    outline = np.array([(0, 0), (0.42, 0.3), (0.45, 0.65), (0, 1), (-0.45, 0.65), (-0.42, 0.3)]) * (width, -length)
    blade = polygon(outline, colour).turned(x=-90).faded(darker(colour, 0.3), mix(colour, BUTTER, 0.12), axis=2)
    if lift > 35:
        blade += blade.scaled(1, -1, 1)
    return blade.warped(lambda p: p - p[:, 2:] ** 2 * (0, 0.35 / length, 0)).turned(x=-lift)


def rosette(count, length, width, colour, lift=30, start=0):
    return leaf(length, width, colour, lift).around(count, start)


def sunlit(colour):
    """The colours of leaves in shade and in the sun."""
    return darker(colour, 0.42), (colour * (1.4, 1.2, 1) + (0.05, 0.02, 0)).clip(0, 1)


def foliage(radius, colour, sides=8, rings=5):
    """A ball of leaves, sunlit on top."""
    return ball(radius, colour, sides, rings).faded(*sunlit(colour))


def blossom(radius, colour):
    return (polygon(star(radius, radius * 0.68), colour) + disc(radius * 0.34, GOLD, 5).at(z=0.01)).turned(x=-70)


def wheel(radius, width=0.2):
    """Its hub faces +x."""
    profile = [(radius, 0), (radius, width * 0.7), (radius * 0.6, width, SILVER), (0, width)]
    return lathe(profile, CHARCOAL, 9).turned(z=-90)


def bin_tray(width, depth, height, colour, wall=0.05):
    """An open, shallow box."""
    square = lathe([(1, 0), (1, 1), (0.999, 1), (0.999, 0.3, darker(colour, 0.18)), (0, 0.3)], colour, 4)

    def stretch(points):
        inner = np.abs(points[:, :1]) < 0.7068
        size = np.where(inner, (width / 2 - wall, 0, depth / 2 - wall), (width / 2, 0, depth / 2))
        return np.sign(points.round(6)) * size + points * (0, height, 0)

    return replace(square, positions=stretch(square.positions)).faceted()


def crate(size, colour=WOOD):
    inset = size * 0.7
    side = panel(inset, inset, darker(colour, 0.3)) + panel(size * 0.15, size, colour).turned(z=45).at(z=0.006)
    side = side.at(z=size / 2 + 0.004)
    return box(size, size, size, colour) + (side.around(4) + side.turned(x=-90)).at(y=size / 2)


def barrel(colour=WOOD):
    return lathe(
        [
            (0.27, 0),
            (0.34, 0.2, SLATE),
            (0.35, 0.27, colour),
            (0.35, 0.5, SLATE),
            (0.34, 0.57, colour),
            (0.27, 0.77, lighter(colour, 0.15)),
            (0, 0.75),
        ],
        colour,
        9,
    )


def awning(width, depth, colours, stripes=7):
    """Slopes down from the origin towards +z and ends in scallops."""
    step, drop = width / stripes, depth * 0.4
    strip = (
        panel(step, np.hypot(depth, drop), WHITE)
        .turned(x=-np.degrees(np.arctan2(depth, drop)))
        .at(0, -drop / 2, depth / 2)
    )
    strip += polygon(arc(step / 2, 180, 360, 4), WHITE).at(0, -drop, depth)
    return join(strip.painted(colours[i % len(colours)]).at(x) for i, x in enumerate(spread(width, stripes)))


def wave(t, cycles=1):
    return np.sin(2 * np.pi * cycles * t)


def squash(amount):
    return 1 - amount / 2, 1 + amount, 1 - amount / 2


def spin(node, axis):
    """One whole turn in the clip."""
    return Track(node, "rotation", [np.multiply(axis, angle) for angle in range(0, 361, 45)])


def rock(node, angles, cycles=1):
    return sampled(node, "rotation", lambda t: np.multiply(angles, wave(t, cycles)))


def throb(node, amount, cycles=1):
    return sampled(node, "scale", lambda t: squash(amount * wave(t, cycles)))


def hop(node, rest, height, cycles=1):
    return sampled(node, "translation", lambda t: np.add(rest, (0, height * abs(wave(t, cycles / 2)), 0)))


def pop(node):
    """A springy stretch that dies away."""
    return sampled(node, "scale", lambda t: squash(0.22 * wave(t, 1.5) * (1 - t)), keys=12)


def at_rest(clip):
    """The "Idle" clip that holds everything where `clip` starts."""
    return Clip("Idle", 1, [Track(track.node, track.path, [track.values[0]] * 2) for track in clip.tracks])


def terracotta_pot(radius, height, colour=BRICK, sides=7):
    return lathe(
        [
            (radius * 0.7, 0),
            (radius, height * 0.8, lighter(colour, 0.12)),
            (radius * 1.05, height),
            (radius * 0.8, height, COCOA),
            (0, height * 0.95),
        ],
        colour,
        sides,
    )


def legs(width, depth, height, colour, thickness=0.04):
    return join(
        rod((x * 1.12, 0, z * 1.12), (x, height, z), thickness, colour)
        for x, _, z in grid((-width / 2, width / 2), 0, (-depth / 2, depth / 2))
    )


def bunting(width, sag, count, colours=(RED, YELLOW, TEAL, PINK, BLUE)):
    """Flags that hang between x = -width / 2 and x = width / 2."""
    half = width / count * 0.46
    flag = polygon([(-half, 0), (0, -half * 2.2), (half, 0)], WHITE)
    flags = join(
        (flag + flag.reversed()).painted(colours[i % len(colours)]).at(x) for i, x in enumerate(spread(width, count))
    )
    return flags.warped(lambda p: p + ((2 * p[:, :1] / width) ** 2 - 1) * (0, sag, 0))


def balloon(colour, top):
    return rod((0, 0, 0), top, 0.01, WHITE, 3) + ball(0.24, colour, 8, 5).scaled(1, 1.18, 1).at(*top)


def still(makers):
    """A model of one mesh from each function, named after it."""
    return [Model(make.__name__, make().shaded()) for make in makers]
