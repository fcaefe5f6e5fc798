"""The name sign's letters: round white strokes, 16 units high and centred, to be read from -z."""
from lib.model import Model
from lib.output import save_models
from lib.palette import WHITE
from lib.shapes import arc, ball, join, tube

STROKE = 1.7
HEIGHT = 13


def curve(x, y, width, height, start, end):
    return [(x + u * width, y + v * height) for u, v in arc(1, start, end, round(abs(end - start) / 36))]


STEM = [(0, 0), (0, 13)]
BOWL = [(0, 13), *curve(4, 9.2, 3.8, 3.8, 90, -90), (0, 5.4)]
OVAL = curve(5.3, 6.5, 5.3, 6.5, 0, 360)


def zigzag(*points):
    return [list(pair) for pair in zip(points, points[1:])]


STROKES = {
    "A": zigzag((0, 0), (5, 13), (10, 0)) + [[(1.6, 3.6), (8.4, 3.6)]],
    "B": [STEM, [(0, 13), *curve(4, 9.9, 3.1, 3.1, 90, -90), (0, 6.8)], [*curve(4.4, 3.4, 3.4, 3.4, 90, -90), (0, 0)]],
    "C": [curve(5.6, 6.5, 5.6, 6.5, 48, 312)],
    "D": [STEM, [(0, 13), *curve(3, 6.5, 6, 6.5, 90, -90), (0, 0)]],
    "E": zigzag((7, 13), (0, 13), (0, 0), (7, 0)) + [[(0, 6.5), (5.5, 6.5)]],
    "F": zigzag((7, 13), (0, 13), (0, 0)) + [[(0, 6.5), (5.5, 6.5)]],
    "G": [curve(5.4, 6.5, 5.4, 6.5, 52, 350), [(10.7, 5.5), (6.2, 5.5)]],
    "H": [STEM, [(8.5, 0), (8.5, 13)], [(0, 6.5), (8.5, 6.5)]],
    "I": [STEM],
    "J": [[(6.6, 13), *curve(3.3, 3.5, 3.3, 3.5, 0, -170)]],
    "K": [STEM, [(7.5, 13), (0, 5)], [(2.6, 7.4), (8, 0)]],
    "L": zigzag((0, 13), (0, 0), (7, 0)),
    "M": zigzag((0, 0), (0.5, 13), (5.75, 4), (11, 13), (11.5, 0)),
    "N": zigzag((0, 0), (0, 13), (8.5, 0), (8.5, 13)),
    "O": [OVAL],
    "P": [STEM, BOWL],
    "Q": [OVAL, [(6.5, 4), (10.8, 0)]],
    "R": [STEM, BOWL, [(3.6, 5.4), (8, 0)]],
    "S": [curve(4, 9.75, 3.8, 3.25, 30, 270) + curve(4, 3.25, 4, 3.25, 90, -150)[1:]],
    "T": [[(0, 13), (9, 13)], [(4.5, 13), (4.5, 0)]],
    "U": [[(0, 13), *curve(4.4, 4.4, 4.4, 4.4, 180, 360), (8.8, 13)]],
    "V": zigzag((0, 13), (4.8, 0), (9.6, 13)),
    "W": zigzag((0, 13), (3.2, 0), (7, 10), (10.8, 0), (14, 13)),
    "X": [[(0, 0), (9, 13)], [(0, 13), (9, 0)]],
    "Y": zigzag((0, 13), (4.5, 6), (9, 13)) + [[(4.5, 6), (4.5, 0)]],
    "Z": zigzag((0, 13), (8.5, 13), (0, 0), (8.5, 0)),
}


def letter(strokes):
    pipes = join(tube([(x, y, 0) for x, y in stroke], STROKE, WHITE, 6, caps=False) for stroke in strokes)
    ends = sorted({(*stroke[end], 0) for stroke in strokes for end in (0, -1)})
    mesh = pipes + ball(STROKE, WHITE, 8, 4).turned(x=90).copies(ends)
    low, high = mesh.bounds
    return mesh.at(-(low[0] + high[0]) / 2, -HEIGHT / 2).turned(y=180)


save_models(
    "letters",
    [Model(name.lower(), letter(strokes)) for name, strokes in STROKES.items()],
    yaw=180,
    pitch=10,
    cell=120,
    columns=13,
)
