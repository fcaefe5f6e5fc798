"""A machine for every dish. Each stands on a counter, with ingredients to its left and dishes to its right."""
import _food as food
from _fittings import *
from lib.model import Model, Node, spots
from lib.output import save_icons, save_models
from lib.shapes import finer

TOP = 0.8
TRAY_X = 0.93
# Each is a little higher than the last, so that flat dishes overlap cleanly.
TRAY_PLACES = [(x, 0.03 + 0.01 * i, z) for i, (x, _, z) in enumerate(grid((-0.18, 0.18), 0, (0.35, 0, -0.35)))]


def counter(colour):
    door = polygon(rounded(0.7, 0.44, 0.07, 1), darker(colour, 0.25)) + panel(0.22, 0.045, WHITE).at(0, 0.12, 0.01)
    cabinet = box(2.56, TOP - 0.1, 1.08, colour, 0.05) + door.copies(grid((-0.82, 0, 0.82), 0.36, [0.545]))
    trays = bin_tray(0.76, 1.08, 0.09, WOOD).at(-TRAY_X, TOP) + bin_tray(0.76, 1.08, 0.06, SILVER).at(TRAY_X, TOP)
    return cabinet.shaded() + box(2.7, 0.12, 1.2, CREAM, 0.045).at(y=TOP - 0.12) + trays


def machine(name, colour, body, parts, motion, steam):
    """`body` and its moving `parts` stand on the counter; `steam` is where puffs come out."""
    work = Clip("Work", 1, [throb("Body", 0.03, 3)] + motion)
    places = [
        *spots("Input", np.add(TRAY_PLACES, (-TRAY_X, TOP, 0))),
        *spots("Output", np.add(TRAY_PLACES, (TRAY_X, TOP, 0))),
        Node("Steam", position=np.add(steam, (0, TOP, 0))),
    ]
    return Model(
        name,
        counter(colour),
        [Node("Body", body.shaded(0.25, 0.2), (0, TOP, 0), children=parts)] + places,
        [at_rest(work), work, Clip("Done", 0.5, [pop("Body")])],
    )


def dials(y, z, colours=(RED, GOLD, LEAF), width=0.6):
    return join(knob(0.045, 0.04, colour, 6).at(x, y, z) for x, colour in zip(spread(width, len(colours)), colours))


def tank(radius, height, colour, position):
    """Full; its morph target drains it, baring the glass inside."""
    liquid = cylinder(radius, height, colour, 12).faded(colour, lighter(colour, 0.1))
    return Node("Liquid", liquid, position, morph=("Empty", liquid.scaled(1, 0.3, 1)))


def tap(y, z):
    return tube([(0, y, z), (0, y, z + 0.16), (0, y - 0.1, z + 0.19)], 0.045, STEEL, 6) + ball(0.05, RED, 6, 3).at(
        0, y + 0.08, z + 0.13
    )


def juicer():
    body = (
        box(0.92, 0.42, 0.72, LEAF, 0.1).at(z=-0.14)
        + cylinder(0.36, 0.52, ICE, 12).at(0, 0.42, -0.14)
        + cylinder(0.43, 0.09, WHITE, 12, 0.03).at(0, 0.9, -0.14)
        + tap(0.36, 0.2)
        + food.orange_juice().scaled(0.7).at(0, 0, 0.42)
        + dials(0.24, 0.22, (GOLD, WHITE), 1.1)
    )
    segments = lathe([(0.3, 0), (0, 0.012)], [GOLD, YELLOW], 10)
    half = dome(0.36, ORANGE, 10, 3).turned(x=180) + spot(0.36, CREAM, 10).turned(y=18) + segments.at(y=0.004)
    fruit = half.turned(x=28).at(y=0.26) + leaf(0.34, 0.2, LEAF, 34).turned(y=140).at(0, 0.4, -0.28).paired()
    return machine(
        "juicer",
        ORANGE,
        body,
        [tank(0.385, 0.42, ORANGE, (0, 0.42, -0.14)), Node("Fruit", fruit, (0, 1, -0.14))],
        [spin("Fruit", (0, 1, 0))],
        (0, 1.4, -0.14),
    )


