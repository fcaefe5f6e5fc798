"""Soft primitives. Balls and tori are centred on the origin; boxes and cylinders stand on it."""
import itertools
from contextlib import contextmanager

import numpy as np

from .mesh import from_faces, join, unit

__all__ = ["arc", "ball", "box", "cone", "cylinder", "disc", "dome", "extrude", "join", "lathe", "panel", "patch",
           "polygon", "star", "torus", "tube"]

_fineness = 1


@contextmanager
def finer(times):
    """Round shapes made inside have `times` as many sides: for icons, which are seen close up."""
    global _fineness
    _fineness = times
    try:
        yield
    finally:
        _fineness = 1


def box(width, height, depth, colour, bevel=0.04, bottom=False):
    """30 triangles, or 10 with no bevel; a bottom makes that 44 and 12."""
    half = np.array([width, height, depth]) / 2
    bevel = min(bevel, half.min() * 0.95)
    positions, normals, index = [], [], {}
    for corner, axis in itertools.product(itertools.product((-1, 1), repeat=3), range(3)):
        normal = np.eye(3)[axis] * corner[axis]
        position = (half - bevel) * corner + normal * bevel + (0, half[1], 0)
        if not bottom and corner[1] < 0:
            position[1] = 0
        index[corner, axis] = len(positions)
        positions.append(position)
        normals.append(normal)

    def key(axis, along, second, third):
        return tuple(np.roll((along, second, third), axis))

    square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    faces = [[(key(axis, side, u, v), axis) for u, v in square] for axis in range(3) for side in (-1, 1)]
    faces += [[(key(axis, end, u, v), (axis + step) % 3) for end, step in ((-1, 1), (1, 1), (1, 2), (-1, 2))]
              for axis in range(3) for u, v in square]
    faces += [[(corner, axis) for axis in range(3)] for corner in itertools.product((-1, 1), repeat=3)]
    faces = [face for face in faces if bottom or any(corner[1] > 0 for corner, _ in face)]
    return from_faces(positions, normals, [[index[vertex] for vertex in face] for face in faces], colour)


def lathe(profile, colour, sides=10, crease=62):
    """Spins (radius, y) points, listed from the bottom outside upwards, about y.

    A point may carry a colour as a third item, which holds from there on. `colour` may be a list, for stripes.
    Bends sharper than `crease` degrees stay sharp.
    """
    sides *= _fineness
    points = np.array([point[:2] for point in profile], float)
    steps = np.diff(points, axis=0)
    outward = unit(steps[:, ::-1] * (1, -1))

    def normal(band, neighbour, radius):
        if radius == 0 and abs(outward[band][1]) > 0.8:
            return 0, np.sign(outward[band][1])
        smooth = 0 <= neighbour < len(steps) and outward[band] @ outward[neighbour] > np.cos(np.radians(crease))
        if not smooth:
            return outward[band]
        flat = [side for side in (band, neighbour) if steps[side][1] == 0]
        return outward[flat[0]] if flat else outward[band] + outward[neighbour]

    def spin(pair, side):
        angle = 2 * np.pi * (side + 0.5) / sides
        return pair[0] * np.sin(angle), pair[1], pair[0] * np.cos(angle)

    bands = []
    for band in range(len(steps)):
        colour = profile[band][2] if len(profile[band]) > 2 else colour
        stripes = colour if isinstance(colour, list) else [colour]
        ends = points[band], points[band + 1]
        normals = normal(band, band - 1, ends[0][0]), normal(band, band + 1, ends[1][0])
        for first, stripe in enumerate(stripes):
            corners = [(end, side + step) for side in range(sides) if side // _fineness % len(stripes) == first
                       for end, step in ((0, 0), (0, 1), (1, 1), (1, 0))]
            bands.append(from_faces([spin(ends[end], side) for end, side in corners],
                                    [spin(normals[end], side) for end, side in corners],
                                    np.arange(len(corners)).reshape(-1, 4), stripe))
    return join(bands)


def cylinder(radius, height, colour, sides=10, bevel=0.0, top_radius=None, bottom=False):
    top = radius if top_radius is None else top_radius
    rim = [(top, height - bevel), (top - bevel, height)] if bevel else [(top, height)]
    return lathe([(0, 0)] * bottom + [(radius, 0)] + rim + [(0, height)], colour, sides)


def cone(radius, height, colour, sides=8):
    return lathe([(radius, 0), (0, height)], colour, sides)


def arc(radius, start, end, steps, centre=(0, 0)):
    """Points on a circle, anticlockwise from +x, in degrees."""
    return [(round(centre[0] + radius * np.cos(angle), 9), round(centre[1] + radius * np.sin(angle), 9))
            for angle in np.radians(np.linspace(start, end, steps + 1))]


