"""The cafe's furniture and everything else that the hero walks up to."""
import _food as food
from _fittings import *
from lib.mesh import rotation_matrix
from lib.model import Node, spots
from lib.output import save_icons, save_models

TABLE_TOP, SEAT_TOP = 0.75, 0.42


def chair():
    back = extrude(arch(0.46, 0.4, 4), 0.07, WOOD).turned(x=-8).at(0, 0.42, -0.23)
    return legs(0.34, 0.34, 0.34, BROWN) + back + box(0.5, 0.1, 0.48, CORAL).at(y=SEAT_TOP - 0.1)


def table(name, radius, seat_yaws):
    """The cloth is white, and takes the picture of the hall's style."""
    seat, plate = np.array((0, SEAT_TOP, -radius - 0.3)), np.array((0, TABLE_TOP, -radius + 0.27))
    cloth = lathe(
        [(radius + 0.02, TABLE_TOP - 0.14), (radius, TABLE_TOP - 0.03), (radius - 0.04, TABLE_TOP), (0, TABLE_TOP)],
        WHITE,
        16,
    )
    vase = (
        cylinder(0.06, 0.14, SKY, 6, top_radius=0.035)
        + blossom(0.09, WHITE).at(y=0.19)
        + rosette(3, 0.12, 0.07, LEAF).at(y=0.14)
    )
    frame = (
        lathe([(0.3, 0), (0.07, 0.08), (0.07, 0.7)], BROWN, 8)
        + vase.at(y=TABLE_TOP)
        + join(chair().at(z=seat[2]).turned(y=yaw) for yaw in seat_yaws)
    )
    places = [
        Node(f"{kind}{i}", position=rotation_matrix(y=yaw) @ place, rotation=(0, yaw, 0))
        for kind, place in (("Seat", seat), ("Food", plate))
        for i, yaw in enumerate(seat_yaws, 1)
    ]
    return Model(
        name, frame.shaded(0.4), [Node("Cloth", cloth, uvs=cloth.positions[:, ::2] / (2.1 * radius) + 0.5)] + places
    )


def desk(width, colour, depth=0.8):
    slats = panel(0.14, 0.6, CREAM).copies(grid(spread(width - 0.1, int(width / 0.3)), 0.44, [depth / 2 + 0.004]))
    return (box(width, 0.8, depth, colour, 0.05) + slats.around(2)).shaded() + box(
        width + 0.14, 0.12, depth + 0.14, WOOD, 0.045
    ).at(y=0.78)


def cash_register():
    keys = join(
        box(0.09, 0.03, 0.07, GOLD if x > 0.1 else WHITE, 0).at(x, 0, z)
        for x, _, z in grid(spread(0.52, 4), 0, spread(0.33, 3))
    )
    wedge = extrude([(-0.28, 0), (0.28, 0), (0.28, 0.08), (-0.12, 0.3), (-0.28, 0.3)], 0.66, RED, 0.03).turned(y=-90)
    display = box(0.5, 0.24, 0.12, WHITE, 0.04) + panel(0.38, 0.13, LIME).at(0, 0.12, 0.064).around(2)
    till = (
        box(0.74, 0.14, 0.64, WINE) + wedge.at(y=0.14) + keys.turned(x=29).at(0, 0.33, 0.08) + display.at(0, 0.44, -0.2)
    )
    drawer = box(0.6, 0.09, 0.4, GOLD, 0.02)
    bell = cylinder(0.12, 0.03, CHARCOAL, 8) + dome(0.1, GOLD).at(y=0.03) + cone(0.025, 0.06, GOLD, 4).at(y=0.12)
    ring_up = Clip(
        "Ring",
        0.5,
        [pop("Till"), sampled("Drawer", "translation", lambda t: (0, 0.025, 0.14 + 0.25 * wave(t, 0.5)), 8)],
    )
    return Model(
        "cash_register",
        desk(2, TEAL) + bell.at(0.12, 0.9, -0.25) + bin_tray(0.7, 0.7, 0.05, LEAF).at(0.64, 0.9),
        [
            Node("Till", till, (-0.5, 0.9, 0), children=[Node("Drawer", drawer, (0, 0.025, 0.14))]),
            *spots("Money", grid((0.48, 0.8), 0.92, (0.16, -0.16))),
        ],
        [at_rest(ring_up), ring_up],
    )


