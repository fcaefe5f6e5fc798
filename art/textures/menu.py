"""The logo emblem and the menu backdrop.

The backdrop is square with the cafe in the middle, so that a centred crop works in portrait and landscape.
"""

import numpy as np

from lib.flat import *
from lib.paint import *

LEAF, GLASS = rgb("55b548"), rgb("8fd6f5")


def orange_slice(radius):
    wedges = (circle(0, 0, 78) & polygon(11, 0, 99, -36, 99, 36)).grow(-4).grow(3).around(8)
    layers = [(circle(0, 0, 100), ORANGE), (circle(0, 0, 86), CREAM), (wedges, rgb("ffb02e"))]
    return [(shape.scale(radius / 100), colour) for shape, colour in layers]


def logo():
    canvas = Canvas(512, 512)
    frill = circle(0, 0, 205) | circle(196, 0, 42).around(18)
    canvas.sticker([(frill, RED), (circle(0, 0, 196), CREAM)], 9)
    sky = circle(0, 0, 176)
    canvas.fill(sky, TEAL, light(TEAL, 0.35)).fill(sky & polygon(0, 0, 200, -27, 200, 27).around(12), WHITE, alpha=0.2)
    canvas.sticker([(line(20, -8, -40, -34, -132, -82, -150), RED)], 8)
    canvas.sticker([(shape.move(80, -72), colour) for shape, colour in orange_slice(64)], 7)
    glass = polygon(-72, -58, 72, -58, 52, 122, -52, 122).grow(16)
    canvas.sticker([(glass, WHITE)], 8).fill(glass.grow(-10) & below(-40), YELLOW, ORANGE)
    canvas.fill(line(11, -59, -18, -54, 22), WHITE, alpha=0.7)
    canvas.fill(ellipse(44, 62, 13, 9).mirrored(), RED, alpha=0.5)
    canvas.fill(ellipse(28, 36, 9, 13).mirrored() | arc(0, 54, 18, 25, 155, 8), INK)
    canvas.fill(circle(-25, 31, 3.5) | circle(31, 31, 3.5), WHITE)
    for x, y, size in [(-128, -40, 24), (124, 60, 19), (-112, 70, 13)]:
        canvas.fill(star(size, size * 0.35, 4).grow(1).move(x, y), WHITE)
    canvas.save("menu/logo")


class Sketch:
    """Paints on a canvas about a chosen place and scale."""

    def __init__(self, canvas, x, y, scale=1.0):
        self._canvas = canvas
        self._place = lambda shape: shape.scale(scale).move(x, y)

    def fill(self, shape, *colours, **options):
        self._canvas.fill(self._place(shape), *colours, **options)
        return self

    def solid(self, shape, colour, bevel=7):
        self._canvas.solid(self._place(shape), colour, bevel)
        return self

    def shadow(self, radius):
        return self.fill(ellipse(0, 0, radius, radius / 5), INK, alpha=0.16)


def sky(canvas):
    canvas.fill(box(0, -380, 1600, 800), rgb("3fabf2"), rgb("d9f5ff"))
    sun = Sketch(canvas, 290, -330)
    sun.fill(polygon(0, 0, 1500, -170, 1500, 170).around(14), WHITE, alpha=0.09)
    sun.fill(circle(0, 0, 150), CREAM, alpha=0.7, blur=200).fill(circle(0, 0, 78), rgb("fff3a6"), rgb("ffd84d"))
    for x, y, scale in [(-330, -330, 2.5), (590, -250, 2.2), (-640, -230, 1.7), (330, -640, 2.4), (-420, -620, 1.8)]:
        Sketch(canvas, x, y, scale).fill(cloud(), WHITE, rgb("e3f4ff"))


def land(canvas):
    canvas.fill(ellipse(-480, 110, 520, 250) | ellipse(560, 120, 560, 240), rgb("a5e0a8"))
    canvas.fill(ellipse(-760, 170, 560, 210) | ellipse(330, 190, 700, 220), rgb("93d86e"))
    canvas.fill(below(130), rgb("9ada5c"), rgb("56b847"))
    fence = Sketch(canvas, 0, 120).fill(box(0, -22, 1600, 10) | box(0, 6, 1600, 10), SAND)
    fence.solid(union(box(x, -12, 22, 76, 10) for x in range(280, 790, 40)).mirrored(), CREAM, 4)
    path = polygon(-70, 230, 70, 230, 270, 800, -270, 800) | ellipse(0, 235, 430, 75)
    canvas.fill(path.grow(10), rgb("e2c184")).fill(path, rgb("fbe6b6"), rgb("f5d69a"))
    random = np.random.default_rng(4)
    for row, column in np.ndindex(5, 12):
        x, y = (column - 6 + random.random()) * 128, 290 + (row + random.random()) * 95
        spot, clearance = Sketch(canvas, x, y, 0.6 + y / 900), path.distance(np.array(x), np.array(y))
        if clearance < -40:
            spot.fill(ellipse(0, 0, 20, 8), rgb("ebca8c"))
        elif clearance > 35 and random.random() < 0.5:
            spot.fill(circle(0, -9, 6.5).around(5), (WHITE, PINK, CREAM)[column % 3]).fill(circle(0, 0, 5), YELLOW)
        elif clearance > 35:
            spot.fill(line(5, 0, 0, 0, -16) | line(5, 6, 0, 12, -11).mirrored(), LEAF)


