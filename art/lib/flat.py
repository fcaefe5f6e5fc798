"""Flat shapes as signed distance fields, so that outlines, rounding and soft edges come for free.

x runs right and y down; angles are degrees, clockwise from the right. Shapes combine with | & and -.
"""

import functools
import math

import numpy as np


class Shape:
    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)))

    def grow(self, by):
        return Shape(lambda x, y: self.distance(x, y) - by)

    def stroke(self, width):
        return Shape(lambda x, y: np.abs(self.distance(x, y)) - width / 2)

    def move(self, dx, dy):
        return Shape(lambda x, y: self.distance(x - dx, y - dy))

    def scale(self, by):
        return Shape(lambda x, y: self.distance(x / by, y / by) * by)

    def turn(self, degrees):
        c, s = polar(1, degrees)
        return Shape(lambda x, y: self.distance(x * c + y * s, y * c - x * s))

    def mirrored(self):
        """The shape together with its reflection in the vertical axis."""
        return self | Shape(lambda x, y: self.distance(-x, y))

    def around(self, count):
        """Copies spread evenly round the origin."""
        return union(self.turn(360 * i / count) for i in range(count))


def union(shapes):
    return functools.reduce(Shape.__or__, shapes)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def below(level):
    return Shape(lambda x, y: level - y + 0 * x)


def circle(cx, cy, radius):
    return Shape(lambda x, y: np.hypot(x - cx, y - cy) - radius)


def ellipse(cx, cy, rx, ry):
    def distance(x, y):
        u, v = (x - cx) / rx + 1e-6, (y - cy) / ry
        k = np.hypot(u, v)
        return k * (k - 1) / np.hypot(u / rx, v / ry)

    return Shape(distance)


def box(cx, cy, width, height, radius=0):
    def distance(x, y):
        u, v = np.abs(x - cx) - width / 2 + radius, np.abs(y - cy) - height / 2 + radius
        return np.hypot(np.maximum(u, 0), np.maximum(v, 0)) + np.minimum(np.maximum(u, v), 0) - radius

    return Shape(distance)


def _pairs(coordinates):
    return list(zip(coordinates[::2], coordinates[1::2]))


def _segment(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]

    def distance(x, y):
        along = np.clip(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy), 0, 1)
        return np.hypot(x - a[0] - along * dx, y - a[1] - along * dy)

    return Shape(distance)


def line(width, *coordinates):
    """A round-ended stroke through x0, y0, x1, y1..."""
    points = _pairs(coordinates)
    return union(map(_segment, points, points[1:])).grow(width / 2)


def polygon(*coordinates):
    points = _pairs(coordinates)
    edges = list(zip(points, points[1:] + points[:1]))
    border = union(_segment(a, b) for a, b in edges)

    def distance(x, y):
        inside = False
        for (ax, ay), (bx, by) in edges:
            if ay != by:
                inside = inside ^ (((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay)))
        return border.distance(x, y) * np.where(inside, -1, 1)

    return Shape(distance)


def arc(cx, cy, radius, start, end, width):
    angles = np.linspace(start, end, 24)
    return line(width, *(value for angle in angles for value in polar(radius, angle))).move(cx, cy)


def star(outer, inner, points=5):
    corners = (polar(inner if i % 2 else outer, 180 * i / points - 90) for i in range(points * 2))
    return polygon(*(value for corner in corners for value in corner))


def drop(radius, height):
    """A circle at the origin drawn up to a point `height` above its centre."""
    y = -radius * radius / height
    x = math.sqrt(radius * radius - y * y)
    return circle(0, 0, radius) | polygon(0, -height, x, y, 0, radius / 2, -x, y)


def heart():
    return drop(19, 50).grow(4).turn(157).move(-18, -12).mirrored() | polygon(-33, 0, 33, 0, 0, 33).grow(4)


def cloud():
    return box(0, 11, 84, 32, 16) | circle(-13, -4, 18) | circle(10, -9, 22)
