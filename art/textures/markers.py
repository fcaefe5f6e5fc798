"""Floor-zone markers and particle sprites. Most are white, to be tinted where they are used."""

import json

from lib.flat import *
from lib.paint import *


def zones():
    square, disc = box(0, 0, 236, 236, 44), circle(0, 0, 118)
    dashes = line(14, 15, -118, 44, -118).mirrored()
    corner = arc(74, -74, 44, -90, 0, 14)
    looks = {
        "frame_dashed": (dashes | corner).around(4),
        "frame": square.stroke(14),
        "corners": (corner | line(14, 52, -118, 74, -118) | line(14, 118, -74, 118, -52)).around(4),
        "fill": square,
        "ring": disc.stroke(14),
        "ring_dashed": arc(0, 0, 118, -9, 9, 14).around(12),
        "disc": disc,
    }
    for name, shape in looks.items():
        Canvas(256, 256).fill(shape, WHITE).save(f"zones/{name}")
    for name, ground in [("pad", square), ("pad_round", disc)]:
        # A zone tints its pad: the pale middle takes the colour, and the dark rim sets it off from any floor.
        pad = Canvas(256, 256).fill(ground.grow(5).stroke(10), INK, alpha=0.8).fill(ground.grow(-5), WHITE, alpha=0.55)
        pad.fill(ground.grow(-5).stroke(14), WHITE).save(f"zones/{name}")
    Canvas(64, 64).fill(circle(0, 0, 19), INK, blur=24).save("zones/shadow")
    borders = {name: [64] * 4 for name in ("corners", "fill", "frame", "frame_dashed", "pad")}
    (TEXTURES / "zones" / "slices.json").write_text(json.dumps(borders) + "\n")


def particles():
    puff = circle(0, 0, 28) | union(circle(*polar(24, 72 * i), 17 + i % 3 * 2) for i in range(5))
    Canvas(100, 100).fill(puff, rgb("e2e2ea")).fill(puff & puff.move(-3, -7), WHITE).save("particles/puff")
    spark = Canvas(64, 64).fill(circle(0, 0, 14), WHITE, alpha=0.6, blur=28)
    spark.fill(star(29, 7, 4).grow(1), WHITE).save("particles/spark")
    flame = drop(17, 40).grow(1).move(0, 12)
    Canvas(64, 64).fill(flame, RED, ORANGE).fill(drop(10, 24).move(0, 16), YELLOW, CREAM).save("particles/flame")
    Canvas(64, 64).fill(circle(0, 0, 17), WHITE, blur=28).save("particles/dust")
    plain = {
        "star": star(26, 13).grow(4).move(0, 2),
        "confetti": box(0, 0, 52, 30, 5),
        "drop": drop(16, 36).grow(2).move(0, 10),
        "heart": heart().scale(0.7),
        "leaf": (circle(-18, 0, 34) & circle(18, 0, 34)).turn(35),
        "ring": circle(0, 0, 27).stroke(6),
    }
    for name, shape in plain.items():
        Canvas(64, 64).fill(shape, WHITE).save(f"particles/{name}")


if __name__ == "__main__":
    zones()
    particles()
