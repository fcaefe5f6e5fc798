"""Furnishings that stand along the walls, in a set for each hall style and each kitchen style."""
import _food as food
from _fittings import *
from lib.output import save_models

# Main colour, trim and accent of each style.
HALL_STYLES = [(CORAL, WOOD, CREAM), (TEAL, WHITE, PINK), (BLUE, SAND, WHITE), (PURPLE, GOLD, BUTTER)]
KITCHEN_STYLES = [(MINT, CREAM, CORAL), (CORAL, WHITE, TEAL), (SKY, WOOD, YELLOW), (SLATE, SILVER, ORANGE)]


def plant(main, trim, accent):
    leaves = rosette(6, 0.62, 0.34, LEAF, 34) + rosette(4, 0.7, 0.32, GRASS, 68, 25)
    return terracotta_pot(0.3, 0.48, main) + leaves.at(y=0.48)


def planter(main, trim, accent):
    greens = dome(0.25, LEAF, 6, 2).faded(PINE, GRASS) + blossom(0.11, accent).at(0, 0.26, 0.05)
    return (
        box(1.4, 0.42, 0.48, trim)
        + panel(1.15, 0.18, main).at(0, 0.21, 0.244)
        + greens.copies(grid(spread(1.25, 3), 0.42, [0]))
    )


def sofa(main, trim, accent):
    half = box(0.2, 0.6, 0.75, main, 0.08).at(0.8) + box(0.68, 0.16, 0.6, accent, 0.06).at(0.35, 0.28, 0.08)
    return box(1.6, 0.3, 0.7, trim, 0) + box(1.6, 0.92, 0.22, main, 0.09).at(z=-0.28) + half.paired()


def floor_lamp(main, trim, accent):
    return lathe(
        [(0.22, 0), (0.035, 0.08), (0.035, 1.25, main), (0.33, 1.22, accent), (0.2, 1.65, BUTTER), (0, 1.6)], trim, 8
    )


def rug(main, trim, accent):
    """Pale, so that the chairs standing on it can be made out."""
    tint = mix(SAND, CREAM, 0.45)
    rings = [(1.3, main), (1.2, CREAM), (1.02, tint), (0.9, CREAM), (0.62, tint), (0, tint)]
    mat = lathe([(radius, 0.012, colour) for radius, colour in rings], main, 24)
    return mat + slab(star(0.5, 0.27), 0.004, CREAM).at(y=0.014)


def menu_board(main, trim, accent):
    lines = join(
        panel(width, 0.04, colour).at(0, y, 0.036)
        for width, y, colour in [(0.3, 0.8, main), (0.4, 0.62, WHITE), (0.34, 0.5, WHITE), (0.38, 0.38, WHITE)]
    )
    return (
        (box(0.66, 1, 0.06, trim, 0) + panel(0.54, 0.72, CHARCOAL).at(0, 0.58, 0.033) + lines)
        .turned(x=-15)
        .at(z=0.27)
        .around(2)
    )


def jukebox():
    front = join(
        polygon(arch(0.85 - 0.16 * i, 1.38 - 0.08 * i), colour).at(z=0.28 + 0.004 * i)
        for i, colour in enumerate((YELLOW, PINK, ICE))
    )
    return (
        extrude(arch(1, 1.45), 0.55, RED, 0.04)
        + front
        + panel(0.5, 0.5, SLATE).at(0, 0.32, 0.295)
        + disc(0.17, INK).at(0, 0.92, 0.295)
    )


def bookcase():
    colours = (RED, TEAL, GOLD, BLUE, PINK)
    books = join(
        panel(0.15, 0.3, colours[i * 3 % 5 if i % 2 else i % 5]).at(x, y, z)
        for i, (x, y, z) in enumerate((x, y, 0.21) for y in (0.32, 0.75, 1.18) for x in spread(0.96, 6))
    )
    return (
        box(1.2, 1.5, 0.4, WOOD) + panel(1.02, 0.36, COCOA).copies([(0, y, 0.204) for y in (0.35, 0.78, 1.21)]) + books
    )


