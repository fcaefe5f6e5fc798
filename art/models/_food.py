"""Everything that can be carried. Each stands on the origin and is about 0.4 m across or high."""
from _fittings import *


def orange():
    fruit = ball(0.19, ORANGE, 10, 6).faded(mix(ORANGE, RED, 0.3), mix(ORANGE, GOLD, 0.35)).at(y=0.19)
    return fruit + (cone(0.025, 0.05, PINE, 4) + leaf(0.19, 0.13, LEAF, 30).turned(y=65)).at(y=0.378)


def apple():
    fruit = lathe([(0, 0), (0.1, 0.005), (0.175, 0.12), (0.19, 0.24), (0.15, 0.32), (0.08, 0.345), (0, 0.31)], RED, 9)
    return (
        fruit.faded(WINE, RED)
        + rod((0, 0.3, 0), (-0.02, 0.42, 0), 0.016, COCOA)
        + leaf(0.18, 0.11, LIME, 34).turned(y=75).at(y=0.35)
    )


def tomato():
    fruit = ball(0.2, RED, 10, 5).scaled(1, 0.8, 1).faded(RED, mix(RED, CORAL)).at(y=0.16)
    return fruit + (rosette(5, 0.15, 0.06, LEAF, 5) + cone(0.025, 0.08, PINE, 4)).at(y=0.325)


def strawberry():
    berry = lathe([(0, 0), (0.08, 0.05), (0.165, 0.19), (0.165, 0.28), (0.1, 0.34), (0, 0.345)], mix(RED, WINE, 0.2), 7)
    seed = polygon([(-0.014, 0), (0, -0.04), (0.014, 0), (0, 0.012)], BUTTER)
    seeds = seed.at(0, 0.25, 0.168).around(7) + seed.turned(x=31).at(0, 0.135, 0.135).around(7, 26)
    return (berry + seeds + rosette(5, 0.18, 0.11, LEAF, 26).at(y=0.35)).turned(x=4, z=-14).grounded()


def potato():
    def lumpy(p):
        return p * (1.4, 0.92, 1) + 0.018 * np.sin(p[:, :1] * 22) * (0, 1, 0.6)

    eyes = join(
        disc(0.014, BROWN, 4).at(z=0.15).turned(x=-pitch, y=yaw)
        for pitch, yaw in [(15, -30), (45, 15), (10, 25), (60, -50), (70, 120)]
    )
    skin = ball(0.15, WOOD, 9, 6).turned(z=90).faded(mix(WOOD, BROWN), BISCUIT)
    return (skin + eyes).warped(lumpy).turned(z=12).grounded()


def carrot():
    root = lathe([(0, 0), (0.05, 0.05), (0.095, 0.22), (0.11, 0.33), (0.07, 0.385), (0, 0.39)], ORANGE, 7)
    top = rosette(4, 0.23, 0.11, LEAF, 62).at(y=0.37)
    return (root.faded(mix(ORANGE, RED, 0.35), ORANGE) + top).at(y=-0.27).turned(z=-52).grounded()


def corn():
    rows = [(0.06, 0.03), (0.105, 0.12), (0.11, 0.22), (0.1, 0.32), (0.065, 0.42), (0, 0.46)]
    chequered = [(*point, [YELLOW, GOLD][:: 1 if i % 2 else -1]) for i, point in enumerate(rows)]
    husk = leaf(0.3, 0.17, GRASS, 82).at(0, 0.02, 0.085).around(3, 60)
    return (
        (lathe(chequered, YELLOW, 8) + husk + lathe([(0, -0.03), (0.095, 0.03), (0.108, 0.1)], LEAF, 6))
        .turned(z=-25)
        .at(-0.08)
        .grounded()
    )


def wheat():
    stalks = lathe([(0.1, 0), (0.05, 0.12, RED), (0, 0.25)], [GOLD, BISCUIT], 6)
    # Solid ears all round: a flat fan vanishes when it is seen from above.
    ear = lathe([(0, 0), (0.055, 0.2), (0.045, 0.3), (0, 0.38)], GOLD, 4).faded(GOLD, YELLOW)
    ring = join(ear.turned(z=30).turned(y=72 * i) for i in range(5))
    return stalks + (ring + ear).at(y=0.12)


