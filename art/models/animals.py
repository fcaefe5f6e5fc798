"""The pets, and the animals of the pens."""
from dataclasses import replace

import numpy as np

from figures.head import eyes, lock, oval, wrapped
from lib.output import save_sheet
from lib.palette import *
from lib.rig import SHIFT, Bone, Figure, Motion, Skeleton, alternating, bind, bind_pair, bone_pair, eased, hop, wave
from lib.shapes import *

# Four-legged animals are all drawn at a pet's size, and scaled as a whole.
SKULL = np.array([0.25, 0.215, 0.22])
TRUNK = np.array([0.21, 0.18, 0.33])
HEAD_CENTRE, TRUNK_CENTRE, TAIL_ROOT = (0, 0.55, 0.36), (0, 0.33, -0.05), (0, 0.38, -0.35)
FORE_HIP, HIND_HIP = (0.115, 0.26, 0.12), (0.115, 0.26, -0.22)
TRAY_TOP = (0, 0.57, -0.17)
CHIN_UP = -19


def idle(t):
    return {SHIFT: (0, 0.006 * wave(t, 2) - 0.006, 0), "Tail": (0, 0, 28 * wave(t, 4)),
            "Head": (CHIN_UP + 3 * wave(t, 2), 16 * wave(t), 9 * wave(t, 1, 0.2))}


def trot(t):
    return (alternating(lambda t: dict(Fore=(42 * wave(t), 0, 0), Hind=(-42 * wave(t), 0, 0)), t)
            | {SHIFT: (0, 0.05 * hop(t, 2) - 0.005, 0), "Tail": (0, 0, 25 * wave(t)),
               "Head": (CHIN_UP + 5 * wave(t, 2, 0.15), 0, 4 * wave(t))})


def graze(t):
    down = eased(t, (0, 0), (0.2, 1), (0.65, 1), (0.85, 0), (1, 0))
    return {"Head": (CHIN_UP + 66 * down + 4 * wave(t, 8), 0, 3 * wave(t, 4)), "Tail": (0, 0, 25 * wave(t, 2)),
            "Hips": (5 * down, 0, 0), "ForeL": (-14 * down, 0, 0), "ForeR": (-14 * down, 0, 0)}


PET_MOTIONS = [Motion("idle", 2.0, idle), Motion("walk", 0.4, trot)]


def quadruped(name, head, trunk, tail, leg_colours, motions, size=1.0, sockets=()):
    """Head and trunk are built about their centres, the tail about its root; the colours are of leg and paw."""
    coat, paw = leg_colours
    leg = lathe([(0.07, -0.26), (0.068, -0.19, coat), (0.078, -0.02), (0, 0.07)], paw, 6)
    bones = [Bone("Hips", None, TRUNK_CENTRE), Bone("Head", "Hips", (0, 0.4, 0.2)), Bone("Tail", "Hips", TAIL_ROOT),
             *bone_pair("Fore", "Hips", FORE_HIP), *bone_pair("Hind", "Hips", HIND_HIP), *sockets]

    def placed(mesh, place):
        return mesh.at(*place).scaled(size)

    skeleton = Skeleton([replace(bone, place=tuple(np.multiply(bone.place, size))) for bone in bones])
    return Figure(name, skeleton,
                  bind(placed(head, HEAD_CENTRE), "Head") + bind(placed(trunk, TRUNK_CENTRE), "Hips")
                  + bind(placed(tail, TAIL_ROOT), "Tail") + bind_pair(placed(leg, FORE_HIP), "Fore")
                  + bind_pair(placed(leg, HIND_HIP), "Hind"), motions)


def pet(name, head, trunk, tail, leg_colours, tray_colour):
    tray = lathe([(0.1, -0.08), (0.22, -0.01), (0.23, 0.025), (0.19, 0, CREAM), (0, 0)], tray_colour, 10)
    return quadruped(name, head, trunk + tray.at(*np.subtract(TRAY_TOP, TRUNK_CENTRE)), tail, leg_colours, PET_MOTIONS,
                     sockets=[Bone("ProductPoint", "Hips", TRAY_TOP, socket=True)])


def barrel(colour):
    return ball(1, colour, 10, 6).turned(x=90).scaled(*TRUNK)


def animal_head(colour):
    return ball(1, colour, 12, 7).scaled(*SKULL) + eyes(SKULL, (0.105, 0.035), 0.68)