def aquarium():
    fish = polygon([(-0.12, 0), (0, -0.07), (0.1, 0), (0.17, -0.06), (0.17, 0.06), (0.1, 0.01), (0, 0.07)], ORANGE)
    return (
        box(1.3, 0.6, 0.55, SAND)
        + box(1.2, 0.65, 0.48, SKY).faded(BLUE, SKY).at(y=0.6)
        + bin_tray(1.26, 0.54, 0.06, WHITE).at(y=1.21)
        + fish.copies([(-0.3, 1, 0.245), (0.25, 0.85, 0.245)])
    )


def piano():
    keys = panel(0.05, 0.14, INK).turned(x=-90).copies(grid(spread(1.2, 10), 0.765, [0.3]))
    return (
        box(1.5, 1.25, 0.45, WINE, 0.05)
        + box(1.5, 0.15, 0.35, WINE).at(0, 0.6, 0.35)
        + patch(1.3, 0.24, WHITE).at(0, 0.757, 0.35)
        + keys
        + panel(0.4, 0.3, CREAM).at(0, 1, 0.23)
        + box(0.1, 0.6, 0.1, GOLD, 0).at(0.66, 0, 0.42).paired()
    )


def cabinet(main, trim):
    door = panel(0.56, 0.56, darker(main, 0.2)) + panel(0.18, 0.04, WHITE).at(0, 0.18, 0.005)
    return box(1.4, 0.82, 0.7, main) + door.at(0.32, 0.42, 0.354).paired() + box(1.5, 0.1, 0.78, trim).at(y=0.8)


def fridge(main, trim, accent):
    return (
        box(0.9, 1.8, 0.75, main, 0.1)
        + panel(0.72, 0.03, darker(main, 0.5)).at(0, 1.15, 0.379)
        + disc(0.07, accent, 6).at(0.15, 1.45, 0.379)
        + box(0.06, 0.3, 0.06, WHITE, 0).copies([(-0.27, 0.75, 0.4), (-0.27, 1.25, 0.4)])
    )


def sink(main, trim, accent):
    spout = tube([(0, 0, -0.3), (0, 0.3, -0.3), (0, 0.36, -0.18), (0, 0.27, -0.08)], 0.03, STEEL, 4)
    basin = bin_tray(0.7, 0.5, 0.05, SILVER) + patch(0.6, 0.4, SKY).at(y=0.03) + spout
    return cabinet(main, trim) + basin.at(-0.25, 0.9) + cylinder(0.17, 0.12, accent, 8).at(0.45, 0.9)


def worktop(main, trim, accent):
    pot = lathe([(0.2, 0), (0.22, 0.24, SILVER), (0.04, 0.31, INK), (0, 0.38)], accent, 8)
    return (
        cabinet(main, trim)
        + pot.at(-0.38, 0.9)
        + box(0.55, 0.03, 0.38, BISCUIT, 0).at(0.3, 0.9)
        + food.carrot().scaled(0.7).turned(x=-70).at(0.3, 0.97, 0.1)
    )


def shelves(main, trim, accent):
    jars = join(
        lathe([(0.11, 0), (0.11, 0.22, WHITE), (0, 0.27)], colour, 5).at(x, y, 0.05)
        for y, colours in [(0.55, (accent, GOLD, LEAF)), (1.15, (RED, main, accent))]
        for x, colour in zip(spread(1, 3), colours)
    )
    return (
        box(1.2, 0.05, 0.45, trim, 0).copies([(0, 0.1, 0), (0, 0.5, 0), (0, 1.1, 0)])
        + box(0.06, 1.3, 0.47, main, 0).at(0.6).paired()
        + box(1.2, 1.3, 0.04, darker(main, 0.25), 0).at(z=-0.21)
        + jars
    )


def sets(room, styles, makers):
    return [
        Model(f"{room}_{i}_{make.__name__}", make(*style).shaded())
        for make in makers
        for i, style in enumerate(styles, 1)
    ]


save_models(
    "decor",
    [
        *sets("hall", HALL_STYLES, [plant, planter, sofa, floor_lamp, rug, menu_board]),
        *still([bookcase, jukebox, aquarium, piano]),
        *sets("kitchen", KITCHEN_STYLES, [fridge, sink, worktop, shelves]),
    ],
    cell=170,
    columns=12,
)