def egg():
    shell = ball(0.155, WHITE, 10, 7).warped(lambda p: p * (1, 1.28, 1) * (1 - p[:, 1:2] * (0.9, 0, 0.9)))
    return shell.faded(mix(CREAM, BISCUIT, 0.4), WHITE).grounded()


def milk():
    return lathe(
        [
            (0.125, 0),
            (0.13, 0.07, SKY),
            (0.13, 0.18, WHITE),
            (0.125, 0.24),
            (0.07, 0.33),
            (0.07, 0.36, BLUE),
            (0.088, 0.365),
            (0.085, 0.42),
            (0, 0.425),
        ],
        WHITE,
        8,
    )


def coffee_bean(size):
    return ball(size, COCOA, 5, 3).scaled(0.8, 0.55, 1.1)


def coffee_beans():
    sack = lathe([(0.14, 0), (0.19, 0.1), (0.155, 0.26, CREAM), (0.19, 0.31), (0.15, 0.33, COCOA), (0, 0.37)], SAND, 7)
    badge = disc(0.06, COCOA, 6).scaled(0.85, 1.15, 1) + panel(0.012, 0.12, SAND).at(z=0.003)
    beans = join(
        coffee_bean(0.07).painted(BROWN).turned(x=20, y=turn).at(x, 0.375, z)
        for x, z, turn in [(-0.06, 0.03, 20), (0.06, -0.02, 100)]
    )
    return sack + badge.turned(z=-25).turned(x=-12).at(0, 0.17, 0.178) + beans


def straw(colour, height):
    return tube([(0.02, height - 0.14, 0), (0.05, height - 0.03, 0), (0.14, height, 0)], 0.018, colour, 4, caps=False)


def orange_slice(radius):
    return extrude(arc(radius, 0, 360, 6)[:-1], radius * 0.3, YELLOW, side_colour=ORANGE)


def orange_juice():
    glass = lathe(
        [
            (0.105, 0),
            (0.11, 0.035, ORANGE),
            (0.143, 0.28, WHITE),
            (0.15, 0.33),
            (0.125, 0.33, mix(ORANGE, GOLD, 0.4)),
            (0, 0.32),
        ],
        ICE,
        8,
    )
    return glass + straw(RED, 0.45) + orange_slice(0.08).turned(x=-20).at(-0.135, 0.345, 0.02)


def milkshake():
    glass = lathe([(0.11, 0), (0.05, 0.05, PINK), (0.14, 0.25, WHITE), (0.15, 0.29), (0.08, 0.36), (0, 0.39)], ICE, 8)
    return glass + straw(TEAL, 0.47).at(0.03) + ball(0.045, RED, 5, 3).at(-0.01, 0.41)


def coffee():
    cup = lathe(
        [(0.2, 0.015), (0.08, 0.025, TEAL), (0.145, 0.11), (0.16, 0.26, WHITE), (0.13, 0.26, BROWN), (0, 0.26)],
        WHITE,
        8,
    )
    handle = tube([(x, y, 0) for x, y in arc(0.065, -90, 90, 3, (0.15, 0.16))], 0.022, TEAL, 4, caps=False)
    return cup + handle + polygon(heart(0.06), CREAM).turned(x=-90).at(y=0.265)


def bread():
    loaf = lathe([(0.125, 0), (0.145, 0.06), (0.12, 0.15), (0.06, 0.195), (0, 0.2)], CRUST, 10).scaled(1.65, 1, 1)
    cut = tube([(-0.02, 0.18, 0.1), (0, 0.203, 0), (0.02, 0.18, -0.1)], [0.01, 0.028, 0.01], CREAM, 4, caps=False)
    return loaf.faded(CRUST, mix(CRUST, GOLD, 0.45)) + cut.copies([(-0.1, -0.008, 0), (0, 0, 0), (0.1, -0.008, 0)])


