"""Tiling ground, floor and wall textures: quiet patterns, so that whatever stands on them reads first."""

import numpy as np

from lib.flat import *
from lib.paint import *

SIZE = 256
EVERYWHERE = box(0, 0, 2 * SIZE, 2 * SIZE)


def repeated(shape, x, y, step_x=SIZE, step_y=SIZE):
    """The shape at x, y and at every step from there, which is what makes a texture tile."""
    def wrap(value, step):
        return (value + step / 2) % step - step / 2

    return Shape(lambda u, v: shape.distance(wrap(u - x, step_x), wrap(v - y, step_y)))


def spots(random, per_side):
    """Scattered places that never bunch up."""
    step = SIZE / per_side
    return [(np.array(cell) + random.uniform(0.05, 0.95, 2)) * step for cell in np.ndindex(per_side, per_side)]


def mottled(code, contrast=1.0, marks=()):
    """Soft patches, strewn with marks given as (shape, colour, count per side, largest turn)."""
    colour, random = rgb(code), np.random.default_rng(int(code, 16))
    canvas = Canvas(SIZE, SIZE).fill(EVERYWHERE, colour)
    for x, y in spots(random, 5):
        tone = random.choice([light, dark])(colour, 0.09 * contrast)
        canvas.fill(repeated(circle(0, 0, random.uniform(18, 36)), x, y), tone, alpha=0.6, blur=44)
    for shape, tone, per_side, turn in marks:
        for x, y in spots(random, per_side):
            mark = shape.scale(random.uniform(0.7, 1.2)).turn(random.uniform(-turn, turn))
            canvas.fill(repeated(mark, x, y), tone)
    return canvas


def meadow(code, *more):
    tuft = line(2.4, 0, 0, 0, -8) | line(2.4, 3, 0, 6, -6).mirrored()
    return mottled(code, 1, [(tuft, dark(rgb(code), 0.13), 4, 20), (tuft, light(rgb(code), 0.14), 3, 20), *more])


def gritty(code, grain, contrast=0.8):
    return mottled(code, contrast, [(grain, shade(rgb(code), 0.11 * contrast), 6, 15) for shade in (light, dark)])


def paved(codes, joint, columns, rows, stagger=0.0, radius=4, gap=3, variety=0.06):
    """Rows of slabs that take `codes` in turn; each row is shifted by `stagger` slabs."""
    random = np.random.default_rng(int(joint, 16))
    canvas, width, height = Canvas(SIZE, SIZE).fill(EVERYWHERE, rgb(joint)), SIZE / columns, SIZE / rows
    slab = box(0, 0, width - gap, height - gap, radius)
    for column, row in np.ndindex(columns, rows):
        colour = random.choice([light, dark])(rgb(codes[(column + row) % len(codes)]), random.uniform(0, variety))
        x, y = (column + 0.5 + row * stagger) * width, (row + 0.5) * height
        canvas.fill(repeated(slab, x, y), light(colour, 0.14))
        canvas.fill(repeated(slab & slab.move(0, 2), x, y), colour)
    return canvas


def planks(code, joint):
    return paved([code], joint, 1, 8, stagger=3 / 8, radius=2, gap=2, variety=0.12)


def inlaid(canvas, motif, code, step, staggered=False):
    for offset in (0, step / 2) if staggered else (0,):
        canvas.fill(repeated(motif, offset, offset, step, step), rgb(code))
    return canvas


def wallpaper(code, motif, motif_code, step=64, staggered=False):
    return inlaid(Canvas(SIZE, SIZE).fill(EVERYWHERE, rgb(code)), motif, motif_code, step, staggered)


def outdoors():
    leaf, ripple = circle(-4, 0, 7) & circle(4, 0, 7), arc(0, -12, 16, 50, 130, 2.6).move(10, 0).mirrored()
    return {
        "grass": meadow("86cc58"),
        "grass_dry": meadow("c2c56a"),
        "grass_autumn": meadow("bdb257", (leaf, rgb("e09a45"), 3, 180), (leaf, rgb("d47c48"), 2, 180)),
        "grass_blossom": meadow("9bd672", (ellipse(0, 0, 4, 2.6), rgb("ffd9e2"), 4, 180)),
        "sand": gritty("f2d9a0", ellipse(0, 0, 2.4, 1.8)),
        "sand_desert": gritty("ecbd80", arc(0, 24, 26, -115, -65, 2)),
        "snow": mottled("e9f2fc", 0.6, [(circle(0, 0, 2), WHITE, 6, 0)]),
        "water": mottled("56c3e8", 1.2, [(ripple, rgb("92dcf3"), 3, 5)]),
        "soil": gritty("8f5f3d", ellipse(0, 0, 5, 3.4), 1.2),
        "path": gritty("d9b47e", ellipse(0, 0, 4, 3)),
        "road": gritty("777f92", circle(0, 0, 1.6), 0.5),
        "pavement": paved(["ddd6cb"], "c6bdb1", 4, 4),
        "cobbles": paved(["d3c3b0"], "b8a794", 6, 8, 0.5, radius=12, gap=4, variety=0.14),
        "decking": planks("d2a06a", "ae7c4c"),
    }


def halls():
    diamond = box(0, 0, 18, 18, 2).turn(45)
    return {
        "hall_floor_1": planks("eec48a", "d5a568"),
        "hall_wall_1": wallpaper("fff0d2", box(0, 0, 32, 99), "ffd9ae"),
        "hall_floor_2": paved(["fff3e2", "f7bcb8"], "ecd0c2", 4, 4, gap=2, variety=0.02),
        "hall_wall_2": wallpaper("9fe3cd", circle(0, 0, 7), "e4faf0", staggered=True),
        "hall_floor_3": planks("b5dde6", "8fc0cf"),
        "hall_wall_3": wallpaper("6db4e6", arc(0, -20, 36, 27, 153, 6), "c5e6fa"),
        "hall_floor_4": inlaid(paved(["b79ae0", "ab8dd8"], "9d7fcb", 4, 4, gap=2), diamond, "f4d58a", 128),
        "hall_wall_4": wallpaper("8462c4", star(13, 5, 4), "e6c67e", staggered=True),
    }


def kitchens():
    flower = ellipse(11, 0, 8, 5).around(4)
    return {
        "kitchen_floor_1": paved(["f4f6ee", "cfe9e2"], "c3d8d2", 4, 4, gap=2, variety=0.02),
        "kitchen_wall_1": paved(["f7faf6"], "cfe0dc", 4, 8, 0.5, variety=0.03),
        "kitchen_floor_2": paved(["e5a074"], "efcfae", 4, 4, 0.5, radius=7, variety=0.12),
        "kitchen_wall_2": paved(["d47a5a"], "ecd0b4", 4, 8, 0.5, gap=4, variety=0.16),
        "kitchen_floor_3": inlaid(paved(["fff3cd"], "ecd9a4", 4, 4), flower, "a9d0ee", 128, True),
        "kitchen_wall_3": paved(["ffe083", "fff3cd"], "f0d590", 8, 8, gap=2),
        "kitchen_floor_4": paved(["8792a8", "97a2b6"], "76819a", 2, 2, gap=2),
        "kitchen_wall_4": paved(["3fb0ac"], "a5dcd6", 8, 2, variety=0.14),
    }


if __name__ == "__main__":
    for name, canvas in {**outdoors(), **halls(), **kitchens()}.items():
        canvas.save(f"ground/{name}")