def pig():
    snout = knob(0.12, 0.1, mix(PINK, CORAL, 0.4)) + disc(0.024, WINE, 5).at(0.045, 0, 0.104).paired()
    side = (
        ball(0.04, INK, 5, 3).at(0.14, 0.55, 0.325)
        + cone(0.11, 0.22, mix(PINK, CORAL, 0.4), 6).scaled(1, 1, 0.5).turned(z=-30).at(0.16, 0.64, 0.17)
        + cylinder(0.085, 0.2, PINK, 6).copies([(0.17, 0, 0.18), (0.17, 0, -0.2)])
    )
    tail = tube([(0, 0.48, -0.38), (0.04, 0.52, -0.48), (0, 0.6, -0.48), (-0.03, 0.56, -0.43)], 0.022, PINK, 4)
    body = ball(0.34, PINK, 12, 7).scaled(1, 0.95, 1.2).faded(PINK, mix(PINK, BLUSH, 0.6)).at(y=0.42)
    return (
        body + snout.at(0, 0.42, 0.36) + side.paired() + tail + food.coin().scaled(0.75).turned(x=90).at(0, 0.76, -0.08)
    )


def trash_can():
    can = lathe(
        [(0.32, 0), (0.41, 0.78, PINE), (0.45, 0.8), (0.45, 0.88), (0.37, 0.88, INK), (0, 0.6)],
        [LEAF, darker(LEAF, 0.18)],
        14,
    )
    arrow = polygon(
        [(-0.07, 0.06), (0.02, 0.06), (0.02, 0.03), (0.09, 0.085), (0.02, 0.14), (0.02, 0.11), (-0.07, 0.11)], WHITE
    )
    emblem = join(arrow.turned(z=turn) for turn in (0, 120, 240)).turned(x=6).at(0, 0.45, 0.385)
    lid = (
        lathe([(0, 0), (0.47, 0), (0.47, 0.06), (0.3, 0.15), (0, 0.18)], LEAF, 14)
        + tube([(-0.12, 0.15, 0), (-0.09, 0.26, 0), (0.09, 0.26, 0), (0.12, 0.15, 0)], 0.028, SILVER)
    ).at(z=0.42)
    rest = (0.92, 0, 0.05)
    idle = Clip(
        "Idle",
        2,
        [sampled("Lid", "rotation", lambda t: (-58 + 3 * wave(t), 0, 0)), hop("Pig", rest, 0), throb("Pig", 0.025)],
    )
    eat = Clip(
        "Eat",
        1.5,
        [
            sampled("Lid", "rotation", lambda t: (-58 * abs(np.cos(3 * np.pi * t)), 0, 0), 36),
            hop("Pig", rest, 0.25, 3),
            throb("Pig", 0.12, 3),
        ],
    )
    return Model(
        "trash_can",
        can.shaded() + emblem,
        [
            Node("Lid", lid, (0, 0.88, -0.42), (-58, 0, 0)),
            Node("Pig", pig().shaded(0.3), rest, (0, -20, 0)),
            Node("Accept", position=(0, 0.65, 0)),
        ],
        [idle, eat],
    )


def parcel(size):
    return box(size, size * 0.75, size, BISCUIT, 0.03) + box(size * 0.2, size * 0.76, size * 1.02, CREAM, 0)


def delivery_stand():
    posts = box(0.1, 2.1, 0.1, WOOD, 0).at(1.1, 0, -0.55).paired()
    mesh = (
        desk(2.2, BLUE, 1.1)
        + posts
        + awning(2.5, 0.6, (BLUE, WHITE)).at(0, 2.15, -0.65)
        + box(2.5, 0.1, 0.1, WOOD, 0).at(0, 2.1, -0.66)
        + (parcel(0.55) + parcel(0.4).turned(y=25).at(y=0.41)).shaded().at(1.5, 0, -0.1)
    )
    return Model("delivery_stand", mesh, spots("Output", grid(spread(2.1, 5), 0.9, (0.36, -0.08))))