def plate(colour=WHITE):
    return lathe([(0.15, 0), (0.23, 0.05), (0, 0.035)], colour, 10)


def omelette():
    fold = (
        dome(0.185, YELLOW, 8, 2)
        .warped(lambda p: p * (1.05, 0.7, 0.65) + p[:, :1] ** 2 * (0, 0, 1.5))
        .faded(GOLD, YELLOW)
    )
    sauce = tube(
        [(-0.11, 0.135, 0.02), (-0.05, 0.16, -0.04), (0, 0.16, 0.03), (0.05, 0.16, -0.04), (0.11, 0.135, 0.02)],
        0.018,
        RED,
        4,
        caps=False,
    )
    return plate(ICE) + fold.at(0, 0.04, -0.02) + sauce + rosette(3, 0.08, 0.06, LEAF).at(0, 0.06, 0.14)


def fries():
    carton = box(0.26, 0.23, 0.17, RED, 0.02).warped(lambda p: p * (1 + p[:, 1:2] * (1, 0, 0.5)))
    chips = join(
        box(0.052, 0.2 + 0.03 * (i % 3), 0.052, YELLOW, 0).faded(GOLD, YELLOW).turned(z=-x * 110).at(x, 0.17, z)
        for i, (x, _, z) in enumerate(grid(spread(0.25, 4), 0, (-0.04, 0.04)))
    )
    return carton + chips + polygon(star(0.065, 0.033), WHITE).at(0, 0.115, 0.097)


def pizza():
    base = lathe(
        [(0.22, 0), (0.24, 0.04), (0.21, 0.075), (0.185, 0.055, RED), (0.168, 0.055, YELLOW), (0, 0.055)], BISCUIT, 10
    )
    return base + spot(0.04, RED).copies(ring(5, 0.105, 0.06)) + rosette(2, 0.06, 0.045, LEAF).at(y=0.06)


def cake():
    sponge = lathe(
        [
            (0.19, 0),
            (0.19, 0.06, WHITE),
            (0.19, 0.1, BISCUIT),
            (0.19, 0.15, PINK),
            (0.205, 0.18),
            (0.17, 0.235),
            (0, 0.24),
        ],
        BISCUIT,
        8,
    )
    return (
        sponge
        + cone(0.042, 0.07, WHITE, 4).copies(ring(4, 0.125, 0.235))
        + dome(0.06, RED, 5, 2).scaled(1, 1.7, 1).at(y=0.24)
    )


def popcorn():
    tub = lathe([(0.11, 0), (0.165, 0.28, BUTTER), (0, 0.3)], [RED, WHITE], 10)
    puff = dome(0.085, CREAM, 5, 2).faded(YELLOW, WHITE)
    return tub + puff.turned(x=25).at(0, 0.295, 0.09).around(5) + puff.at(y=0.35)


def pie():
    dish = lathe([(0.17, 0), (0.215, 0.085, BISCUIT), (0.235, 0.11), (0.18, 0.135, WINE), (0, 0.14)], BLUE, 10)
    strips = join(
        box(0.04, 0.02, length, BISCUIT, 0).at(x, 0.13) for x, length in [(-0.095, 0.33), (0, 0.38), (0.095, 0.33)]
    )
    strips = strips.where(lambda x, y, z: np.abs(z) < 0.16)
    return dish + (strips + strips.turned(y=90).at(y=0.004)).turned(y=45)


def coin():
    """Lies flat."""
    return lathe(
        [(0, 0), (0.17, 0), (0.17, 0.07, YELLOW), (0.135, 0.07), (0.125, 0.055, mix(GOLD, ORANGE, 0.45)), (0, 0.055)],
        GOLD,
        10,
    ) + slab(star(0.1, 0.05), 0.02, BUTTER, side_colour=GOLD).at(y=0.055)


PRODUCE = [orange, wheat, carrot, milk, coffee_beans, egg, potato, tomato, strawberry, corn, apple]
DISHES = [orange_juice, bread, milkshake, coffee, omelette, fries, pizza, cake, popcorn, pie]
