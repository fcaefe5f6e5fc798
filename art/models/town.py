"""Buildings, vehicles and street furniture for the levels' surroundings."""
import _food as food
from _fittings import *
from lib.model import Node
from lib.output import save_models


def pane(width=0.7, height=0.8, glass=SKY):
    lights = (
        panel(width * 0.38, height * 0.8, glass).faded(glass, lighter(glass, 0.5)).at(width * 0.22, 0, 0.01).paired()
    )
    return (panel(width, height, WHITE) + lights).at(z=0.01)


def front_door(colour):
    return (
        polygon(arch(1, 1.7), WHITE)
        + polygon(arch(0.8, 1.6), colour).at(z=0.01)
        + disc(0.05, GOLD, 5).at(0.24, 0.75, 0.02)
    ).at(z=0.01)


def gabled(width, height, depth, wall, roof):
    half = width / 2
    peak = height + half * 0.7
    walls = extrude([(-half, 0), (half, 0), (half, height), (0, peak), (-half, height)], depth, wall)
    courses = join(
        box(half * 0.52, 0.16, depth + 0.5 + i * 0.02, darker(roof, i * 0.08), 0.06)
        .turned(z=4)
        .at(half * (0.22 + 0.46 * i))
        for i in range(3)
    )
    return (
        walls
        + courses.turned(z=-35).at(y=peak).paired()
        + tube([(0, peak + 0.1, -depth / 2 - 0.3), (0, peak + 0.1, depth / 2 + 0.3)], 0.13, roof, 6)
    )


def house(wall, roof, door, glass=SKY):
    front = (
        front_door(door).at(-0.8)
        + pane(1.1, 0.9, glass).at(0.85, 1.25)
        + disc(0.32, WHITE).at(0, 2.75, 0.01)
        + disc(0.23, glass).at(0, 2.75, 0.02)
    )
    sides = pane(glass=glass).copies(grid((-0.85, 0.85), 1.25, [2])).around(2, 90)
    chimney = box(0.5, 1.2, 0.5, BRICK) + patch(0.3, 0.3, INK).at(y=1.205)
    return (
        gabled(4, 2.2, 3.6, wall, roof)
        + front.at(z=1.8)
        + sides
        + chimney.at(1, 2.8, -0.7)
        + box(1.3, 0.12, 0.5, STONE).at(-0.8, 0, 2.05)
    )


def barn():
    brace = panel(0.12, 2.5, WHITE).turned(z=45).at(z=0.02).paired()
    doors = (panel(2.1, 2.1, WHITE) + panel(1.8, 1.8, WINE).at(z=0.01) + brace).at(0, 1.05, 2.26)
    return (
        gabled(4.6, 2.6, 4.5, RED, SLATE)
        + doors
        + pane(0.8, 0.7, GOLD).at(0, 3, 2.25)
        + pane().copies(grid((-1, 1), 1.5, [2.3])).around(2, 90)
    )


def block(wall, floors, shop):
    """A flat-roofed town building with a shop on the street."""
    height = 2.3 + 1.4 * floors
    row = pane().copies(grid(spread(3.6, 3), 0, [2]))
    windows = join(row.around(4).at(y=2.9 + 1.4 * floor) for floor in range(floors))
    street = front_door(shop).at(-1.2) + pane(2, 1.1).at(0.65, 1.1) + awning(3.8, 0.8, (shop, WHITE), 9).at(y=2.2)
    roof = (
        bin_tray(4.25, 4.25, 0.35, CREAM, 0.25).at(y=height)
        + patch(3.75, 3.75, STEEL).at(y=height + 0.12)
        + box(0.9, 0.6, 0.7, SILVER).at(0.7, height, -0.6)
    )
    return box(4, height, 4, wall, 0) + windows + street.at(z=2) + roof


def adobe():
    beams = knob(0.08, 0.3, BROWN, 5).copies(grid(spread(3.4, 5), 2, [1.6]))
    return (
        box(4, 2.4, 3.2, BISCUIT, 0.2)
        + box(2, 1.3, 2, SAND, 0.2).at(0.8, 2.3, -0.4)
        + beams
        + front_door(TEAL).at(-0.8, 0, 1.6)
        + pane(glass=TEAL).copies([(0.9, 1.2, 1.6), (0.8, 3, 0.6)])
        + pane(glass=TEAL).at(0, 1.2, 2).around(2, 90)
    )