def tree(sketch, fruit):
    sketch.shadow(90).solid(box(0, -60, 32, 128, 12), dark(WOOD, 0.25))
    sketch.solid(circle(0, -235, 78) | circle(56, -175, 66).mirrored() | circle(0, -150, 56), LEAF, 16)
    for x, y in [(-70, -175), (-18, -255), (42, -225), (-8, -165), (72, -160)]:
        sketch.solid(circle(x, y, 16), fruit, 4).fill(circle(x - 5, y - 6, 4), WHITE, alpha=0.6)


def table(sketch, colour):
    sketch.shadow(100).solid(box(0, -110, 8, 220, 4) | box(0, -3, 50, 10, 5), CREAM, 2)
    chairs = line(9, 88, -82, 84, 0) | line(9, 52, -34, 50, 0) | line(12, 50, -36, 84, -36)
    sketch.solid(chairs.mirrored(), WOOD, 3).solid(box(0, -66, 112, 16, 8), WHITE, 4)
    sketch.solid(box(-28, -88, 20, 28, 5), ORANGE, 3).solid(ellipse(28, -83, 18, 10), WOOD, 3)
    canopy = ellipse(0, -180, 108, 66) - below(-180)
    sketch.solid(canopy.grow(5), colour).solid(canopy.grow(5) & ellipse(0, -170, 42, 84), WHITE)


def cafe(sketch):
    sketch.solid(box(0, -165, 520, 330, 14), rgb("ffe9bd")).solid(box(0, -28, 532, 56, 10), rgb("ee9a6c"))
    sketch.solid(box(165, -425, 50, 100, 8), rgb("d9714f")).solid(box(165, -472, 66, 22, 9), CREAM, 4)
    roof = polygon(-280, -320, -215, -420, 215, -420, 280, -320).grow(14)
    sketch.solid(roof, TEAL, 12)
    for row in range(3):
        tiles = union(arc(x + row % 2 * 28, -422 + row * 32, 26, 25, 155, 4) for x in range(-280, 281, 56))
        sketch.fill(tiles & roof.grow(-10), dark(TEAL, 0.25))
    windows = box(163, -140, 140, 130, 14).mirrored()
    sketch.solid(windows.grow(9), WHITE).fill(windows, dark(GLASS, 0.2), light(GLASS))
    for x in (-163, 163):
        sketch.fill((line(20, -50, 60, 30, -70) | line(8, -20, 60, 60, -70)).move(x, -140) & windows, WHITE, alpha=0.35)
        for i in range(-2, 3):
            sketch.solid(circle(x + i * 29, -80, 19), LEAF, 4)
            sketch.fill(circle(0, -7, 5.5).around(5).move(x + i * 29, -86 - i % 2 * 7), PINK if i % 2 else YELLOW)
        sketch.solid(box(x, -60, 164, 30, 8), WOOD, 5)
    door = box(0, -70, 104, 240, 52) - below(0)
    sketch.fill(door.grow(10) - below(0), WHITE).solid(door, TEAL).fill(circle(0, -132, 30).grow(6), CREAM)
    sketch.fill(circle(0, -132, 30), GLASS, SKY).solid(circle(32, -72, 8), YELLOW, 2).solid(box(0, 4, 160, 20, 9), CREAM)
    sketch.fill(box(0, -235, 520, 60), INK, alpha=0.12)
    for i in range(-5, 6):
        stripe = polygon(i * 48 - 24, -308, i * 48 + 24, -308, i * 52 + 26, -242, i * 52 - 26, -242).grow(0.7)
        colour = WHITE if i % 2 else RED
        sketch.fill(circle(i * 52, -242, 26), dark(colour, 0.14)).fill(stripe, colour, light(colour, 0.2))
    sketch.solid(circle(0, -385, 76), WHITE)
    for shape, colour in orange_slice(62):
        sketch.fill(shape.move(0, -388), colour)


def backdrop():
    canvas = Canvas(1536, 1536)
    sky(canvas)
    land(canvas)
    for x, y, scale, fruit in [(-365, 165, 1.1, ORANGE), (370, 160, 1.0, ORANGE), (-640, 230, 1.25, RED),
                               (650, 240, 1.3, ORANGE)]:
        tree(Sketch(canvas, x, y, scale), fruit)
    cafe(Sketch(canvas, 0, 200, 0.92))
    table(Sketch(canvas, -315, 275, 0.85), YELLOW)
    table(Sketch(canvas, 315, 275, 0.85), BLUE)
    for x, y, scale in [(-450, 740, 4.2), (460, 750, 4.6), (-700, 440, 2.6), (720, 470, 2.8)]:
        bush = Sketch(canvas, x, y, scale).fill(cloud(), rgb("4db044"), rgb("2f9245"))
        for spot in [(-22, 4), (-6, -8), (14, -16), (8, 6), (28, 8)]:
            bush.fill(circle(0, -2.6, 2).around(5).move(*spot), PINK).fill(circle(*spot, 1.5), CREAM)
    canvas.save("menu/backdrop")


if __name__ == "__main__":
    logo()
    backdrop()