def muzzle(colour, nose):
    return (ball(0.075, colour, 8, 4).scaled(1.3, 0.85, 1).at(0, -0.06, 0.185)
            + ball(0.03, nose, 5, 3).scaled(1.3, 0.9, 1).at(0, -0.025, 0.25))


def blot(radii, size, colour, **turn):
    """A rounded marking on an ellipsoid, turned away from its front."""
    patch = lathe(arc(1.02, 90 - size, 90, 2), colour, 7).turned(x=90)
    return patch.turned(**turn).scaled(*radii)


def puppy():
    ear = ball(0.085, BROWN, 6, 4).scaled(0.55, 1.8, 1.1).turned(z=24).at(0.26, 0.01, 0)
    tongue = ball(0.035, PINK, 5, 3).scaled(1, 1.3, 0.5).at(0, -0.125, 0.225)
    head = animal_head(BISCUIT) + muzzle(CREAM, INK) + ear.paired() + tongue + blot(SKULL, 17, CREAM, x=-38)
    return pet("puppy", head, barrel(BISCUIT), lock([(0, -0.02, 0.02), (0, 0.05, -0.12), (0, 0.22, -0.18)], 0.05, BROWN),
               (BISCUIT, CREAM), RED)


def kitten():
    ear = cone(0.1, 0.18, STEEL, 5).scaled(1, 1, 0.6) + cone(0.06, 0.12, PINK, 3).scaled(1, 1, 0.6).at(0, 0.02, 0.033)
    whiskers = join(panel(0.07, 0.01, WHITE).turned(z=tilt).at(0.165, -0.05 + tilt * 0.0015) for tilt in (10, -10))
    stripes = oval(0.028, 0.07, SLATE, 6).copies([(-0.05, 0.15, 0), (0, 0.14, 0), (0.05, 0.15, 0)])
    head = (animal_head(STEEL) + muzzle(WHITE, PINK).at(z=-0.025) + ear.turned(z=-25).at(0.14, 0.14).paired()
            + wrapped(whiskers.paired() + stripes, 0, SKULL))
    tail = tube([(0, -0.02, 0.02), (0, 0.04, -0.14), (0, 0.2, -0.17), (0, 0.32, -0.24)], 0.04, STEEL).faded(STEEL, SLATE)
    return pet("kitten", head, barrel(STEEL), tail, (STEEL, WHITE), PINK)


def panda():
    patch = oval(0.115, 0.14, CHARCOAL, 10).turned(z=25).at(0.11, 0.025)
    head = (animal_head(WHITE) + wrapped(patch.paired(), 0.3, SKULL) + muzzle(WHITE, INK)
            + ball(0.08, INK, 7, 4).scaled(1, 1, 0.65).at(0.18, 0.17, -0.02).paired())
    return pet("panda", head, barrel(WHITE), ball(0.07, INK, 6, 4).at(z=-0.03), (INK, INK), LEAF)


def turtle():
    radii = np.array([0.31, 0.26, 0.37])
    plates = join(blot(radii, 19, GOLD, x=-27, y=yaw) for yaw in range(30, 360, 60))
    shell = dome(1, PINE, 10, 3).scaled(*radii) + plates + torus(1, 0.13, BUTTER, 10, 4).scaled(*radii)
    smile = polygon(arc(0.05, 180, 360, 4), WINE).at(y=-0.04)
    head = animal_head(LIME) + wrapped(smile + oval(0.06, 0.04, CORAL).at(0.16, -0.04).paired(), 0, SKULL)
    return pet("turtle", head.at(y=-0.07), shell.at(y=-0.07), cone(0.06, 0.18, LIME, 5).turned(x=-90).at(y=-0.14),
               (LIME, LIME), ORANGE)


def cow():
    snout_radii = np.array([0.18, 0.11, 0.12])
    snout = (ball(1, mix(PINK, BLUSH), 10, 4).scaled(*snout_radii)
             + wrapped(oval(0.03, 0.04, WINE, 6).at(0.06, 0.03).paired(), 0, snout_radii))
    horn = lock([(0.1, 0.16, 0), (0.155, 0.24, 0), (0.14, 0.33, 0)], 0.04, SAND)
    ear = ball(0.06, CHARCOAL, 6, 3).scaled(1.7, 0.9, 0.6).turned(z=-12).at(0.3, 0.08)
    bell = lathe([(0.065, 0), (0.04, 0.09), (0, 0.11)], GOLD, 6).at(0, -0.31, 0)
    head = animal_head(WHITE) + snout.at(0, -0.11, 0.14) + (horn + ear).paired() + blot(SKULL, 24, CHARCOAL, x=-52, y=40) + bell
    hide = join(blot(TRUNK, size, CHARCOAL, x=pitch, y=yaw)
                for size, pitch, yaw in ((28, -25, 75), (24, -65, 170), (28, -20, -105), (17, -10, 135), (18, -45, -50)))
    udder = ball(0.09, PINK, 6, 3).at(0, -0.16, -0.07)
    tail = tube([(0, 0.03, 0.02), (0, 0, -0.08), (0, -0.16, -0.11)], 0.018, WHITE, 4) + ball(0.045, CHARCOAL, 5, 3).at(0, -0.18, -0.11)
    return quadruped("cow", head.scaled(0.9), (barrel(WHITE) + hide).scaled(1.22, 1.15, 1.08) + udder, tail, (WHITE, CHARCOAL),
                     [Motion("idle", 4.0, idle), Motion("eat", 4.0, graze), Motion("walk", 0.9, trot)], size=1.75)


