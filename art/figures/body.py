"""The one skeleton that all people share, and the limbs and clothes that hang on it."""
import numpy as np

from lib.mesh import from_faces, rotation_matrix
from lib.palette import *
from lib.rig import Bone, Figure, Skeleton, bind, bind_pair, bone_pair
from lib.shapes import *

HEAD_CENTRE = (0, 1.22, 0)
SHOULDER = (0.19, 0.85, 0)
ARM_SPREAD = 20
LEG_X = 0.105
CHEST_DEPTH = 0.82

# Hats sit back on the head, so that their brims leave the face in view from above.
HAT_TILT = -14
HAT_SEAT = rotation_matrix(x=HAT_TILT) @ (0, 0.17, 0)

SKELETON = Skeleton([
    Bone("Hips", None, (0, 0.44, 0)),
    Bone("Spine", "Hips", (0, 0.46, 0)),
    Bone("Head", "Spine", (0, 0.93, 0)),
    *bone_pair("Arm", "Spine", SHOULDER),
    *bone_pair("Forearm", "Arm", (0.25, 0.68, 0), paired_parent=True),
    *bone_pair("Leg", "Hips", (LEG_X, 0.44, 0)),
    *bone_pair("Shin", "Leg", (LEG_X, 0.26, 0), paired_parent=True),
    *bone_pair("Foot", "Shin", (LEG_X, 0.1, 0), paired_parent=True),
    Bone("HatPoint", "Head", tuple(HAT_SEAT + HEAD_CENTRE), socket=True, rotation=(HAT_TILT, 0, 0)),
    Bone("BackPoint", "Spine", (0, 0.68, -0.17), socket=True),
    Bone("TrayPoint", "Hips", (0, 0.8, 0.56), socket=True),
    *bone_pair("SkatePoint", "Foot", (LEG_X, 0, 0.04), paired_parent=True, socket=True),
])

# The torso's (radius, height) outline.
HIP, WAIST, CHEST, YOKE, NECK = (0.215, 0.43), (0.23, 0.53), (0.215, 0.72), (0.18, 0.86), (0.08, 0.94)


def worn(hat):
    """A hat moved from its socket's space to the head's."""
    return hat.turned(x=HAT_TILT).at(*HAT_SEAT)


def garment(profile, colour):
    return lathe(profile, colour, 10).scaled(1, 1, CHEST_DEPTH)


def girth(y):
    radii, heights = zip(HIP, WAIST, CHEST, YOKE, NECK)
    return np.interp(y, heights, radii)


def shirt(colour, trousers, band=None):
    middle = [CHEST] if band is None else [(girth(0.63), 0.63, band), (*CHEST, colour)]
    return garment([(0.1, 0.37), HIP, (*WAIST, colour), *middle, YOKE, NECK], trousers)


def dress(colour, hem):
    return garment([(0, 0.36), (0.32, 0.31), (0.3, 0.38, colour), (0.215, 0.58), CHEST, YOKE, NECK], hem)


def bib(rows, colour, layer=0):
    """Cloth on the front of the torso, from (half width, height) rows listed upwards."""
    positions, normals = [], []
    for half_width, y in rows:
        radius = girth(y) + 0.011 + 0.008 * layer
        for x in np.linspace(-half_width, half_width, 5):
            z = np.sqrt(radius ** 2 - x ** 2)
            positions.append((x, y, z * CHEST_DEPTH))
            normals.append((x, 0.08 if y > CHEST[1] else 0.02, z))
    faces = [(i, i + 1, i + 6, i + 5) for i in range(len(positions) - 5) if i % 5 < 4]
    return from_faces(positions, normals, faces, colour)


def on_chest(flat, y, x=0.0):
    return flat.turned(x=-12 if y > CHEST[1] else -4, y=x * 220).at(x, y, girth(y) * CHEST_DEPTH + 0.03 - x * x * 2)


def apron(colour, pocket):
    cloth = bib([(0.19, 0.36), (0.2, 0.53), (0.19, 0.6), (0.12, 0.72), (0.1, 0.83)], colour)
    bow = bow_tie(colour).scaled(1.3, 1.3, -1).at(0, 0.56, -0.205)
    strings = garment([(0.236, 0.53), (0.232, 0.59)], colour)
    return cloth + strings + bow + bib([(0.06, 0.47), (0.085, 0.53), (0.085, 0.6)], pocket, 1)


def shirt_front(colour):
    return bib([(0.005, 0.56), (0.075, 0.72), (0.1, 0.86)], colour)


def bow_tie(colour):
    return polygon([(0, -0.014), (0.085, -0.05), (0.085, 0.05), (0, 0.014)], colour).paired()


def necktie(colour):
    return on_chest(polygon([(0, -0.13), (0.042, -0.08), (0.018, 0.09), (-0.018, 0.09), (-0.042, -0.08)], colour), 0.76)


def collar(colour, size=1.0):
    return garment([(0.19 * size, 0.84), (0.195 * size, 0.9), (0.1, 0.95)], colour)


def arm(sleeve, forearm, hand):
    limb = lathe([(0.052, -0.31), (0.062, -0.18, sleeve), (0.074, -0.02), (0, 0.045)], forearm, 6, crease=90)
    return (limb + ball(0.076, hand, 6, 4).at(y=-0.34)).turned(z=ARM_SPREAD).at(*SHOULDER)


def leg(thigh, shin):
    return lathe([(0.066, 0.08), (0.08, 0.26, thigh), (0.1, 0.46)], shin, 6).at(x=LEG_X)


def shoe(colour):
    upper = lathe([(0.092, 0), (0.098, 0.035, colour), (0.075, 0.11), (0, 0.14)], CREAM, 7)
    return (upper + disc(0.09, STONE, 7).turned(x=90)).scaled(1, 1, 1.45).at(LEG_X, 0, 0.04)


def person(name, head, torso, arms, legs, shoes):
    """`arms` are the colours of sleeve, forearm and hand, and `legs` those of thigh and shin."""
    return Figure(name, SKELETON,
                  bind(head.at(*HEAD_CENTRE), "Head") + bind(torso, "Spine") + bind_pair(arm(*arms), "Arm", "Forearm")
                  + bind_pair(leg(*legs), "Leg", "Shin") + bind_pair(shoe(shoes), "Foot"))
