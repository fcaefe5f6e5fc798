"""Plots and pens. Each of the four upgrade pieces brings three more spots, numbered in order."""
import _food as food
from _fittings import *
from lib.model import Model, Node, spots
from lib.output import save_icons, save_models

SOIL_TOP = 0.14
TREE_PLACES = [(-0.68, SOIL_TOP, -0.68), (0.72, SOIL_TOP, 0.62), (0.72, SOIL_TOP, -0.72), (-0.68, SOIL_TOP, 0.66)]
ROW_PLACES = [(0, SOIL_TOP, z) for z in (0.99, 0.33, -0.33, -0.99)]
PLANT_XS = (-0.85, 0, 0.85)
GIANT_SCALE = 2


def signpost(picture):
    """A little board with the product in relief."""
    low, high = picture.bounds
    relief = picture.at(*-(low + high) / 2).scaled(0.85, 0.85, 0.3).at(z=0.045)
    board = extrude(rounded(0.5, 0.48, 0.09), 0.06, CREAM, side_colour=WOOD) + relief
    return box(0.07, 0.45, 0.07, WOOD, 0) + board.turned(x=-28).at(0, 0.55, 0.05)


def bed(ground, product):
    frame = box(2.9, 0.2, 0.13, WOOD, 0.035).at(z=1.42) + box(0.2, 0.27, 0.2, BROWN).at(1.4, 0, 1.4)
    return (
        frame.around(4).shaded(0.25)
        + patch(2.8, 2.8, ground).at(y=SOIL_TOP)
        + signpost(product).turned(y=-20).at(1.36, 0.1, 1.48)
    )


def plots(name, base, pieces, places, giant, giant_places):
    """The plot, and its variant whose last piece is a giant. The game shows that piece at twice its scale."""
    nodes = [Node(f"Piece{i}", mesh, position) for i, (mesh, position) in enumerate(pieces, 1)]
    last = Node("Piece4", giant.scaled(1 / GIANT_SCALE), (0, SOIL_TOP, 0), scale=GIANT_SCALE)
    big_spots = spots("BigSpot", np.add(giant_places, (0, SOIL_TOP, 0)))
    return [
        Model(f"{name}_plot", base, nodes + spots("Spot", places)),
        Model(f"{name}_plot_giant", base, nodes[:3] + [last] + spots("Spot", places) + big_spots),
    ]


def on_crown(centre, radius, bearings):
    """Where fruit hangs, by (yaw, pitch), on the side of a crown that the camera sees."""
    yaw, pitch = np.radians(bearings).T
    directions = np.stack([np.sin(yaw) * np.cos(pitch), np.sin(pitch), np.cos(yaw) * np.cos(pitch)], axis=1)
    return centre + directions * radius - (0, 0.19, 0)


def fruit_tree(colour, sides):
    trunk = lathe([(0.2, 0), (0.12, 0.18), (0.1, 0.9)], BROWN, 6).shaded()
    tufts = foliage(0.34, colour, sides - 3, sides - 5).copies(ring(4, 0.38, 1.02, 20))
    return trunk + foliage(0.58, colour, sides, sides - 3).at(y=1.22) + tufts


def orchard(name, product, colour):
    sapling = dome(0.4, SOIL, 8, 2).scaled(1, 0.2, 1) + rosette(3, 0.26, 0.17, LIME, 34).at(y=0.08)
    fruit = on_crown((0, 1.22, 0), 0.62, [(-75, 25), (12, 18), (-20, 68)])
    bearings = [
        (yaw, pitch)
        for pitch, yaws in [(12, range(-110, 51, 40)), (42, range(-115, 66, 60)), (70, (-100, 20, 140))]
        for yaw in yaws
    ]
    return plots(
        name,
        bed(LIME, product) + sapling.copies(TREE_PLACES),
        [(fruit_tree(colour, 9), place) for place in TREE_PLACES],
        np.vstack([fruit + place for place in TREE_PLACES]),
        fruit_tree(colour, 11).scaled(2.1, 1.8, 2.1),
        on_crown((0, 2.2, 0), np.array((1.32, 1.12, 1.32)), bearings),
    )