def hen_idle(t):
    flap = eased(t, (0.7, 0), (0.76, 1), (0.9, 1), (1, 0)) * (45 + 25 * wave(t, 12))
    glance = eased(t, (0.1, 0), (0.15, 35), (0.35, 35), (0.42, -35), (0.6, -35), (0.66, 0))
    return {SHIFT: (0, flap * 0.001, 0), "Head": (-8, glance, 0), "WingL": (0, 0, flap), "WingR": (0, 0, -flap)}


def hen_peck(t):
    down = eased(t, (0, 0), (0.15, 1), (0.7, 1), (0.85, 0), (1, 0))
    return ({"Hips": (38 * down, 0, 0), "Head": (-8 + down * (38 + 20 * wave(t, 6)), 0, 0)}
            | alternating(lambda _: dict(Leg=(-38 * down, 0, 0)), t))


def hen_walk(t):
    return (alternating(lambda t: dict(Leg=(35 * wave(t), 0, 0), Wing=(0, 0, 12 + 8 * wave(t, 2))), t)
            | {"Hips": (0, 0, 7 * wave(t)), "Head": (12 * wave(t, 2), 0, 0)})


def hen():
    skeleton = Skeleton([Bone("Hips", None, (0, 0.26, 0)), Bone("Head", "Hips", (0, 0.4, 0.1)),
                         *bone_pair("Wing", "Hips", (0.19, 0.42, 0)), *bone_pair("Leg", "Hips", (0.08, 0.2, 0))])
    radii = np.full(3, 0.16)
    comb = ball(0.055, RED, 5, 3).scaled(0.7, 1.4, 1).copies([(0, 0.16, 0.07), (0, 0.19, 0), (0, 0.16, -0.07)])
    head = (ball(0.168, WHITE, 10, 6) + eyes(radii, (0.075, 0.035), 0.48) + comb + cone(0.05, 0.11, GOLD, 4).turned(x=92).at(z=0.14)
            + ball(0.035, RED, 4, 3).scaled(1, 1.5, 1).at(0, -0.075, 0.145))
    feather = lock([(0, 0.36, -0.16), (0, 0.48, -0.27), (0, 0.64, -0.31)], 0.075, CREAM).at(y=-0.3)
    body = (ball(0.22, WHITE, 8, 5).scaled(1, 0.9, 1.2).at(y=0.33)
            + join(feather.turned(z=tilt).at(y=0.3) for tilt in (-24, 0, 24)))
    wing = ball(0.11, SAND, 6, 3).scaled(0.45, 1, 1.5).turned(x=15).at(0.215, 0.34, -0.02)
    leg = cylinder(0.02, 0.2, ORANGE, 4) + polygon([(0, 0.03), (-0.06, -0.1), (0.06, -0.1)], ORANGE).turned(x=-90).at(y=0.015)
    return Figure("hen", skeleton,
                  bind(head.at(0, 0.57, 0.15), "Head") + bind(body, "Hips") + bind_pair(wing, "Wing")
                  + bind_pair(leg.at(x=0.08), "Leg"),
                  [Motion("idle", 3.0, hen_idle), Motion("eat", 2.0, hen_peck), Motion("walk", 0.5, hen_walk)])


groups = {"pets": [puppy(), kitten(), panda(), turtle()], "animals": [cow(), hen()]}
for group, figures in groups.items():
    for figure in figures:
        figure.save(group)

save_sheet("animals", {f"{figure.name} {motion.name}": figure.posed(motion.pose(0.3)).turned(y=-50 * i)
                       for figures in groups.values() for figure in figures for i, motion in enumerate(figure.motions)})