def oven():
    window = (
        extrude(rounded(0.8, 0.5, 0.08), 0.05, CREAM, 0.015)
        + polygon(rounded(0.64, 0.32, 0.06), ORANGE).faded(YELLOW, RED).at(0, -0.03, 0.03)
        + polygon(arc(0.13, 0, 180, 5), BROWN).scaled(1.6, 1, 1).at(0, -0.15, 0.036)
    )
    body = (
        box(1, 0.88, 0.86, RED, 0.1).at(z=-0.06)
        + window.at(0, 0.33, 0.39)
        + dials(0.7, 0.37, [WHITE] * 3)
        + tube([(-0.28, 0.53, 0.46), (0.28, 0.53, 0.46)], 0.028, STEEL)
        + lathe([(0.09, 0), (0.09, 0.36), (0.14, 0.38), (0.14, 0.46, CHARCOAL), (0, 0.44)], STEEL, 8).at(
            0.3, 0.86, -0.33
        )
        + box(0.8, 0.04, 0.5, CREAM, 0.015).at(0, 0.88, 0.03)
    )
    return machine(
        "oven",
        BISCUIT,
        body,
        [Node("Loaf", food.bread().scaled(1.55), (0, 0.92, 0.03))],
        [throb("Loaf", 0.18, 2)],
        (0.3, 1.35, -0.33),
    )


def milkshake_machine():
    body = lathe(
        [(0.48, 0), (0.48, 0.07, PINK), (0.45, 0.08), (0.37, 0.38, WHITE), (0.3, 0.42), (0, 0.42)], WHITE, 12
    ) + dials(0.22, 0.39, (TEAL, WHITE, GOLD), 0.45)
    handle = tube([(0.3, 0.5, 0), (0.52, 0.48, 0), (0.52, 0.2, 0), (0.28, 0.12, 0)], 0.045, WHITE)
    cream = lathe([(0.36, 0), (0.38, 0.08), (0.25, 0.16), (0.26, 0.23), (0.13, 0.3), (0, 0.36)], WHITE, 10, crease=90)
    jug = (
        cylinder(0.3, 0.56, ICE, 12)
        + handle
        + cream.at(y=0.54)
        + ball(0.09, RED, 7, 4).at(y=0.95)
        + food.straw(TEAL, 0.14).scaled(2.6).at(0.1, 0.66)
    )
    return machine(
        "milkshake_machine",
        MINT,
        body,
        [Node("Jug", jug, (0, 0.42, 0), children=[tank(0.325, 0.48, PINK, (0, 0, 0))])],
        [rock("Jug", (2, 10, 6), 4)],
        (0, 1.4, 0),
    )


def coffee_machine():
    group = cylinder(0.1, 0.1, STEEL, 8).at(0, 0.42, 0.2) + tube([(0, 0.46, 0.28), (0, 0.45, 0.52)], 0.035, INK)
    gauge = (
        knob(0.1, 0.03, GOLD)
        + disc(0.075, WHITE).at(z=0.034)
        + panel(0.015, 0.07, RED).turned(z=-35).at(0.015, 0.02, 0.04)
    )
    body = (
        box(1, 0.07, 0.98, SLATE, 0.03)
        + box(0.94, 0.56, 0.48, SILVER).at(z=-0.24)
        + box(1.02, 0.32, 0.76, COCOA, 0.09).at(0, 0.52, -0.12)
        + gauge.at(0, 0.66, 0.26)
        + (
            group
            + cylinder(0.08, 0.17, WHITE, 8, top_radius=0.11).at(0, 0.07, 0.28)
            + spot(0.085, BROWN, 8).at(0, 0.244, 0.28)
        )
        .at(0.26)
        .paired()
        + dials(0.66, 0.26, (LEAF, RED), 1.15)
    )
    return machine(
        "coffee_machine",
        TEAL,
        body,
        [Node("Cup", food.coffee().scaled(1.9), (0, 0.83, -0.12))],
        [rock("Cup", (0, 8, 6), 2)],
        (0, 1.35, -0.12),
    )


