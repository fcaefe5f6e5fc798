"""Coloured triangle meshes as values: every operation returns a new mesh, and `+` joins two."""
from dataclasses import dataclass, replace

import numpy as np


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation_matrix(x=0, y=0, z=0):
    """Degrees, applied about z, then x, then y."""
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians([x, y, z])), np.cos(np.radians([x, y, z]))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
            @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


@dataclass(frozen=True, eq=False)
class Mesh:
    positions: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    triangles: np.ndarray

    def __add__(self, other):
        return join([self, other])

    @property
    def bounds(self):
        return self.positions.min(axis=0), self.positions.max(axis=0)

    def at(self, x=0, y=0, z=0):
        return replace(self, positions=self.positions + (x, y, z))

    def transformed(self, matrix):
        mirrors = np.linalg.det(matrix) < 0
        return replace(self, positions=self.positions @ matrix.T, normals=unit(self.normals @ np.linalg.inv(matrix)),
                       triangles=self.triangles[:, ::-1] if mirrors else self.triangles)

    def turned(self, x=0, y=0, z=0):
        return self.transformed(rotation_matrix(x, y, z))

    def scaled(self, x, y=None, z=None):
        return self.transformed(np.diag([x, x, x] if y is None else [x, y, z]))

    def reversed(self):
        """The other side of every face."""
        return replace(self, normals=-self.normals, triangles=self.triangles[:, ::-1])

    def grounded(self):
        return self.at(y=-self.bounds[0][1])

    def paired(self):
        """This mesh and its mirror image across x = 0."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count, start=0):
        """Copies spread evenly about the y axis."""
        return join(self.turned(y=start + 360 * i / count) for i in range(count))

    def copies(self, places):
        return join(self.at(*place) for place in places)

    def painted(self, colour):
        return replace(self, colours=np.tile(colour, (len(self.positions), 1)))

    def faded(self, first, last, axis=1):
        """Painted with a gradient along an axis."""
        along = self.positions[:, axis, None]
        return replace(self, colours=first + (last - first) * (along - along.min()) / np.ptp(along))

    def warped(self, move):
        """Bent by `move`, a function of the position array; the normals follow."""
        step = 1e-4
        moved = move(self.positions)
        slopes = np.stack([(move(self.positions + offset) - moved) / step for offset in np.eye(3) * step], axis=2)
        return replace(self, positions=moved, normals=unit(np.einsum("ni,nij->nj", self.normals, np.linalg.pinv(slopes))))

    def where(self, keep):
        """Only the triangles for which `keep(x, y, z)` of the centre holds."""
        kept = self.triangles[keep(*self.positions[self.triangles].mean(axis=1).T)]
        used, triangles = np.unique(kept, return_inverse=True)
        return Mesh(self.positions[used], self.normals[used], self.colours[used], triangles.reshape(-1, 3))

    def faceted(self, amount=1.0):
        corners = self.triangles.ravel()
        a, b, c = self.positions[self.triangles].transpose(1, 0, 2)
        flat = np.repeat(unit(np.cross(b - a, c - a)), 3, axis=0)
        return Mesh(self.positions[corners], unit(flat * amount + self.normals[corners] * (1 - amount)),
                    self.colours[corners], np.arange(len(corners)).reshape(-1, 3))

    def shaded(self, height=0.6, depth=0.28):
        """With a soft, warm darkening baked in towards the ground and on undersides."""
        low = 1 - np.clip(self.positions[:, 1] / height, 0, 1)
        shade = depth * np.maximum(low * (1 - self.normals[:, 1].clip(0, 1)), -self.normals[:, 1])
        return replace(self, colours=self.colours * (1 - shade[:, None] * (0.85, 1.05, 1.0)))


def join(meshes):
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    return Mesh(np.concatenate([mesh.positions for mesh in meshes]),
                np.concatenate([mesh.normals for mesh in meshes]),
                np.concatenate([mesh.colours for mesh in meshes]),
                np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]))


def from_faces(positions, normals, faces, colour):
    """A mesh of convex faces, each wound to agree with its normals; slivers of no area are dropped."""
    positions, normals = np.array(positions, float), unit(np.array(normals, float))
    triangles = np.array([(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)])
    a, b, c = positions[triangles].transpose(1, 0, 2)
    facing = (np.cross(b - a, c - a) * normals[triangles].sum(axis=1)).sum(axis=1)
    triangles = np.where(facing[:, None] < 0, triangles[:, ::-1], triangles)[np.abs(facing) > 1e-10]
    return Mesh(positions, normals, np.tile(colour, (len(positions), 1)), triangles)