def delivery_van():
    glass = polygon(rounded(1.1, 0.45, 0.1, 1), SKY).faded(SKY, ICE)
    side = (
        wheel(0.32).copies([(0.58, 0.32, 0.85), (0.58, 0.32, -0.85)])
        + knob(0.12, 0.05, BUTTER).at(0.45, 0.68, 1.39)
        + glass.scaled(0.6, 1, 1).turned(y=90).at(0.686, 1.25, 0.68)
        + panel(0.2, 0.12, RED).turned(y=180).at(0.48, 0.62, -1.405)
    )
    mesh = (
        box(1.44, 0.62, 2.8, YELLOW, 0.12).at(y=0.28)
        + box(1.36, 0.85, 1.15, WHITE, 0.16).at(0, 0.85, 0.68)
        + glass.at(0, 1.25, 1.26)
        + bin_tray(1.34, 1.4, 0.25, GOLD, 0.08).at(0, 0.86, -0.64)
        + side.paired()
        + box(1.5, 0.16, 2.96, SILVER, 0.05).at(y=0.26)
        + cylinder(0.12, 0.14, ORANGE, 8, 0.04).at(0, 1.7, 0.68)
    )
    rest = (0, 0.94, -0.64)
    load = Node(
        "Hoist", position=rest, children=[Node("Box", parcel(0.95), children=[Node("Products", position=(0, 0.15, 0))])]
    )
    put = Clip("Put", 1, [hop("Hoist", rest, 0.9), pop("Body")])
    return Model(
        "delivery_van",
        None,
        [Node("Body", mesh.shaded(), children=[load])],
        [Clip("Idle", 0.5, [hop("Hoist", rest, 0.02), throb("Body", 0.012)]), put],
    )


def door():
    """The wings hang either side of a 2 m opening."""
    post = box(0.3, 1.25, 0.3, CREAM) + box(0.38, 0.1, 0.38, CORAL).at(y=1.25) + ball(0.15, BUTTER).at(y=1.48)
    outline = [(0.02, 0.15), (0.98, 0.15), (0.98, 1.2), (0.7, 1.17), (0.35, 1.03), (0.02, 0.98)]
    pane = disc(0.2, WHITE, 10) + disc(0.15, SKY, 10).at(z=0.004)
    trim = (
        pane.at(0.55, 0.76, 0.044)
        + panel(0.74, 0.2, darker(TEAL)).at(0.5, 0.35, 0.044)
        + knob(0.04, 0.08, GOLD, 6).at(0.88, 0.65, 0.04)
    )
    wing = extrude(outline, 0.08, TEAL) + trim + trim.scaled(1, 1, -1)
    return Model(
        "door",
        post.shaded().at(1.15).paired() + slab(rounded(1.8, 0.9, 0.15), 0.025, RED).at(z=0.65),
        [Node("LeftDoor", wing.scaled(-1, 1, 1), (1, 0, 0)), Node("RightDoor", wing, (-1, 0, 0))],
    )


def sign_board():
    """Leans back to face the camera; the letters go on "Text"."""
    bulbs = dome(0.07, BUTTER, 5, 2).turned(x=90).copies([(x, y, 0.08) for x in spread(4.3, 9) for y in (-0.85, 0.85)])
    board = (
        extrude(rounded(4.6, 1.95, 0.35, 3), 0.16, CORAL, 0.04)
        + polygon(rounded(4.2, 1.45, 0.2, 3), CREAM).at(z=0.085)
        + bulbs
    )
    board += food.coffee().scaled(2.2).turned(x=20).at(y=0.95)
    lean, middle = -25, (0, 2.3, 0.1)
    return Model(
        "sign_board",
        box(0.2, 2.2, 0.2, WOOD).shaded().at(1.7, 0, -0.1).paired() + board.turned(x=lean).at(*middle),
        [Node("Text", position=rotation_matrix(x=lean) @ (0, 0, 0.13) + middle, rotation=(-lean, 180, 0))],
    )


