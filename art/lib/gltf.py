"""Writes models as binary glTF."""
import json
import struct

import numpy as np

VERTICES, INDICES = 34962, 34963
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def quaternion(x=0, y=0, z=0):
    """The (x, y, z, w) form of `rotation_matrix`."""
    halves = np.radians([x, y, z]) / 2
    (sx, sy, sz), (cx, cy, cz) = np.sin(halves), np.cos(halves)
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def _numbers(values):
    return [round(float(value), 7) + 0.0 for value in values]


class Glb:
    """A file being put together. `document` is its JSON."""

    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.node_indices = {}
        self._data = bytearray()

    def add(self, kind, item):
        self.document.setdefault(kind, []).append(item)
        return len(self.document[kind]) - 1

    def add_accessor(self, values, dtype="float32", target=None):
        values = (np.round(values, 6) + 0).astype(dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self._data), "byteLength": values.nbytes}
        self._data += values.tobytes() + bytes(-values.nbytes % 4)
        return self.add("accessors", {
            "bufferView": self.add("bufferViews", view | ({"target": target} if target else {})),
            "componentType": COMPONENT_TYPES[dtype], "type": ELEMENT_TYPES[values.shape[1]], "count": len(values),
            "min": values.min(axis=0).tolist(), "max": values.max(axis=0).tolist()})

    def add_mesh(self, name, mesh, morph=None, extra=None):
        """Equal vertices are welded. `extra` maps more attribute names to (values, dtype)."""
        streams = {"POSITION": (mesh.positions, "float32"), "NORMAL": (mesh.normals, "float32"),
                   "COLOR_0": (mesh.colours.clip(0, 1), "float32")} | (extra or {})
        rows = np.hstack([values for values, _ in streams.values()]).round(5) + 0.0
        _, kept, welded = np.unique(rows[mesh.triangles.ravel()], axis=0, return_index=True, return_inverse=True)
        kept = mesh.triangles.ravel()[kept]
        self.document["materials"] = [
            {"name": "Palette", "pbrMetallicRoughness": {"metallicFactor": 0, "roughnessFactor": 0.8}}]
        primitive = {"material": 0, "indices": self.add_accessor(welded.ravel(), "uint16", INDICES), "attributes": {
            key: self.add_accessor(values[kept], dtype, VERTICES) for key, (values, dtype) in streams.items()}}
        entry = {"name": name, "primitives": [primitive]}
        if morph:
            target_name, target = morph
            primitive["targets"] = [{
                "POSITION": self.add_accessor((target.positions - mesh.positions)[kept], target=VERTICES),
                "NORMAL": self.add_accessor((target.normals - mesh.normals)[kept], target=VERTICES)}]
            entry |= {"weights": [0], "extras": {"targetNames": [target_name]}}
        return self.add("meshes", entry)

    def add_node(self, node):
        entry = {"name": node.name}
        index = self.node_indices[node.name] = self.add("nodes", entry)
        if any(node.position):
            entry["translation"] = _numbers(node.position)
        if any(node.rotation):
            entry["rotation"] = _numbers(quaternion(*node.rotation))
        if node.scale != 1:
            entry["scale"] = _numbers([node.scale] * 3)
        if node.mesh:
            extra = None if node.uvs is None else {"TEXCOORD_0": (node.uvs, "float32")}
            entry["mesh"] = self.add_mesh(node.name, node.mesh, node.morph, extra)
        if node.children:
            entry["children"] = [self.add_node(child) for child in node.children]
        return index

    def add_root(self, node):
        self.document["scenes"][0]["nodes"].append(self.add_node(node))

    def add_clip(self, clip):
        samplers, channels = [], []
        for track in clip.tracks:
            values = track.values
            if track.path == "rotation":
                values = [quaternion(*angles) for angles in values]
            elif track.path == "scale":
                values = [np.broadcast_to(value, 3) for value in values]
            channels.append({"sampler": len(samplers),
                             "target": {"node": self.node_indices[track.node], "path": track.path}})
            samplers.append({"input": self.add_accessor(np.linspace(0, clip.seconds, len(values))),
                             "output": self.add_accessor(np.array(values, float))})
        self.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels})

    def save(self, path):
        text = json.dumps(self.document | {"buffers": [{"byteLength": len(self._data)}]}, separators=(",", ":"))
        text = text.encode() + b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data), b"BIN") + self._data
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def write_model(model, path):
    glb = Glb()
    glb.add_root(model.root)
    for clip in model.clips:
        glb.add_clip(clip)
    glb.save(path)
