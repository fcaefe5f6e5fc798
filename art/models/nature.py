"""Trees, plants and rocks for the levels' surroundings."""
from _fittings import *
from lib.output import save_models


def trunk(height, radius=0.17, colour=BROWN):
    return lathe([(radius * 1.7, 0), (radius, 0.3), (radius * 0.8, height)], colour, 6)


def broadleaf(colour, bark=BROWN):
    clumps = [(0.7, (0.72, 1.85, 0.2)), (0.66, (-0.7, 1.95, 0.25)), (0.6, (0, 1.75, 0.7)), (0.66, (0, 1.9, -0.7))]
    crown = ball(1.02, colour, 10, 6).at(y=2.4) + join(
        ball(radius, colour, 8, 4).at(*place) for radius, place in clumps
    )
    return trunk(1.7, colour=bark) + crown.faded(*sunlit(colour))


def poplar(colour):
    crown = lathe([(0, 0.6), (0.5, 0.8), (0.72, 1.5), (0.62, 2.4), (0.32, 3.3), (0, 3.6)], colour, 9)
    return trunk(0.8, 0.13) + crown.faded(*sunlit(colour))


def fir(cap):
    tier = lathe([(0.5, 0), (1, 0.08), (0.74, 0.45, cap), (0, 1.35)], PINE, 9)
    return trunk(0.7) + join(
        tier.scaled(size).turned(y=y * 40).at(y=y) for size, y in [(1.2, 0.5), (0.95, 1.35), (0.68, 2.15)]
    )


def palm():
    top = (0.5, 2.9, 0)
    stem = tube([(0, 0, 0), (0.06, 0.9, 0), (0.24, 1.9, 0), top], [0.22, 0.16, 0.13, 0.11], WOOD, 6, caps=False)
    fronds = rosette(7, 1.6, 0.62, LEAF, 12) + rosette(5, 1.25, 0.55, GRASS, 42, 20)
    return stem + (fronds + ball(0.15, COCOA, 6, 3).copies(ring(3, 0.2, -0.15))).at(*top)


def cactus():
    def limb(path, radius):
        return tube(path, radius, LEAF, 6, caps=False) + dome(radius, LEAF, 6, 2).at(*path[-1])

    arm = limb([(0, 0.7, 0), (0.42, 0.74, 0), (0.55, 0.9, 0), (0.55, 1.3, 0)], 0.15)
    body = limb([(0, 0, 0), (0, 1.8, 0)], 0.25) + arm + arm.turned(y=180).at(y=0.28)
    return body.faded(PINE, GRASS) + blossom(0.14, PINK).at(y=2.07)


def cactus_round():
    return lathe(arc(0.34, -50, 90, 4), [LEAF, PINE], 12).grounded() + blossom(0.13, YELLOW).at(y=0.63)


def bamboo():
    cane = (
        rod((0, 0, 0), (0, 2.4, 0), 0.055, LIME, 5)
        + rosette(3, 0.55, 0.16, LEAF, 25).at(y=2.35)
        + rosette(2, 0.5, 0.15, GRASS, 25, 40).at(y=1.6)
    )
    return join(
        cane.scaled(size).turned(x=7).at(z=0.16).turned(y=turn)
        for size, turn in [(1, 0), (0.8, 100), (1.1, 190), (0.65, 280)]
    )


def bush(colour, flowers=None):
    clumps = dome(0.5, colour, 8, 3).scaled(1, 1.4, 1) + dome(0.38, colour, 7, 2).scaled(1, 1.2, 1).copies(
        [(0.45, 0, 0.1), (-0.42, 0, 0.12)]
    )
    mesh = clumps.faded(*sunlit(colour))
    if flowers is not None:
        mesh += blossom(0.1, flowers).copies(
            [(0.05, 0.71, 0.1), (-0.2, 0.52, 0.34), (0.5, 0.44, 0.2), (-0.52, 0.44, 0.2)]
        )
    return mesh


def flowers(*colours):
    return join(
        rosette(3, 0.2, 0.11, LEAF).at(x, 0.02, z)
        + rod((x, 0, z), (x, 0.25 + i * 0.04, z), 0.014, LEAF, 3)
        + blossom(0.13, colours[i % len(colours)]).at(x, 0.26 + i * 0.04, z)
        for i, (x, _, z) in enumerate(ring(4, 0.24, start=15))
    )


def sunflowers():
    head = (polygon(star(0.3, 0.19, 9), YELLOW) + disc(0.13, COCOA).at(z=0.01)).turned(x=-40)
    plant = (
        rod((0, 0, 0), (0, 1.2, 0), 0.03, LEAF)
        + rosette(2, 0.35, 0.22, LEAF, 20, 70).at(y=0.6)
        + (head + head.reversed().painted(LEAF)).at(0, 1.22, 0.04)
    )
    return plant.at(-0.25) + plant.scaled(0.78).at(0.28, 0, 0.15)