def level_gate():
    pillar = (
        box(0.5, 0.3, 0.5, WHITE)
        + cylinder(0.18, 1.75, [RED, WHITE])
        + cylinder(0.26, 0.14, GOLD, bevel=0.04).at(y=1.7)
    )
    rainbow = join(
        tube([(x, y, 0) for x, y in arc(radius, 0, 180, 10)], 0.1, colour, caps=False)
        for radius, colour in [(1.46, CORAL), (1.3, YELLOW), (1.14, SKY)]
    )
    balloons = balloon(PINK, (0.42, 1.2, 0.15)) + balloon(TEAL, (0.55, 0.8, -0.15))
    chevron = polygon([(-0.45, 0), (0, 0.2), (0.45, 0), (0.45, 0.22), (0, 0.42), (-0.45, 0.22)], GOLD).turned(x=-90)
    mesh = (
        (pillar.shaded() + balloons.at(0.1, 0.9)).at(1.3).paired()
        + rainbow.at(y=1.8)
        + slab(rounded(1.9, 1.8, 0.2), 0.02, RED)
        + chevron.copies([(0, 0.03, 0.55), (0, 0.03, 0)])
    )
    prize = extrude(star(0.5, 0.27), 0.16, GOLD, 0.06).at(z=0.04)
    rest = (0, 3.6, 0)
    return Model(
        "level_gate",
        mesh,
        [Node("Star", prize, rest)],
        [Clip("Idle", 2, [hop("Star", rest, 0.12, 2), rock("Star", (0, 30, 0))])],
    )


def up_arrow(colour):
    return extrude(
        [(-0.13, 0), (0.13, 0), (0.13, 0.28), (0.32, 0.28), (0, 0.64), (-0.32, 0.28), (-0.13, 0.28)],
        0.14,
        colour,
        0.035,
    )


def upgrade_desk(name, colour, things, emblem):
    """A desk with a board behind it that says what it improves, and a bobbing arrow."""
    board = extrude(rounded(1.7, 1, 0.15), 0.08, CREAM, side_colour=colour) + emblem.at(-0.3, 0, 0.08)
    mesh = (
        desk(1.8, colour)
        + things.at(y=0.9)
        + box(0.1, 1.3, 0.08, WOOD, 0).at(0.65, 0, -0.44).paired()
        + board.turned(x=-14).at(0, 1.6, -0.44)
    )
    rest = (0.48, 1.3, -0.26)
    return Model(
        name, mesh, [Node("Arrow", up_arrow(LEAF).turned(x=-14), rest)], [Clip("Idle", 1.2, [hop("Arrow", rest, 0.14)])]
    )


def hero_desk():
    bust = extrude(arc(0.18, 0, 360, 10, (0, 0.17))[:-1], 0.06, SKIN_TAN) + extrude(
        arc(0.3, 0, 180, 6, (0, -0.34)), 0.06, PURPLE
    )
    weight = cylinder(0.14, 0.12, CHARCOAL, 8, 0.03, bottom=True).turned(z=-90).at(0.14).paired() + rod(
        (-0.2, 0, 0), (0.2, 0, 0), 0.04, STEEL
    )
    cup = lathe([(0.13, 0), (0.035, 0.08), (0.035, 0.15), (0.14, 0.24), (0.17, 0.4, CRUST), (0, 0.34)], GOLD, 8)
    clipboard = box(0.36, 0.03, 0.46, BROWN, 0) + patch(0.29, 0.36, WHITE).at(y=0.035)
    return upgrade_desk(
        "hero_desk",
        PURPLE,
        weight.turned(y=20).at(-0.55, 0.14, 0.15) + clipboard.turned(y=-12).at(0.08, 0, 0.12) + cup.at(0.65, 0, 0.2),
        bust,
    )


def props_desk():
    teeth = [np.multiply(point, 0.37 if i % 4 < 2 else 0.27) for i, point in enumerate(arc(1, 0, 360, 28)[:-1])]
    gear = extrude(teeth, 0.07, SLATE) + disc(0.11, CREAM).at(z=0.04)
    toolbox = box(0.6, 0.26, 0.32, RED) + tube(
        [(-0.14, 0.25, 0), (-0.1, 0.35, 0), (0.1, 0.35, 0), (0.14, 0.25, 0)], 0.025, SILVER, 4
    )
    hammer = tube([(0, 0.05, 0.25), (0, 0.05, -0.15)], 0.035, BROWN) + box(0.3, 0.12, 0.12, STEEL, 0.02).at(z=-0.18)
    return upgrade_desk(
        "props_desk",
        ORANGE,
        toolbox.at(-0.5, 0, 0.15) + patch(0.75, 0.55, BLUE).at(0.4, 0.005, 0.1) + hammer.turned(y=-50).at(0.4, 0, 0.12),
        gear,
    )