def beach_hut(colour):
    stripes = panel(0.2, 1.8, WHITE).copies(grid(spread(2, 5), 0.9, [1.004])).around(4)
    return gabled(2, 1.8, 2, colour, WHITE) + stripes + front_door(colour).at(z=1.005)


def pagoda():
    eaves = lathe([(1.2, 0), (2.5, 0.12), (2.45, 0.24), (1.6, 0.5), (0, 1.4)], SLATE, 4).faceted()
    storey = (
        box(2.3, 1.6, 2.3, CREAM, 0)
        + box(0.22, 1.6, 0.22, RED, 0).at(1.1, 0, 1.1).around(4)
        + pane(1.1, 0.9, GOLD).at(0, 0.7, 1.15).around(4)
        + eaves.at(y=1.5)
    )
    return (
        box(3.2, 0.25, 3.2, STONE)
        + storey.at(y=0.25)
        + storey.scaled(0.72).at(y=2.3)
        + cone(0.12, 0.9, GOLD, 6).at(y=4.3)
    )


def lighthouse():
    bands = [(1.1 - 0.09 * i, i * 0.9, WHITE if i % 2 else RED) for i in range(5)]
    lamp = [
        (0.65, 4.5, CHARCOAL),
        (0.95, 4.55),
        (0.95, 4.7),
        (0.5, 4.7, BUTTER),
        (0.5, 5.4, RED),
        (0.72, 5.4),
        (0, 6.1),
    ]
    return lathe(bands + lamp, RED, 12) + front_door(NAVY).scaled(0.6).turned(x=-6).at(z=1.08)


def windmill():
    tower = lathe([(1.4, 0), (0.95, 3.4, RED), (1.15, 3.4), (0.7, 4.2), (0, 4.6)], CREAM, 10) + front_door(
        BROWN
    ).scaled(0.8).turned(x=-7.5).at(z=1.35)
    sail = box(0.1, 2.2, 0.08, BROWN, 0) + box(0.55, 1.6, 0.04, WHITE, 0).at(0.3, 0.55)
    sails = join(sail.turned(z=turn) for turn in range(45, 405, 90)) + knob(0.18, 0.7, BROWN).at(z=-0.55)
    return Model(
        "windmill",
        tower.shaded(),
        [Node("Sails", sails, (0, 3.4, 1.45))],
        [Clip("Idle", 9, [spin("Sails", (0, 0, 1))])],
    )


def car(colour, sign=False):
    glass = box(1.34, 0.52, 1.6, SKY, 0.1).faded(SKY, ICE).warped(lambda p: p * (1 - p[:, 1:2] * (0.2, 0, 0.4)))
    side = (
        wheel(0.32).copies([(0.6, 0.32, 0.92), (0.6, 0.32, -0.92)])
        + knob(0.12, 0.04, BUTTER, 6).at(0.46, 0.62, 1.49)
        + panel(0.26, 0.12, RED).turned(y=180).at(0.42, 0.62, -1.505)
        + rod((0.66, 0.85, -0.15), (0.6, 1.35, -0.15), 0.05, colour)
    )
    mesh = (
        box(1.5, 0.66, 3, colour, 0.17).at(y=0.25)
        + glass.at(0, 0.88, -0.15)
        + box(1.28, 0.13, 1.36, colour, 0.06).at(0, 1.33, -0.15)
        + side.paired()
        + box(1.4, 0.15, 3.14, SILVER, 0.05).at(y=0.25)
    )
    return mesh + box(0.55, 0.18, 0.22, WHITE).at(0, 1.46, -0.15) if sign else mesh


def tractor():
    side = wheel(0.6, 0.32).at(0.45, 0.6, -0.55) + wheel(0.35).at(0.42, 0.35, 0.8)
    return (
        box(0.85, 0.65, 2.1, LEAF, 0.12).at(0, 0.42, 0.15)
        + side.paired()
        + box(0.9, 0.7, 0.9, SKY).at(0, 1.05, -0.45)
        + box(1.1, 0.12, 1.1, YELLOW).at(0, 1.75, -0.45)
        + cylinder(0.06, 0.6, CHARCOAL, 6).at(0.22, 1.05, 0.7)
        + panel(0.5, 0.35, CHARCOAL).at(0, 0.72, 1.205)
    )