def field(name, product, plant, offset):
    """Rows of `plant`; the product grows at `offset` from each."""
    ridge = tube(
        [(-1.3, 0, 0), (-1.15, 0, 0), (1.15, 0, 0), (1.3, 0, 0)], [0.05, 0.27, 0.27, 0.05], SOIL, 6, caps=False
    )
    ridge = ridge.scaled(1, 0.4, 1).faded(COCOA, BROWN).where(lambda x, y, z: y > -0.02)
    row = join(plant.turned(y=x * 25).at(x, 0.08) for x in PLANT_XS)
    places = [np.add(place, offset) + (x, 0.08, 0) for place in ROW_PLACES for x in PLANT_XS]
    giant = (
        plant.scaled(2.3).at(z=-0.2) + rosette(7, 1.15, 0.6, LEAF, 24).at(y=0.1) + product.scaled(3.6).at(0, 0.15, 0.1)
    )
    return plots(
        name,
        bed(darker(SOIL, 0.15), product) + ridge.copies(ROW_PLACES),
        [(row, place) for place in ROW_PLACES],
        places,
        giant,
        ring(12, 1.12, 0.14, 15),
    )


def ear(length, colour):
    return lathe([(0, 0), (length * 0.24, length * 0.45), (0, length)], colour, 4)


def wheat_plant():
    """Green, so that the ripe sheaves stand out."""
    stalk = rod((0, 0, 0), (0, 0.36, 0), 0.018, GRASS, 3) + ear(0.3, LIME).at(y=0.18)
    return join(
        stalk.scaled(size).turned(z=-x * 40).at(x, 0, z)
        for x, z, size in [
            (-0.32, 0.05, 0.9),
            (-0.2, -0.12, 1.1),
            (0, -0.17, 1.2),
            (0.2, -0.12, 1.05),
            (0.32, 0.05, 0.9),
        ]
    )


def carrot_plant():
    return rosette(4, 0.36, 0.14, GRASS, 55).copies([(-0.22, 0, -0.1), (0.22, 0, -0.1)])


def potato_plant():
    return (
        rosette(6, 0.38, 0.25, PINE, 25)
        + foliage(0.19, LEAF, 6, 3).at(0, 0.17, -0.1)
        + blossom(0.07, LILAC).at(0.04, 0.37, -0.08)
    )


def tomato_plant():
    vine = rosette(4, 0.33, 0.2, PINE, 20).at(y=0.12) + rosette(4, 0.24, 0.18, LEAF, 25, 45).at(y=0.4)
    return (box(0.05, 0.85, 0.05, BISCUIT, 0) + vine + rosette(3, 0.2, 0.14, GRASS).at(y=0.68)).at(z=-0.12)


def strawberry_plant():
    return rosette(7, 0.38, 0.28, LEAF, 28) + blossom(0.09, WHITE).copies([(-0.24, 0.17, -0.08), (0.25, 0.17, -0.04)])


def corn_plant():
    blades = rosette(3, 0.48, 0.15, LEAF, 34).at(y=0.15) + rosette(3, 0.42, 0.14, GRASS, 50, 60).at(y=0.5)
    return (rod((0, 0, 0), (0, 0.9, 0), 0.035, GRASS) + blades + ear(0.2, GOLD).at(y=0.86)).at(z=-0.12)


def rail_fence(length, colour):
    posts = box(0.14, 0.72, 0.14, colour, 0).copies(grid(np.linspace(-length / 2, length / 2, 4)[:-1], 0, [0]))
    return posts + box(length, 0.11, 0.06, colour, 0).copies([(0, 0.24, 0), (0, 0.5, 0)])


def hut(width, height, depth, wall, roof):
    half = width / 2
    walls = extrude([(-half, 0), (half, 0), (half, height), (0, height + half * 0.7), (-half, height)], depth, wall)
    slope = box(half * 1.5, 0.09, depth + 0.24, roof, 0.035).at(half * 0.7).turned(z=-35).at(y=height + half * 0.7)
    door = polygon(arch(width * 0.52, height * 0.95), WHITE) + polygon(arch(width * 0.4, height * 0.87), COCOA).at(
        z=0.006
    )
    return (
        walls.shaded() + slope.paired() + (door + disc(0.1, WHITE).at(y=height + half * 0.25)).at(z=depth / 2 + 0.006)
    )


