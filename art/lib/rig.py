"""Skeletons, the meshes bound to them and the motions that pose them.

A pose is a dictionary from bone name to (x, y, z) degrees; under SHIFT it may hold the root bone's offset.
Bones are unrotated in the bind pose, so a positive x tips an upright bone forwards and swings a hanging one back.
"""
from dataclasses import dataclass, field, replace
from typing import Callable

import numpy as np

from .gltf import Glb
from .mesh import Mesh, join, rotation_matrix
from .model import Clip, Node, Track
from .output import ASSETS

SHIFT = "shift"
REST = (0, 0, 0)
KEYS_PER_SECOND = 30
JOINT_SOFTNESS = 0.08
INFLUENCES = 4


@dataclass(frozen=True)
class Bone:
    """`place` is in the model's space. A socket is a bone that holds things and is never posed itself."""
    name: str
    parent: str
    place: tuple
    socket: bool = False
    rotation: tuple = REST


@dataclass(frozen=True)
class Motion:
    """`pose` is a function of the progress, 0 to 1. A partial motion leaves alone the bones that it does not name."""
    name: str
    seconds: float
    pose: Callable
    partial: bool = False


@dataclass(frozen=True)
class Piece:
    """A mesh and the bone that moves it, or a hanging chain of bones, top first, that bends it."""
    mesh: Mesh
    chain: tuple


def bind(mesh, *chain):
    return [Piece(mesh, chain)]


def bind_pair(left_mesh, *chain):
    """A limb on the left bones of these names, and its mirror image on the right ones."""
    return (bind(left_mesh, *(bone + "L" for bone in chain))
            + bind(left_mesh.scaled(-1, 1, 1), *(bone + "R" for bone in chain)))


def bone_pair(name, parent, place, paired_parent=False, **options):
    x, y, z = place
    return [Bone(name + side, parent + side * paired_parent, (x * sign, y, z), **options)
            for side, sign in (("L", 1), ("R", -1))]


def left(**angles):
    return {bone + "L": turn for bone, turn in angles.items()}


def right(**angles):
    """Takes the angles as the left limbs would, and mirrors them."""
    return {bone + "R": (x, -y, -z) for bone, (x, y, z) in angles.items()}


def both(**angles):
    return left(**angles) | right(**angles)


def alternating(limbs_at, t):
    """The left limbs at `t` and the right ones half a cycle later."""
    return left(**limbs_at(t)) | right(**limbs_at(t + 0.5))


def wave(t, cycles=1, lag=0.0):
    return np.sin(2 * np.pi * (t * cycles - lag))


def hop(t, cycles=1):
    return abs(np.sin(np.pi * t * cycles))


def eased(t, *keys):
    """Eases from one (time, value) key to the next."""
    times, values = zip(*keys)
    index, part = divmod(np.interp(t, times, range(len(keys))), 1)
    return np.interp(index + part * part * (3 - 2 * part), range(len(keys)), values)


class Skeleton:
    """Parents are listed before their children."""

    def __init__(self, bones):
        self.bones = {bone.name: bone for bone in bones}
        self.joints = [bone.name for bone in bones if not bone.socket]
        self.root = bones[0]

    def offset(self, bone):
        return np.subtract(bone.place, self.bones[bone.parent].place if bone.parent else REST)

    def node(self, bone):
        children = [self.node(child) for child in self.bones.values() if child.parent == bone.name]
        return Node(bone.name, position=tuple(self.offset(bone)), rotation=bone.rotation, children=children)

    def frames(self, pose):
        """Each bone's rotation matrix and place in the model's space."""
        frames = {None: (np.eye(3), np.array(pose.get(SHIFT, REST), float))}
        for bone in self.bones.values():
            turn, place = frames[bone.parent]
            frames[bone.name] = (turn @ rotation_matrix(*pose.get(bone.name, bone.rotation)),
                                 place + turn @ self.offset(bone))
        return frames

    def weights(self, piece):
        """A row for each vertex and a column for each joint."""
        heights = piece.mesh.positions[:, 1]
        weights = np.zeros((len(heights), len(self.joints)))
        weights[:, self.joints.index(piece.chain[0])] = 1
        for name in piece.chain[1:]:
            share = np.clip((self.bones[name].place[1] - heights) / JOINT_SOFTNESS + 0.5, 0, 1).round(2)
            weights *= 1 - share[:, None]
            weights[:, self.joints.index(name)] = share
        return weights

    def clip(self, motion):
        poses = [motion.pose(t) for t in np.linspace(0, 1, int(motion.seconds * KEYS_PER_SECOND) + 1)]
        keys = {(name, "rotation"): [pose.get(name, REST) for pose in poses]
                for name in self.joints if name in poses[0] or not motion.partial}
        if not motion.partial:
            keys[self.root.name, "translation"] = [np.add(self.root.place, pose.get(SHIFT, REST)) for pose in poses]
        return Clip(motion.name, motion.seconds,
                    [Track(*target, values[:2] if np.allclose(values, values[0]) else values)
                     for target, values in keys.items()])


@dataclass
class Figure:
    """One skinned mesh, named Body, beside its skeleton. With no pieces it is only a carrier of motions."""
    name: str
    skeleton: Skeleton
    pieces: list = field(default_factory=list)
    motions: list = field(default_factory=list)

    @property
    def mesh(self):
        return join(piece.mesh for piece in self.pieces).shaded(height=0.4, depth=0.2)

    @property
    def weights(self):
        return np.vstack([self.skeleton.weights(piece) for piece in self.pieces])

    def posed(self, pose, **held):
        """The figure as a plain mesh, with the meshes in `held` on the sockets of those names."""
        mesh, frames = self.mesh, self.skeleton.frames(pose)
        positions, normals = np.zeros((2, *mesh.positions.shape))
        for name, weight in zip(self.skeleton.joints, self.weights.T):
            turn, place = frames[name]
            positions += weight[:, None] * ((mesh.positions - self.skeleton.bones[name].place) @ turn.T + place)
            normals += weight[:, None] * (mesh.normals @ turn.T)
        return join([replace(mesh, positions=positions, normals=normals)]
                    + [item.transformed(frames[socket][0]).at(*frames[socket][1]) for socket, item in held.items()])

    def save(self, group):
        glb = Glb()
        body = [Node("Body")] if self.pieces else []
        glb.add_root(Node(self.name, children=body + [self.skeleton.node(self.skeleton.root)]))
        if body:
            glb.document["nodes"][glb.node_indices["Body"]] |= {"mesh": self._add_mesh(glb), "skin": self._add_skin(glb)}
        for motion in self.motions:
            glb.add_clip(self.skeleton.clip(motion))
        glb.save(ASSETS / "models" / group / f"{self.name}.glb")

    def _add_mesh(self, glb):
        joints = np.argsort(-self.weights, axis=1, kind="stable")[:, :INFLUENCES]
        weights = np.take_along_axis(self.weights, joints, axis=1)
        return glb.add_mesh("Body", self.mesh, extra={"JOINTS_0": (joints * (weights > 0), "uint8"),
                                                      "WEIGHTS_0": (weights, "float32")})

    def _add_skin(self, glb):
        joints = self.skeleton.joints
        inverse_binds = np.tile(np.eye(4), (len(joints), 1, 1))
        inverse_binds[:, 3, :3] = [np.negative(self.skeleton.bones[name].place) for name in joints]
        return glb.add("skins", {"joints": [glb.node_indices[name] for name in joints],
                                 "inverseBindMatrices": glb.add_accessor(inverse_binds)})