def tuft(colour):
    return join(
        cone(0.06, height, colour, 3).turned(x=22).at(z=0.05).turned(y=i * 72)
        for i, height in enumerate((0.34, 0.25, 0.3, 0.22, 0.28))
    )


def boulder(radius, colour):
    return (
        dome(radius, colour, 7, 3)
        .warped(lambda p: p * (1.15, 0.9, 0.9) + radius * 0.1 * np.sin(p[:, ::-1] * 5 / radius) * (1, 0, 1))
        .faceted(0.6)
    )


def rocks(colour):
    return boulder(0.6, colour) + boulder(0.3, darker(colour, 0.15)).turned(y=70).at(0.68, 0, 0.3)


def mesa():
    return (
        lathe([(1.7, 0), (1.3, 0.7, BISCUIT), (1.25, 1.1, BRICK), (1.1, 1.9, BISCUIT), (0.9, 2.1), (0, 2.15)], BRICK, 7)
        .scaled(1.2, 1, 0.9)
        .faceted(0.7)
    )


def mushrooms():
    one = (
        cylinder(0.07, 0.2, CREAM, 5)
        + dome(0.2, RED, 7, 2).scaled(1, 0.7, 1).at(y=0.18)
        + spot(0.035, WHITE, 5).turned(x=22).at(0, 0.305, 0.09).around(3)
    )
    return one + one.scaled(0.65).at(0.28, 0, 0.12)


def pumpkin():
    return lathe(arc(0.36, -70, 90, 5), [ORANGE, mix(ORANGE, BRICK)], 12).scaled(1, 0.75, 1).grounded() + cylinder(
        0.05, 0.16, PINE, 5
    ).at(y=0.5)


def stump():
    return lathe(
        [(0.42, 0), (0.32, 0.14), (0.3, 0.4, SAND), (0.18, 0.4, BISCUIT), (0.13, 0.4, SAND), (0, 0.4)], BROWN, 8
    )


def scattered(piece, colours):
    """Fallen leaves or petals."""
    return join(
        piece.painted(colours[i % len(colours)]).turned(y=i * 50).at(z=0.25 * i**0.5).turned(y=i * 137).at(y=0.015)
        for i in range(12)
    )


def pond():
    pad = spot(0.22, GRASS, 7).copies([(0.5, 0.04, 0.2), (-0.5, 0.04, -0.3)]) + blossom(0.12, PINK).at(0.5, 0.09, 0.2)
    return lathe([(1.5, 0), (1.42, 0.12), (1.25, 0.1), (1.2, 0.03, SKY), (0, 0.03)], STONE, 14).scaled(1.3, 1, 1) + pad


FALLEN = polygon([(0, -0.12), (0.07, 0), (0, 0.12), (-0.07, 0)], WHITE).turned(x=-90)
MESHES = {
    "tree": broadleaf(LEAF),
    "tree_light": broadleaf(GRASS),
    "tree_orange": broadleaf(ORANGE),
    "tree_red": broadleaf(mix(RED, BRICK)),
    "tree_yellow": broadleaf(GOLD, CREAM),
    "tree_cherry": broadleaf(mix(PINK, BLUSH, 0.4), COCOA),
    "tree_snow": broadleaf(ICE, COCOA),
    "poplar": poplar(LEAF),
    "poplar_autumn": poplar(GOLD),
    "fir": fir(mix(PINE, LEAF)),
    "fir_snow": fir(WHITE),
    "palm": palm(),
    "cactus": cactus(),
    "cactus_round": cactus_round(),
    "bamboo": bamboo(),
    "bush": bush(LEAF),
    "bush_flowers": bush(LEAF, WHITE),
    "bush_roses": bush(PINE, PINK),
    "bush_autumn": bush(mix(ORANGE, RED)),
    "snowdrift": bush(WHITE).painted(WHITE),
    "flowers_warm": flowers(RED, YELLOW),
    "flowers_cool": flowers(LILAC, WHITE),
    "flowers_pink": flowers(PINK, BLUSH),
    "sunflowers": sunflowers(),
    "grass_tuft": tuft(LEAF),
    "grass_tuft_dry": tuft(BISCUIT),
    "rocks": rocks(STONE),
    "rocks_desert": rocks(WOOD),
    "mesa": mesa(),
    "mushrooms": mushrooms(),
    "pumpkin": pumpkin(),
    "stump": stump(),
    "pond": pond(),
    "fallen_leaves": scattered(FALLEN, (ORANGE, RED, GOLD)),
    "fallen_petals": scattered(FALLEN.scaled(0.7), (PINK, BLUSH)),
    "starfish": slab(star(0.26, 0.11), 0.06, CORAL, 0.03),
}

save_models("nature", [Model(name, mesh.shaded(0.4)) for name, mesh in MESHES.items()], cell=200, columns=9)