def omelette_stove():
    utensil = rod((0, 0.82, 0), (0, 0.6, 0), 0.018, BROWN) + box(0.12, 0.15, 0.02, STEEL, 0).at(y=0.48)
    body = (
        box(1.02, 0.26, 1, WHITE, 0.06)
        + box(1.02, 0.95, 0.14, SKY, 0.05).at(z=-0.46)
        + dials(0.12, 0.5, [RED] * 4, 0.8)
        + cylinder(0.3, 0.04, CHARCOAL).at(0, 0.26, 0.06)
        + cone(0.06, 0.14, ORANGE, 4).copies(ring(8, 0.33, 0.26)).at(z=0.06)
        + utensil.copies(grid((-0.28, 0, 0.28), 0, [-0.37]))
    )
    pan = lathe([(0.3, 0), (0.42, 0.12, SLATE), (0.385, 0.12, CHARCOAL), (0.3, 0.04), (0, 0.04)], CHARCOAL, 12) + tube(
        [(0, 0.1, 0.38), (0, 0.16, 0.74)], 0.045, RED, 6
    ).turned(y=25)
    white = [np.multiply(point, 1 + 0.1 * np.sin(i * 2.1)) for i, point in enumerate(arc(0.25, 0, 360, 12)[:-1])]
    egg = extrude(white, 0.03, WHITE, 0.01).turned(x=-90) + dome(0.11, GOLD, 8, 2).at(0.02, 0.01)
    rest = (0, 0.44, 0.06)
    return machine(
        "omelette_stove",
        YELLOW,
        body,
        [Node("Pan", pan, (0, 0.36, 0.06)), Node("Egg", egg, rest)],
        [rock("Pan", (7, 0, 0)), hop("Egg", rest, 0.6), spin("Egg", (1, 0, 0))],
        (0, 0.7, 0.06),
    )


def fryer():
    body = (
        box(1.02, 0.34, 0.96, STEEL, 0.05)
        + bin_tray(0.94, 0.66, 0.06, SILVER).at(0, 0.34, 0.11)
        + patch(0.84, 0.56, GOLD).at(0, 0.375, 0.11)
        + box(1.06, 0.72, 0.28, CHARCOAL, 0.06).at(z=-0.36)
        + dials(0.17, 0.48)
        + food.fries().scaled(1.7).at(0, 0.72, -0.36)
    )
    chips = join(
        box(0.05, 0.05, 0.3, YELLOW, 0).turned(x=-12, y=turn).at(x, 0.1)
        for x, turn in [(-0.08, 14), (0, -10), (0.08, 8)]
    )
    basket = bin_tray(0.34, 0.44, 0.14, SLATE, 0.025) + chips + tube([(0, 0.12, 0.22), (0, 0.22, 0.52)], 0.035, RED)
    rests = {"LeftBasket": (-0.21, 0.36, 0.11), "RightBasket": (0.21, 0.36, 0.11)}
    return machine(
        "fryer",
        RED,
        body,
        [Node(name, basket, rest) for name, rest in rests.items()],
        [hop(name, rest, 0.16, 2 + i) for i, (name, rest) in enumerate(rests.items())],
        (0, 0.6, 0.1),
    )


def pizza_oven():
    courses = arc(0.55, 0, 90, 5)
    bricks = [
        (radius, y * 1.45, [BRICK, mix(BRICK, CORAL, 0.6)][:: 1 if i % 2 else -1])
        for i, (radius, y) in enumerate(courses)
    ]
    mouth = extrude(arch(0.72, 0.56), 0.3, CREAM, 0.03) + polygon(arch(0.52, 0.45), INK).faded(RED, INK).at(z=0.155)
    chimney = lathe([(0.12, 0), (0.11, 0.36, CREAM), (0.16, 0.37), (0.16, 0.46), (0.1, 0.46, INK), (0, 0.44)], BRICK, 8)
    body = (
        lathe(bricks, BRICK, 12).scaled(1, 1, 0.8).at(z=-0.15)
        + mouth.at(z=0.14)
        + chimney.at(0, 0.7, -0.2)
        + food.pizza().scaled(1.1).at(0, 0.04, 0.5)
        + cylinder(0.3, 0.04, WOOD).at(z=0.5)
    )
    flame = polygon([(-0.17, 0), (0.17, 0), (0.19, 0.22), (0.08, 0.14), (0, 0.33), (-0.08, 0.14), (-0.19, 0.22)], GOLD)
    return machine(
        "pizza_oven",
        LEAF,
        body,
        [Node("Fire", flame.faded(YELLOW, ORANGE), (0, 0.03, 0.305))],
        [throb("Fire", 0.25, 4)],
        (0, 1.2, -0.2),
    )


