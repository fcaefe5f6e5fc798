"""How people move. Every pose is a function of its clip's progress; all loop but `jump` and `bonk`."""
from lib.rig import SHIFT, Motion, alternating, both, eased, hop, left, right, wave

# People look up a little, towards the camera.
CHIN_UP = -16
# A sitter's origin is on the seat.
SEATED = {SHIFT: (0, -0.35, 0)}


def idle(t):
    breath = wave(t, 2)
    bend = 7 + 7 * breath
    return ({SHIFT: (0, -0.005 - 0.005 * breath, 0), "Spine": (1.5 * breath, 3 * wave(t), 0),
             "Head": (CHIN_UP + 2 * wave(t, 2, 0.15), 10 * wave(t, 1, 0.1), 3 * wave(t))}
            | both(Arm=(2, 0, 3 + 3 * wave(t, 2, 0.2)), Forearm=(-14, 0, 0),
                   Leg=(-bend, 6, 0), Shin=(2 * bend, 0, 0), Foot=(-bend, 0, 0)))


def gait(t, stride, bounce, lean, elbow):
    def limbs(t):
        lift = max(0, wave(t, 1, -0.3))
        return dict(Leg=(-stride * wave(t) - 12 * lift, 0, 0), Shin=(6 + 1.5 * stride * lift, 0, 0),
                    Foot=(-10 * wave(t), 0, 0),
                    Arm=(stride * wave(t), 0, 8), Forearm=(-elbow + 14 * wave(t, 1, 0.1), 0, 0))

    return alternating(limbs, t) | {
        SHIFT: (0, bounce * hop(t - 0.03, 2) - 0.01, 0), "Spine": (lean, 8 * wave(t), 2.5 * wave(t, 1, 0.25)),
        "Head": (CHIN_UP - lean + 2.5 * wave(t, 2, 0.2), -6 * wave(t), -3 * wave(t, 1, 0.35))}


def walk(t):
    return gait(t, stride=36, bounce=0.025, lean=3, elbow=25)


def run(t):
    return gait(t, stride=52, bounce=0.07, lean=8, elbow=65)


def carry(_):
    return both(Arm=(-62, 0, -14), Forearm=(-24, 0, 0))


def dangling_legs(t):
    return alternating(lambda t: dict(Leg=(-86, 6, 0), Shin=(42 + 20 * wave(t), 0, 0)), t)


def sit(t):
    return (SEATED | dangling_legs(2 * t) | both(Arm=(-62, 0, -10), Forearm=(-38 + 5 * wave(t, 2), 0, -12))
            | {"Spine": (0, 0, 3 * wave(t)), "Head": (CHIN_UP, 18 * wave(t), 5 * wave(t, 1, 0.15))})


def eat(t):
    def scoop(t):
        return dict(Arm=(-82 - 18 * wave(t), 0, -16), Forearm=(-42 - 36 * wave(t, 1, 0.06), 0, -20))

    return (SEATED | dangling_legs(t) | alternating(scoop, t)
            | {"Spine": (6 + 3 * wave(t, 2), 5 * wave(t), 0), "Head": (-11 + 7 * wave(t, 2, 0.1), 0, 4 * wave(t))})


def jump(t):
    """The leap onto a chair; it ends seated."""
    air = eased(t, (0, 0), (0.3, 1), (0.65, 1), (1, 0))
    seated = eased(t, (0.4, 0), (1, 1))
    return ({SHIFT: (0, SEATED[SHIFT][1] * seated, 0), "Spine": (-8 * air, 0, 0), "Head": (CHIN_UP - 6 * air, 0, 0)}
            | both(Arm=(-62 * seated, 0, 100 * air - 10 * seated), Forearm=(-14 - 24 * seated, 0, 0),
                   Leg=(-86 * seated - 20 * air, 0, 12 * air), Shin=(42 * seated + 50 * air, 0, 0)))


def skate(t):
    def limbs(t):
        push = max(0, wave(t))
        return dict(Leg=(-22 + 58 * push, 18 * push, 24 * push), Shin=(36 - 16 * push, 0, 0), Foot=(-14, 0, 0),
                    Arm=(-48 * wave(t), 0, 28), Forearm=(-30, 0, 0))

    return alternating(limbs, t) | {
        SHIFT: (-0.07 * wave(t), -0.015 + 0.015 * hop(t, 2), 0), "Spine": (14, -10 * wave(t), 6 * wave(t)),
        "Head": (CHIN_UP - 14, 8 * wave(t), -6 * wave(t))}


def fly(t):
    def limbs(t):
        return dict(Leg=(22 + 9 * wave(t), 0, 5), Shin=(34 + 14 * wave(t, 1, 0.15), 0, 0), Foot=(25, 0, 0),
                    Arm=(18, 0, 45 + 7 * wave(t)), Forearm=(-15, 0, 0))

    return alternating(limbs, t) | {SHIFT: (0, 0.36 + 0.05 * wave(t), 0), "Spine": (15, 0, 3 * wave(t, 1, 0.25)),
                                    "Head": (CHIN_UP - 15, 0, 0)}