def hay_bale():
    return box(0.7, 0.38, 0.45, YELLOW, 0.08).shaded() + box(0.05, 0.39, 0.46, CRUST, 0).at(0.17).paired()


def pen(name, ground, fence, shelter, extras, product):
    """Feed goes in the trough at the front left; produce waits on the stand at the front right."""
    yard = slab(rounded(4, 2.7, 0.2), 0.04, ground).at(z=-0.4)
    fences = (rail_fence(3.8, fence).at(z=1.25).around(2) + rail_fence(2.5, fence).at(z=1.9).around(2, 90)).at(z=-0.4)
    trough = bin_tray(1.6, 0.55, 0.34, WOOD, 0.07).at(-1.1, 0, 1.3)
    stand = box(2, 0.2, 0.8, BROWN).at(0.95, 0, 1.36) + bin_tray(2.04, 0.84, 0.08, SAND).at(0.95, 0.2, 1.36)
    places = grid(0.95 + spread(1.92, 6), 0.23, (1.54, 1.18))
    pieces = [
        Node(f"Piece{i}", mesh, place) for i, (mesh, place) in enumerate([(shelter, (-1.1, 0.04, -1.05))] + extras, 1)
    ]
    return Model(
        name,
        yard + (fences + trough + stand).shaded(0.4) + signpost(product).at(-1.9, 0.4, 0.95),
        pieces
        + spots("Spot", places)
        + spots("Feed", grid(spread(1.44, 4) - 1.1, 0.14, [1.3]))
        + spots("Animal", [(-0.8, 0.04, 0.2), (0.9, 0.04, 0.1), (0.3, 0.04, -0.7)]),
    )


def cow_pen():
    churn = lathe([(0.19, 0), (0.19, 0.36), (0.11, 0.48, BLUE), (0.15, 0.56), (0, 0.6)], SILVER, 8)
    silo = cylinder(0.36, 1.4, [SILVER, WHITE]).shaded() + dome(0.4, RED, 10).at(y=1.4)
    bales = hay_bale() + hay_bale().turned(y=25).at(y=0.38)
    return pen(
        "cow_pen",
        LIME,
        WHITE,
        hut(1.3, 1, 0.95, RED, SLATE),
        [(bales, (0.3, 0.04, -1.3)), (churn + churn.at(0.05, 0, 0.42), (1.58, 0.04, -0.6)), (silo, (1.4, 0.04, -1.2))],
        food.milk(),
    )


def hen_pen():
    nest = torus(0.24, 0.1, GOLD, 8, 4).at(y=0.08) + ball(0.11, WHITE, 6, 4).at(y=0.13)
    feeder = lathe(
        [(0.3, 0), (0.32, 0.1, YELLOW), (0.14, 0.1, WHITE), (0.14, 0.42, RED), (0.2, 0.42), (0, 0.6)], RED, 8
    )
    return pen(
        "hen_pen",
        SAND,
        WOOD,
        hut(1.15, 0.8, 0.9, YELLOW, CORAL),
        [
            (nest, (0.1, 0.04, -1.25)),
            (feeder, (1.5, 0.04, -0.35)),
            (hut(0.85, 0.6, 0.7, SKY, CORAL), (1.2, 0.04, -1.2)),
        ],
        food.egg(),
    )


models = [
    *orchard("orange", food.orange(), LEAF),
    *orchard("apple", food.apple(), GRASS),
    *field("wheat", food.wheat(), wheat_plant(), (0, 0.05, 0.12)),
    *field("carrot", food.carrot(), carrot_plant(), (0, 0, 0.1)),
    *field("potato", food.potato(), potato_plant(), (0, 0.06, 0.18)),
    *field("tomato", food.tomato(), tomato_plant(), (0, 0.22, 0.18)),
    *field("strawberry", food.strawberry(), strawberry_plant(), (0, 0.08, 0.06)),
    *field("corn", food.corn(), corn_plant(), (0.06, 0.25, 0.06)),
    cow_pen(),
    hen_pen(),
]
save_models("farm", models)
save_icons("props", {model.name: model.root.flattened() for model in models if model.name.endswith("_pen")}, pitch=35)
