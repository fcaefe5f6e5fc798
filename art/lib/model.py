"""A model is a tree of named nodes, with clips that move them."""
from dataclasses import dataclass, field

import numpy as np

from .mesh import Mesh, join, rotation_matrix


@dataclass
class Node:
    """With no mesh it marks a place.

    `morph` is a name and a mesh of the same vertices in another shape. A node with `uvs`, one for each vertex,
    is given its picture by the scene.
    """
    name: str
    mesh: Mesh = None
    position: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0)
    scale: float = 1
    children: list = field(default_factory=list)
    morph: tuple = None
    uvs: np.ndarray = None

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def flattened(self):
        """Everything under this node as one mesh in its parent's space, or None."""
        parts = [mesh for mesh in [self.mesh] + [child.flattened() for child in self.children] if mesh]
        return join(parts).transformed(rotation_matrix(*self.rotation) * self.scale).at(*self.position) if parts else None


@dataclass
class Track:
    """Evenly spaced values of a node's "translation", "rotation" (degrees), "scale" or "weights"."""
    node: str
    path: str
    values: list


@dataclass
class Clip:
    name: str
    seconds: float
    tracks: list


@dataclass
class Model:
    name: str
    mesh: Mesh = None
    children: list = field(default_factory=list)
    clips: list = field(default_factory=list)

    @property
    def root(self):
        return Node(self.name, self.mesh, children=self.children)


def sampled(node, path, value_at, keys=24):
    """A track from a function of the clip's progress, 0 to 1."""
    return Track(node, path, [value_at(t) for t in np.linspace(0, 1, keys + 1)])


def spots(name, places):
    """Empty nodes Name1, Name2 and so on."""
    return [Node(f"{name}{i}", position=tuple(place)) for i, place in enumerate(places, 1)]