def boat():
    hull = lathe([(0.45, 0), (0.7, 0.3, WHITE), (0.75, 0.45), (0.62, 0.45, WOOD), (0, 0.25)], BLUE, 10).scaled(
        2.1, 1, 0.9
    )
    return (
        hull
        + rod((0, 0.2, 0), (0, 2.9, 0), 0.05, BROWN)
        + extrude([(0.08, 0.8), (1.4, 0.8), (0.08, 2.8)], 0.03, WHITE)
        + extrude([(-0.08, 0.8), (-0.08, 2.4), (-1.1, 0.8)], 0.03, CORAL)
    )


def street_lamp():
    """A globe, since from above a lantern shows nothing but its lid."""
    post = lathe([(0.2, 0), (0.07, 0.45), (0.05, 2.2), (0.17, 2.36)], PINE, 6)
    return post + ball(0.28, BUTTER, 8, 5).at(y=2.58) + lathe([(0.12, 2.82), (0, 3.02)], PINE, 6)


def traffic_light():
    lights = join(disc(0.1, colour).at(0, 2.05 + i * 0.26, 0.155) for i, colour in enumerate((LIME, YELLOW, RED)))
    return cylinder(0.06, 1.9, SLATE, 6) + box(0.36, 0.92, 0.3, CHARCOAL).at(y=1.85) + lights


def bench():
    slat = box(1.6, 0.06, 0.2, WOOD, 0)
    frame = box(0.08, 0.38, 0.44, CHARCOAL, 0) + box(0.08, 0.9, 0.06, CHARCOAL, 0).turned(x=-10).at(z=-0.2)
    return (
        slat.copies([(0, 0.38, 0.13), (0, 0.38, -0.1)])
        + slat.turned(x=80).copies([(0, 0.6, -0.27), (0, 0.83, -0.31)])
        + frame.at(0.62).paired()
    )


def hydrant():
    return lathe(
        [(0.2, 0), (0.13, 0.08), (0.13, 0.48, WHITE), (0.18, 0.52, RED), (0.1, 0.66), (0, 0.72)], RED, 7
    ) + tube([(-0.22, 0.35, 0), (0.22, 0.35, 0)], 0.065, SILVER, 6)


def mailbox():
    return (
        box(0.09, 0.8, 0.09, WOOD, 0)
        + extrude(arch(0.32, 0.32, 4), 0.5, BLUE).at(y=0.8)
        + box(0.02, 0.2, 0.14, RED, 0).at(-0.17, 1.02)
    )


def fountain():
    basin = [
        (1.6, 0),
        (1.6, 0.42),
        (1.35, 0.45),
        (1.32, 0.3, SKY),
        (0.3, 0.3, WHITE),
        (0.18, 1),
        (0.72, 1.25),
        (0.62, 1.28, SKY),
        (0.08, 1.26, ICE),
        (0.16, 1.8),
        (0, 1.9),
    ]
    jet = tube([(0, 1.26, 0.62), (0, 1.2, 0.85), (0, 0.85, 1), (0, 0.3, 1.05)], 0.045, ICE, 4, caps=False)
    return lathe(basin, lighter(STONE, 0.4), 12) + jet.around(6)


def market_stall(colour, goods):
    return (
        box(2, 0.8, 1, WOOD)
        + legs(1.8, 0.85, 1.9, CREAM)
        + awning(2.3, 0.65, (colour, WHITE)).at(y=2.15).around(2)
        + goods.copies(grid(spread(1.6, 3), 0.8, [0.3]))
    )


def parasol(colour):
    return rod((0, 0, 0), (0, 2.2, 0), 0.04, WHITE, 5) + lathe(
        [(1.2, 1.8), (1.2, 1.92), (0.65, 2.25), (0, 2.4)], [colour, WHITE], 12
    )


def lounger():
    pad = box(0.65, 0.08, 1.1, TEAL, 0.03) + patch(0.18, 1.04, WHITE).at(y=0.084)
    return legs(0.5, 1.1, 0.25, WHITE) + pad.at(0, 0.25, 0.15) + pad.scaled(1, 1, 0.65).turned(x=40).at(0, 0.47, -0.68)


def sandcastle():
    tower = lathe([(0.17, 0), (0.13, 0.42), (0.17, 0.44), (0, 0.64)], SAND, 5)
    return box(0.6, 0.32, 0.6, BISCUIT, 0) + tower.at(0.3, 0, 0.3).around(4) + tower.at(y=0.3)