def cake_mixer():
    head = lathe(
        [
            (0, -0.42),
            (0.15, -0.37),
            (0.23, -0.2),
            (0.23, 0.1, WHITE),
            (0.23, 0.18, PINK),
            (0.19, 0.34),
            (0.09, 0.42),
            (0, 0.43),
        ],
        PINK,
    )
    bowl = lathe(
        [(0.17, 0), (0.31, 0.12), (0.36, 0.36, WHITE), (0.32, 0.36), (0.3, 0.27, BUTTER), (0, 0.29)], SILVER, 12
    )
    body = (
        box(1, 0.1, 0.7, PINK)
        + box(0.26, 0.8, 0.34, PINK, 0.1).at(-0.35)
        + head.turned(z=-90).at(-0.06, 0.86)
        + bowl.at(0.15, 0.1, 0.04)
        + knob(0.06, 0.05, WHITE).at(-0.35, 0.5, 0.17)
        + food.cake().scaled(1.3).at(-0.08, 1.06)
    )
    whisk = tube([(0, 0, 0), (0.04, -0.1, 0), (0.14, -0.26, 0), (0.06, -0.36, 0)], 0.02, SLATE, 4, caps=False).around(4)
    return machine(
        "cake_mixer", LILAC, body, [Node("Whisk", whisk, (0.15, 0.7, 0.06))], [spin("Whisk", (0, 1, 0))], (0.15, 0.6, 0)
    )


def popcorn_machine():
    roof = lathe([(0.56, 0), (0.56, 0.1), (0.3, 0.27), (0, 0.34)], [RED, WHITE], 12) + ball(0.08, GOLD, 6, 4).at(y=0.39)
    body = (
        box(0.92, 0.24, 0.86, RED)
        + box(0.8, 0.8, 0.05, ICE, 0).at(0, 0.22, -0.34)
        + rod((0, 0.22, 0), (0, 1.04, 0), 0.04, GOLD, 6).copies(grid((-0.38, 0.38), 0, (-0.34, 0.34)))
        + roof.at(0, 1.02, -0.04)
        + polygon(star(0.1, 0.05), GOLD).at(0, 0.12, 0.435)
        + dome(0.38, BUTTER, 8, 2).scaled(1, 0.6, 1).at(y=0.24)
    )
    puff = ball(0.09, WHITE, 5, 3).faded(YELLOW, WHITE)
    heaps = {"Puffs": puff.copies(ring(7, 0.28)), "TopPuffs": puff.copies(ring(4, 0.14, 0.11, 20))}
    rest = (0, 0.37, 0.02)
    return machine(
        "popcorn_machine",
        BLUE,
        body,
        [Node(name, heap, rest) for name, heap in heaps.items()],
        [hop("Puffs", rest, 0.2, 4), hop("TopPuffs", rest, 0.4, 3)],
        (0, 0.7, 0.3),
    )


def pie_oven():
    """A stove in the shape of an apple."""
    door = extrude(arch(0.54, 0.46), 0.2, CREAM, 0.03) + polygon(arch(0.38, 0.32), ORANGE).faded(YELLOW, RED).at(
        0, 0.06, 0.105
    )
    shell = lathe([(0.32, 0), (0.47, 0.2), (0.53, 0.48), (0.47, 0.72), (0.3, 0.86), (0.14, 0.86), (0, 0.78)], LIME, 12)
    body = (
        shell.faded(GRASS, LIME).scaled(1, 1, 0.85).at(z=-0.13)
        + door.at(0, 0.1, 0.26)
        + cylinder(0.27, 0.06, WOOD).at(z=0.48)
        + food.pie().at(0, 0.06, 0.5)
    )
    stalk = tube([(0, 0, 0), (0.02, 0.2, 0), (0.08, 0.36, 0)], [0.06, 0.06, 0.09], BROWN, 6) + leaf(
        0.5, 0.3, PINE, 34
    ).turned(y=-70).at(y=0.1)
    return machine(
        "pie_oven",
        CORAL,
        body,
        [Node("Stalk", stalk, (0, 0.78, -0.13))],
        [rock("Stalk", (0, 14, 12), 2)],
        (0.08, 1.2, -0.13),
    )


MACHINES = [
    juicer,
    oven,
    milkshake_machine,
    coffee_machine,
    omelette_stove,
    fryer,
    pizza_oven,
    cake_mixer,
    popcorn_machine,
    pie_oven,
]

save_models("machines", [make() for make in MACHINES])
with finer(2):
    save_icons("props", {make.__name__: make().children[0].flattened() for make in MACHINES})