def wardrobe():
    shirt = extrude(
        [
            (-0.17, 0),
            (0.17, 0),
            (0.17, 0.36),
            (0.27, 0.3),
            (0.34, 0.44),
            (0.12, 0.58),
            (0, 0.52),
            (-0.12, 0.58),
            (-0.34, 0.44),
            (-0.27, 0.3),
            (-0.17, 0.36),
        ],
        0.05,
        WHITE,
    )
    mirror = box(0.62, 1.3, 0.06, PINK, 0.02) + polygon(arch(0.44, 1.05), ICE).faded(SKY, WHITE).at(0, 0.12, 0.035)
    hat = lathe([(0.3, 0), (0.3, 0.03), (0.18, 0.04, RED), (0.18, 0.12, CHARCOAL), (0.2, 0.36), (0, 0.36)], CHARCOAL)
    return (
        box(1.4, 1.8, 0.6, LILAC, 0.06)
        + box(1.54, 0.12, 0.7, WHITE).at(y=1.78)
        + panel(1.2, 1.15, darker(PURPLE, 0.55)).at(0, 1.1, 0.304)
        + box(1.2, 0.3, 0.06, WHITE, 0.02).at(0, 0.14, 0.3)
        + knob(0.04, 0.05, GOLD, 6).at(0.3, 0.29, 0.33).paired()
        + join(
            shirt.painted(colour).at(x, y, z)
            for colour, x, y, z in [(YELLOW, -0.26, 0.9, 0.34), (TEAL, 0.26, 0.75, 0.4)]
        )
        + mirror.at(0.31).turned(y=-25).at(0.68, 0.42, 0.3).paired()
        + hat.at(-0.3, 1.9)
        + cylinder(0.22, 0.22, [PINK, WHITE], 12).at(0.35, 1.9)
    )


def traffic_cone():
    return box(0.42, 0.05, 0.42, ORANGE, 0) + lathe(
        [(0.16, 0.05), (0.115, 0.24, WHITE), (0.08, 0.38, ORANGE), (0.04, 0.55), (0, 0.56)], ORANGE, 8
    )


def barrier():
    """2 m long."""
    stripes = polygon([(-0.16, -0.12), (0.04, -0.12), (0.16, 0.12), (-0.04, 0.12)], RED).copies(
        grid(spread(1.9, 5), 0.14, [0.039])
    )
    plank = box(2, 0.28, 0.07, WHITE, 0) + stripes.around(2)
    trestle = rod((0, 0, 0.28), (0, 0.95, 0), 0.05, GOLD).around(2) + dome(0.09, ORANGE, 6, 2).at(y=0.95)
    return plank.at(0, 0.58, 0.12) + trestle.at(0.8).paired()


def crate_stack():
    return (
        crate(0.8).at(-0.45)
        + crate(0.7, BISCUIT).turned(y=12).at(0.42, 0, 0.05)
        + crate(0.6).turned(y=-20).at(-0.35, 0.8)
        + barrel().at(0.1, 0, -0.8)
    )


def covered_pile():
    sheet = (
        dome(1, BLUE, 8, 3)
        .warped(lambda p: p * (1.1, 0.85, 0.8) + 0.06 * np.sin(p[:, ::-1] * 6) * p[:, 1:2])
        .faceted(0.5)
    )
    rope = tube([(0, y * 0.88, z * 0.8) for z, y in arc(0.94, 0, 180, 6)], 0.03, SAND, 4, caps=False)
    return sheet + rope.at(0.4).paired()


def gift(colour, ribbon):
    band = box(0.14, 0.675, 0.775, ribbon, 0)
    bow = torus(0.11, 0.045, ribbon, 7, 4).scaled(1.3, 1.6, 0.9).turned(x=90).turned(z=25).at(0.15, 0.78).paired()
    return (
        box(0.68, 0.52, 0.68, colour)
        + box(0.76, 0.17, 0.76, lighter(colour, 0.06)).at(y=0.5)
        + band
        + band.turned(y=90).at(y=0.002)
        + bow
    )