def snowman():
    face = (
        cone(0.05, 0.26, ORANGE, 5).turned(x=90).at(0, 1.08, 0.27)
        + disc(0.035, INK, 5).turned(x=-20).at(0.1, 1.17, 0.275).paired()
    )
    hat = lathe([(0.3, 0), (0.18, 0.03), (0.19, 0.28), (0, 0.28)], CHARCOAL, 8).at(y=1.3)
    return (
        ball(0.48, WHITE, 9, 5).at(y=0.4)
        + ball(0.31, WHITE, 9, 5).at(y=1.08)
        + cylinder(0.3, 0.11, RED, 9).at(y=0.8)
        + face
        + hat
        + rod((0.35, 0.65, 0), (0.85, 0.95, 0), 0.025, BROWN).paired()
    )


def garden_gate():
    beam = (
        box(3.2, 0.2, 0.34, CHARCOAL, 0.05).at(y=2.5)
        + box(2.9, 0.16, 0.26, RED, 0).at(y=2.35)
        + box(2.6, 0.16, 0.14, RED, 0).at(y=1.9)
    )
    return beam + lathe([(0.19, 0), (0.18, 0.3, RED), (0.14, 2.4)], CHARCOAL, 8).at(1).paired()


def stone_lantern():
    return lathe(
        [
            (0.36, 0),
            (0.15, 0.2),
            (0.15, 0.6),
            (0.34, 0.7),
            (0.22, 0.72, BUTTER),
            (0.22, 1, STONE),
            (0.5, 1),
            (0.1, 1.26),
            (0, 1.42),
        ],
        STONE,
        6,
    ).faceted(0.6)


def hay_roll():
    return (
        lathe(
            [(0, 0), (0.55, 0), (0.6, 0.1), (0.6, 0.9), (0.55, 1, GOLD), (0.36, 1, YELLOW), (0.2, 1, GOLD), (0, 1)],
            YELLOW,
        )
        .turned(x=90)
        .at(0, 0.57, -0.5)
    )


def bunting_line():
    return cylinder(0.05, 2.5, WHITE, 5).at(2).paired() + bunting(4, 0.4, 10).at(y=2.45)


def picnic_blanket():
    checks = join(
        patch(0.4, 0.4, WHITE if (i + i // 4) % 2 else CORAL).at(*place)
        for i, place in enumerate(grid(spread(1.6, 4), 0.02, spread(1.6, 4)))
    )
    return (
        checks
        + bin_tray(0.55, 0.4, 0.25, WOOD).at(0.25, 0.02, -0.25)
        + tube([(x, y, -0.25) for x, y in arc(0.25, 0, 180, 4, (0.25, 0.25))], 0.025, BROWN, 4)
    )


VARIANTS = {
    "house_cream": house(CREAM, CORAL, TEAL),
    "house_blue": house(SKY, NAVY, RED),
    "house_pink": house(BLUSH, TEAL, PURPLE),
    "house_yellow": house(BUTTER, BRICK, LEAF),
    "house_snow": house(BROWN, WHITE, RED, GOLD),
    "shop_mint": block(MINT, 1, PINK),
    "shop_peach": block(SKIN_TAN, 1, TEAL),
    "block_brick": block(BRICK, 2, LEAF),
    "block_blue": block(BLUE, 3, ORANGE),
    "beach_hut_red": beach_hut(CORAL),
    "beach_hut_blue": beach_hut(BLUE),
    "car_red": car(RED),
    "car_blue": car(BLUE),
    "car_mint": car(MINT),
    "taxi": car(GOLD, sign=True),
    "stall_red": market_stall(RED, food.apple()),
    "stall_green": market_stall(LEAF, food.bread()),
    "parasol_red": parasol(CORAL),
    "parasol_teal": parasol(TEAL),
    "parasol_yellow": parasol(GOLD),
    "beach_ball": ball(0.28, [RED, WHITE, BLUE, WHITE, YELLOW, WHITE], 12, 6).turned(x=30).grounded(),
    "crate": crate(0.8),
}

save_models(
    "town",
    [
        *[Model(name, mesh.shaded()) for name, mesh in VARIANTS.items()],
        windmill(),
        *still(
            [
                barn,
                adobe,
                pagoda,
                lighthouse,
                tractor,
                boat,
                street_lamp,
                traffic_light,
                bench,
                hydrant,
                mailbox,
                fountain,
                lounger,
                sandcastle,
                snowman,
                garden_gate,
                stone_lantern,
                hay_roll,
                bunting_line,
                picnic_blanket,
                barrel,
            ]
        ),
    ],
    cell=200,
    columns=9,
)