def fight(t):
    def limbs(t):
        punch = max(0, wave(t))
        return dict(Arm=(-40 - 55 * punch, 0, -8), Forearm=(-100 * (1 - punch), 0, 0),
                    Leg=(-12, 0, 12), Shin=(22, 0, 0), Foot=(-10, 0, -12))

    return alternating(limbs, t) | {SHIFT: (0, 0.05 * hop(t, 2) - 0.015, 0.05 * hop(t, 2)),
                                    "Spine": (9, -28 * wave(t), 0), "Head": (CHIN_UP, 20 * wave(t), 0)}


def bonk(t):
    """A wind-up and an overhead swipe."""
    swing = eased(t, (0, 0), (0.35, -1), (0.5, 1), (0.7, 0.9), (1, 0))
    raised = eased(t, (0, 0), (0.35, 160), (0.5, 65), (0.7, 55), (1, 0))
    return ({SHIFT: (0, eased(t, (0.1, 0), (0.35, 0.16), (0.52, 0)), 0.08 * swing),
             "Spine": (16 * swing, 26 * swing, 0), "Head": (CHIN_UP - 6 * swing, -16 * swing, 0)}
            | right(Arm=(-raised, 0, 25 * max(0, -swing)), Forearm=(-14, 0, 0), Leg=(16 * swing, 0, 0))
            | left(Arm=(35 * swing, 0, 15), Forearm=(-30, 0, 0), Leg=(-20 * swing, 0, 0)))


def angry(t):
    def limbs(t):
        stamp = max(0, wave(t, 3))
        return dict(Arm=(-75 - 25 * wave(t, 3), 0, 35), Forearm=(-65, 0, 0),
                    Leg=(-50 * stamp, 0, 8), Shin=(65 * stamp, 0, 0))

    return alternating(limbs, t) | {SHIFT: (0, 0.04 * hop(t, 6), 0), "Spine": (10, 0, 5 * wave(t, 3)),
                                    "Head": (CHIN_UP - 10, 20 * wave(t, 2), 0)}


def swagger(t):
    return (gait(t, stride=40, bounce=0.04, lean=12, elbow=0)
            | alternating(lambda t: dict(Arm=(28 * wave(t), 0, 34), Forearm=(-45, 0, -45)), t))


def flee(t):
    return (gait(t, stride=58, bounce=0.09, lean=-8, elbow=0) | {"Head": (-14, 22 * wave(t), 0)}
            | alternating(lambda t: dict(Arm=(-20, 0, 92 + 20 * wave(t)), Forearm=(0, 0, 25 * wave(t, 1, 0.2))), t))


def cheer(t):
    air = hop(t)
    bend = 26 * (1 - air) ** 2
    return ({SHIFT: (0, 0.26 * air - 0.035, 0), "Spine": (6 - 12 * air, 0, 0), "Head": (CHIN_UP - 6 * air, 0, 0)}
            | both(Arm=(-20, 0, 55 + 50 * air), Forearm=(0, 0, 35 - 25 * air),
                   Leg=(-bend, 0, 14 * air), Shin=(2 * bend + 30 * air, 0, 0), Foot=(-bend, 0, 0)))


def cook(t):
    """Stirs a pot."""
    return (idle(t) | {"Spine": (7, 6 * wave(t, 2), 3 * wave(t, 2, 0.25)), "Head": (-12, 0, 5 * wave(t))}
            | left(Arm=(-62, 0, -10), Forearm=(-35, 0, -15))
            | right(Arm=(-85 + 14 * wave(t, 2), 0, -12 + 18 * wave(t, 2, 0.25)), Forearm=(-25 - 20 * wave(t, 2), 0, 0)))


def dance(t):
    def limbs(t):
        kick = max(0, wave(t))
        return dict(Arm=(-25, 0, 55 + 45 * wave(t)), Forearm=(-35, 0, 25 * wave(t)),
                    Leg=(-25 * kick, 0, 22 * kick), Shin=(40 * kick, 0, 0))

    return alternating(limbs, t) | {SHIFT: (-0.06 * wave(t), 0.05 * hop(t, 4), 0), "Hips": (0, 16 * wave(t, 1, 0.25), 0),
                                    "Spine": (0, 0, 8 * wave(t)), "Head": (CHIN_UP + 4 * wave(t, 4), 0, 6 * wave(t, 1, 0.1))}


def greet(t):
    return (idle(t) | {"Spine": (0, 0, -5), "Head": (CHIN_UP, 0, -7 + 2 * wave(t))}
            | right(Arm=(-25, 0, 85), Forearm=(0, 0, 25 + 26 * wave(t, 3))))


MOTIONS = [
    Motion("idle", 3.0, idle), Motion("walk", 0.6, walk), Motion("run", 0.5, run),
    Motion("carry", 1.0, carry, partial=True),
    Motion("sit", 3.0, sit), Motion("eat", 1.0, eat), Motion("jump", 1.0, jump),
    Motion("skate", 1.0, skate), Motion("fly", 1.2, fly),
    Motion("fight", 0.5, fight), Motion("bonk", 0.7, bonk),
    Motion("angry", 1.5, angry), Motion("swagger", 0.7, swagger), Motion("flee", 0.4, flee),
    Motion("cheer", 0.6, cheer), Motion("cook", 1.4, cook), Motion("dance", 1.2, dance), Motion("wave", 1.6, greet),
]