def money_bag():
    """Open and stamped with coins on its shoulders, which is what the camera sees of it from above."""
    sack = lathe([(0.3, 0), (0.5, 0.15), (0.47, 0.38), (0.2, 0.6, RED), (0.2, 0.67, WOOD), (0.3, 0.78)], WOOD)
    heap = dome(0.27, GOLD, 10, 2).scaled(1, 0.45, 1).at(y=0.76)
    coins = food.coin().turned(x=52).at(0, 0.44, 0.37).around(3)
    return sack + heap + coins + food.coin().turned(x=35).at(y=0.9)


def cloche():
    return (
        lathe([(0.35, 0), (0.52, 0.08), (0, 0.07)], GOLD, 14)
        + dome(0.42, SILVER, 14, 4).at(y=0.07)
        + ball(0.08, GOLD, 6, 4).at(y=0.54)
    )


def lightning():
    bolt = extrude(
        [(-0.15, 0), (0.35, 0.6), (0.06, 0.6), (0.22, 1), (-0.1, 1), (-0.33, 0.42), (-0.02, 0.42)],
        0.1,
        YELLOW,
        0.03,
        GOLD,
    )
    return bolt.at(z=0.05) + bolt.at(z=0.05).scaled(1, 1, -1)


def shield():
    outline = [(0, 0), (0.3, 0.2), (0.42, 0.5), (0.42, 0.88), (0, 1), (-0.42, 0.88), (-0.42, 0.5), (-0.3, 0.2)]
    field = [(x * 0.78, 0.53 + (y - 0.53) * 0.8) for x, y in outline]
    badge = extrude(star(0.22, 0.1), 0.24, WHITE).at(0, 0.56)
    return extrude(outline, 0.14, GOLD) + extrude(field, 0.19, BLUE) + badge


def reward(name, prize):
    """A prize that turns and bobs over a podium."""
    podium = lathe([(0.62, 0), (0.62, 0.1, GOLD), (0.56, 0.15), (0.48, 0.15, WHITE), (0, 0.15)], PURPLE, 14)
    rest = (0, 0.3, 0)
    return Model(
        name,
        podium,
        [Node("Prize", prize, rest)],
        [Clip("Idle", 4, [spin("Prize", (0, 1, 0)), hop("Prize", rest, 0.14, 3)])],
    )


def guide_arrow():
    """Points down at its origin."""
    arrow = up_arrow(YELLOW).faded(YELLOW, ORANGE).scaled(1.5).turned(z=180).grounded()
    return Model("guide_arrow", None, [Node("Arrow", arrow)], [Clip("Idle", 0.8, [hop("Arrow", (0, 0, 0), 0.3)])])


def tray():
    return lathe([(0, 0), (0.28, 0), (0.34, 0.05, WHITE), (0.3, 0.05, SILVER), (0.27, 0.025), (0, 0.025)], STEEL, 12)


stand = delivery_stand()
save_models(
    "cafe",
    [
        table("table_2", 0.6, (90, 270)),
        table("table_4", 0.78, (90, 270, 0, 180)),
        cash_register(),
        trash_can(),
        Model("money_pig", pig().shaded(0.3)),
        stand,
        delivery_van(),
        door(),
        sign_board(),
        level_gate(),
        hero_desk(),
        props_desk(),
        *still([wardrobe, traffic_cone, barrier, crate_stack, covered_pile, chair]),
        guide_arrow(),
        Model("tray", tray()),
        reward("reward_gift", gift(RED, GOLD)),
        reward("reward_money", money_bag()),
        reward("reward_waiter", cloche()),
        reward("reward_guard", shield()),
        reward("reward_speed", lightning()),
        reward("reward_product", None),
    ],
)
save_icons(
    "props",
    {
        "delivery_stand": stand.mesh,
        "delivery_van": delivery_van().root.flattened(),
        "money_bag": money_bag(),
        "gift": gift(RED, GOLD),
        "money_pig": pig(),
        "cloche": cloche(),
    },
    yaw=-30,
)
