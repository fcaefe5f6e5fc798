"""Scene objects as dictionaries, and the way they are written to a file."""
import json
import struct
from functools import cache

from lib.output import ASSETS

LINE_WIDTH = 160


def place(x, z, yaw=0, y=0):
    return {"position": [x, y, z]} | ({"rotation": [0, yaw % 360, 0]} if yaw % 360 else {})


def model(name, x, z, yaw=180, y=0, scale=1):
    """Models face north, so the usual yaw turns them to the camera."""
    return {"template": f"models/{name}.glb"} | place(x, z, yaw, y) | ({} if scale == 1 else {"scale": scale})


def group(name, children):
    return {"name": name, "children": list(children)}


def components(**fields):
    return {"components": fields}


def surface(rect, material, y):
    material = material if "/" in material else f"config/materials/ground#{material}"
    return place(*rect.centre, y=y) | components(
        BoxRenderer={"Size": [rect.width, 0, rect.depth], "Material": material}
    )


def solid(rect, height, y=0, **more):
    """A box that stands on `y`."""
    return place(*rect.centre, y=y + height / 2) | components(
        BoxCollider={"Size": [rect.width, height, rect.depth]}, **more
    )


@cache
def size_of(name):
    """A model's width, height and depth."""
    data = (ASSETS / "models" / f"{name}.glb").read_bytes()
    document = json.loads(data[20 : 20 + struct.unpack_from("<I", data, 12)[0]])
    boxes = [document["accessors"][mesh["primitives"][0]["attributes"]["POSITION"]] for mesh in document["meshes"]]
    return [max(box["max"][axis] for box in boxes) - min(box["min"][axis] for box in boxes) for axis in range(3)]


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    if isinstance(value, float):
        value = round(value, 3 if abs(value) < 0.1 else 2)
        return int(value) if value == int(value) else value
    return value


def _text(value, indent="", key=""):
    line = json.dumps(value)
    if len(indent + key + line) <= LINE_WIDTH or not isinstance(value, (dict, list)):
        return indent + key + line
    if isinstance(value, dict):
        brackets, lines = "{}", [_text(item, indent + "  ", f'"{name}": ') for name, item in value.items()]
    else:
        brackets, lines = "[]", [_text(item, indent + "  ") for item in value]
    return f"{indent}{key}{brackets[0]}\n" + ",\n".join(lines) + f"\n{indent}{brackets[1]}"


def save_json(name, document):
    path = ASSETS / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(_text(_rounded(document)) + "\n")