def ball(radius, colour, sides=8, rings=5):
    """2 * sides * (rings - 1) triangles."""
    return lathe(arc(radius, -90, 90, rings * _fineness), colour, sides, crease=180)


def dome(radius, colour, sides=8, rings=3):
    return lathe(arc(radius, 0, 90, rings * _fineness), colour, sides, crease=180)


def torus(radius, thickness, colour, sides=10, rings=5):
    return lathe(arc(thickness, -180, 180, rings * _fineness, (radius, 0)), colour, sides, crease=180)


def tube(path, radius, colour, sides=5, caps=True):
    """A pipe through the points of `path`; `radius` may be a list, one for each point."""
    sides *= _fineness
    path = np.array(path, float)
    radii = np.broadcast_to(radius, len(path))
    steps = unit(np.diff(path, axis=0))
    tangents = unit(np.vstack([steps[:1], steps]) + np.vstack([steps, steps[-1:]]))
    across = np.eye(3)[np.abs(tangents[0]).argmin()]
    angles = 2 * np.pi * (np.arange(sides)[:, None] + 0.5) / sides
    positions, normals = [], []
    for point, tangent, size in zip(path, tangents, radii):
        across = unit(across - tangent * (across @ tangent))
        ring = np.cos(angles) * across + np.sin(angles) * np.cross(tangent, across)
        positions.extend(point + ring * size)
        normals.extend(ring)
    faces = [(row + i, row + (i + 1) % sides, row + sides + (i + 1) % sides, row + sides + i)
             for row in range(0, len(positions) - sides, sides) for i in range(sides)]
    if caps:
        for ring, normal in ((positions[:sides], -tangents[0]), (positions[-sides:], tangents[-1])):
            faces.append(range(len(positions), len(positions) + sides))
            positions.extend(ring)
            normals.extend([normal] * sides)
    return from_faces(positions, normals, faces, colour)


def _anticlockwise(outline):
    outline = np.array(outline, float)
    return outline if np.cross(outline, np.roll(outline, -1, axis=0)).sum() > 0 else outline[::-1]


def _clip_ears(points):
    left, triangles = list(range(len(points))), []
    while len(left) > 2:
        for i in range(len(left)):
            ear = [left[i - 2], left[i - 1], left[i]]
            corners = points[ear]
            edges = np.roll(corners, -1, axis=0) - corners
            covers = any((np.cross(edges, points[other] - corners) > -1e-12).all() for other in left if other not in ear)
            if np.cross(edges[0], edges[1]) > -1e-12 and not covers:
                triangles.append(ear)
                left.remove(ear[1])
                break
        else:
            raise ValueError("the outline crosses itself")
    return triangles


def polygon(outline, colour):
    """A flat (x, y) outline that faces +z."""
    outline = _anticlockwise(outline)
    return from_faces([(x, y, 0) for x, y in outline], [(0, 0, 1)] * len(outline), _clip_ears(outline), colour)


def panel(width, height, colour):
    """A centred rectangle that faces +z."""
    return polygon(np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * (width / 2, height / 2), colour)


def patch(width, depth, colour):
    """A centred rectangle that faces up."""
    return panel(width, depth, colour).turned(x=-90)


def disc(radius, colour, sides=8):
    """A centred circle that faces +z."""
    return polygon(arc(radius, 90, 450, sides * _fineness)[:-1], colour)


def star(outer, inner, points=5):
    """The outline of a star."""
    return [np.multiply(point, inner if i % 2 else outer) for i, point in enumerate(arc(1, 90, 450, points * 2)[:-1])]


def extrude(outline, depth, colour, bevel=0.0, side_colour=None, crease=50):
    """An (x, y) outline given a thickness about z = 0, bevelled at the front."""
    outline = _anticlockwise(outline)
    outward = unit((np.roll(outline, -1, axis=0) - outline)[:, ::-1] * (1, -1))
    before = np.roll(outward, 1, axis=0)
    bends = (outward * before).sum(axis=1)
    inset = outline - bevel * (outward + before) / np.maximum(1 + bends, 0.4)[:, None]
    front = depth / 2
    side_colour = colour if side_colour is None else side_colour
    parts = [polygon(inset, colour).at(z=front), polygon(outline, colour).scaled(1, 1, -1).at(z=-front)]
    for edge in range(len(outline)):
        ends = [edge, (edge + 1) % len(outline)]
        normals = [(*(outward[i] + before[i] if bends[i] > np.cos(np.radians(crease)) else outward[edge]), 0)
                   for i in ends]
        positions = [(*points[i], z) for points, z in ((outline, -front), (outline, front - bevel), (inset, front))
                     for i in ends]
        parts.append(from_faces(positions, normals * 2 + [(0, 0, 1)] * 2, [(0, 1, 3, 2), (2, 3, 5, 4)], side_colour))
    return join(parts)
