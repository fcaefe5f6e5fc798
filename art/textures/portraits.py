"""Portraits of the cast for cards and popups, and the hero of the home screen."""
import numpy as np

from figures import hats, motions, people
from lib.mesh import Mesh, unit
from lib.output import save_texture
from lib.palette import *
from lib.render import icon, render
from lib.rig import left, right
from lib.shapes import *

SIZE = 256
BUST_SHARE = 0.66
HOME_SIZE = 1024
SITTERS = [people.hero, people.waiter, people.slow_waiter, people.helper, people.guard, people.cook, people.farmer,
           people.vip, people.troublemaker]
# The hats that they wear in the cafe: the slow waiter's is his own, and a crown stands for all that a VIP may wear.
WORN = {"slow_waiter": hats.beret, "vip": hats.crown}


def rounded(mesh):
    """Four triangles for each one, bulged along the normals: a close-up would show the game's facets."""
    starts, ends = mesh.triangles.ravel(), np.roll(mesh.triangles, -1, axis=1).ravel()

    def halfway(values):
        return (values[starts] + values[ends]) / 2

    edges = mesh.positions[ends] - mesh.positions[starts]
    bulges = sum(sign * (edges * normals).sum(axis=1, keepdims=True) * normals
                 for sign, normals in ((-1, mesh.normals[starts]), (1, mesh.normals[ends]))) / 8
    # Faces that meet at a crease must agree on their edge, or it would crack open.
    _, shared = np.unique(halfway(mesh.positions).round(5) + 0.0, axis=0, return_inverse=True)
    agreed = np.column_stack([np.bincount(shared, axis) / np.bincount(shared) for axis in bulges.T])[shared]
    corners = np.hstack([mesh.triangles, len(mesh.positions) + np.arange(len(starts)).reshape(-1, 3)])
    return Mesh(np.vstack([mesh.positions, halfway(mesh.positions) + agreed]),
                np.vstack([mesh.normals, unit(halfway(mesh.normals))]), np.vstack([mesh.colours, halfway(mesh.colours)]),
                corners[:, [(0, 3, 5), (3, 1, 4), (5, 4, 2), (3, 4, 5)]].reshape(-1, 3))


def portrait(figure, hat=None):
    held = {"HatPoint": hat()} if hat else {}
    picture = icon(rounded(figure.posed({"Head": (-10, 0, 4)}, **held)), SIZE * 2, yaw=-14, pitch=12)
    side = picture.width * BUST_SHARE
    margin = (picture.width - side) / 2
    return picture.resize((SIZE, SIZE), box=(margin, 0, margin + side, side))


def served_tray():
    tray = lathe([(0, 0), (0.24, 0), (0.31, 0.05), (0.27, 0.03), (0, 0.03)], SILVER, 16)
    juice = lathe([(0.08, 0), (0.105, 0.24, ICE), (0.11, 0.29), (0.095, 0.29, GOLD), (0, 0.27)], ORANGE, 12)
    straw = tube([(0, 0.25, 0), (0.03, 0.42, 0), (0.12, 0.46, 0)], 0.015, RED)
    orange = ball(0.1, ORANGE, 10, 6) + ball(0.05, LEAF, 6, 4).scaled(1.2, 0.35, 0.6).turned(z=25).at(0.04, 0.115)
    return tray + (juice + straw).at(0.09, 0.03, -0.03) + orange.at(-0.1, 0.125, 0.1)


def hero_with_tray():
    pose = (motions.idle(0) | {"Spine": (0, 0, 0), "Head": (-11, 0, 7)}
            | left(Arm=(-25, 0, 52), Forearm=(0, 0, 45)) | right(Arm=(-25, 0, 75), Forearm=(0, 0, 35)))
    mesh = people.hero().posed(pose) + served_tray().at(0.68, 0.95, 0.14)
    return render(rounded(rounded(mesh)), HOME_SIZE, yaw=-8, pitch=12, margin=0.02, gloss=0.08)


for make in SITTERS:
    save_texture("portraits", make.__name__, portrait(make(), WORN.get(make.__name__)))
save_texture("portraits", "hero_home", hero_with_tray())
