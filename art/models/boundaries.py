"""Walls, fences, hedges and kerbs: modules that run along x, and the posts that join them."""
from _fittings import *
from lib.model import Node
from lib.output import save_models

WALL_THICKNESS = 0.24


def run(width, height, colour, bevel, length=1):
    """A bar with bevelled top edges and flat ends, so that it can be stretched and butted."""
    half = [(width / 2, 0), (width / 2, height - bevel), (width / 2 - bevel, height)]
    bar = extrude(half + [(-x, y) for x, y in reversed(half)], length, colour).turned(y=90)
    return bar.where(lambda x, y, z: y > 1e-6)


def wall(name, length, height):
    """The face is white, and takes the picture of the room's style, once a metre."""
    face = box(length, height, WALL_THICKNESS, WHITE, 0).shaded()
    x, y, z = face.positions.T
    trim = run(0.34, 0.1, CREAM, 0.035, length).at(y=height) + run(0.29, 0.1, WOOD, 0.02, length)
    return Model(name, trim, [Node("Face", face, uvs=np.stack([x + z + length / 2, height - y], axis=1))])


def wall_post():
    return box(0.4, 0.95, 0.4, CREAM) + box(0.48, 0.1, 0.48, WOOD).at(y=0.95)


def wall_post_tall():
    return box(0.4, 2.35, 0.4, CREAM) + box(0.48, 0.1, 0.48, WOOD).at(y=2.35)


def window():
    """Hangs on the front of a tall wall."""
    panes = panel(0.46, 0.4, SKY).copies([(x, y, 0.045) for x in (-0.26, 0.26) for y in (-0.23, 0.23)]).faded(SKY, ICE)
    frame = extrude(rounded(1.16, 1.04, 0.06, 1), 0.08, WHITE) + panes
    return (
        frame + awning(1.3, 0.36, (CORAL, WHITE), 5).at(y=0.68) + box(1.3, 0.07, 0.18, WOOD, 0).at(0, -0.58, 0.06)
    ).at(0, 1.35, 0.14)


def picket_fence():
    picket = extrude([(-0.08, 0), (0.08, 0), (0.08, 0.68), (0, 0.8), (-0.08, 0.68)], 0.04, WHITE)
    return picket.copies(grid(spread(1, 4), 0, [0.03])) + box(1, 0.08, 0.04, CREAM, 0).copies(
        [(0, 0.18, 0), (0, 0.5, 0)]
    )


def ranch_fence():
    return box(0.15, 0.8, 0.15, BROWN) + box(1, 0.12, 0.06, WOOD, 0).copies([(0, 0.24, 0), (0, 0.54, 0)])


def iron_fence():
    bar = rod((0, 0, 0), (0, 0.85, 0), 0.025, CHARCOAL) + cone(0.05, 0.12, GOLD, 4).at(y=0.85)
    return bar.copies(grid(spread(1, 4), 0, [0])) + box(1, 0.05, 0.05, CHARCOAL, 0).copies([(0, 0.15, 0), (0, 0.68, 0)])


def rope_fence():
    rope = tube(
        [(x, 0.6 - 0.14 * np.sin(abs(x) * np.pi), 0) for x in np.linspace(-0.5, 0.5, 7)], 0.03, CREAM, 4, caps=False
    )
    return cylinder(0.09, 0.75, WOOD, 6, 0.03) + rope


def bamboo_fence():
    canes = join(
        cylinder(0.075, 0.75 + 0.12 * (i % 2), mix(LIME, SAND, 0.3 + 0.4 * (i % 2)), 5).at(x)
        for i, x in enumerate(spread(1, 6))
    )
    return canes + box(1, 0.06, 0.17, BROWN, 0).at(y=0.48)


def stone_wall():
    return (
        box(0.58, 0.3, 0.4, STONE, 0.06).at(-0.21)
        + box(0.42, 0.3, 0.38, darker(STONE, 0.15), 0.06).at(0.29)
        + box(0.4, 0.26, 0.34, lighter(STONE), 0.06).at(-0.3, 0.28)
        + box(0.6, 0.26, 0.36, STONE, 0.06).at(0.2, 0.28)
    )


def hedge():
    return run(0.6, 0.75, LEAF, 0.14).faded(PINE, GRASS)


def hedge_snow():
    return run(0.6, 0.62, PINE, 0.08) + run(0.66, 0.2, WHITE, 0.12).at(y=0.56)


def kerb():
    return run(0.22, 0.12, lighter(STONE, 0.4), 0.04)


def road_dash():
    return patch(1, 0.16, WHITE).at(y=0.012)


def crossing():
    return patch(0.45, 2.4, WHITE).copies(grid(spread(4.5, 5), 0.012, [0]))


save_models(
    "boundaries",
    [
        *[
            wall(f"{kind}_{length}m", length, height)
            for kind, height in (("wall", 0.8), ("wall_tall", 2.2))
            for length in (1, 2, 4)
        ],
        *still(
            [
                wall_post,
                wall_post_tall,
                window,
                picket_fence,
                ranch_fence,
                iron_fence,
                rope_fence,
                bamboo_fence,
                stone_wall,
                hedge,
                hedge_snow,
                kerb,
                road_dash,
                crossing,
            ]
        ),
    ],
    cell=200,
    columns=8,
)
