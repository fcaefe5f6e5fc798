"""The levels screen's pictures: each cafe fully built and busy, drawn by the game's own renderer.

Needs a built cafe-driver.
"""
import itertools
import json
import math
import subprocess
import sys
import tempfile
from pathlib import Path

from _objects import components, model, place
from _space import AHEAD, CAMERA_PITCH, CAMERA_YAW, turned
from levels import describe_all
from lib.output import ASSETS, save_texture
from PIL import Image

SHOT_SIZE, PICTURE_SIZE = (1320, 600), (528, 240)
SEAT_HEIGHT = 0.42
SEATS = {"table_2": (0.9, (90, 270)), "table_4": (1.08, (90, 270, 180))}


def figure(name, clip, x, z, yaw, y=0):
    controller = {
        "type": "AnimatorController",
        "Clips": "models/characters/clips.glb",
        "Layers": [{"States": [{"Name": "Pose", "Clip": clip}]}],
    }
    return model(f"characters/{name}", x, z, yaw, y) | components(Animator={"Controller": controller})


def bare_model(prop):
    """Without its pads and counters, and with every upgrade's piece."""
    kind = prop.kind.template.split("/")[-1].removesuffix("_giant")
    folder = {"Kitchen": "machines", "Farm": "farm"}.get(prop.kind.holder, "cafe")
    shown = model(f"{folder}/{kind.replace('register', 'cash_register')}", prop.x, prop.z)
    if kind in SEATS:
        shown["overrides"] = {"Cloth": components(MeshRenderer={"Material": "config/materials/tablecloth"})}
    elif kind.endswith("_plot"):
        shown["overrides"] = {
            f"Spot{spot}": {"children": [{"template": f"models/products/{kind.removesuffix('_plot')}.glb"}]}
            for spot in range(1, 13)
        }
    elif kind.endswith("_pen"):
        shown["overrides"] = {
            f"Animal{spot}": {"children": [{"template": f"models/animals/{kind.removesuffix('_pen')}.glb"}]}
            for spot in (1, 2)
        }
    return shown


def people(level):
    clients = itertools.cycle(f"client_{number}" for number in range(1, 9))
    for table in level.held_by("Tables"):
        reach, yaws = SEATS[table.kind.template.split("/")[-1]]
        for yaw in yaws:
            x, z = turned(0, -reach, yaw)
            yield figure(next(clients), "sit", table.x + x, table.z + z, yaw, SEAT_HEIGHT)
    for machine in level.held_by("Kitchen"):
        yield figure("cook", "cook", machine.x - 0.9, machine.z + 1, 180)
    yield figure("hero", "wave", *level.staff, 210)


def sign(placed):
    letters = [
        {"template": f"models/letters/{letter}.glb", "position": [x, 0, 0], "scale": 0.05}
        | components(MeshRenderer={"Tint": "#ff8a3d"})
        for letter, x in zip("cafe", (-1.15, -0.35, 0.45, 1.15))
    ]
    return {
        "template": "models/cafe/sign_board.glb",
        "rotation": [0, 180, 0],
        "overrides": {"Text": {"children": letters}},
    } | placed


def camera(level):
    x, z, distance = level.lot.centre[0], level.lot.north - 6, 42 + level.number * 1.4
    back = distance * math.cos(CAMERA_PITCH)
    return (
        place(x - AHEAD[0] * back, z - AHEAD[1] * back, y=distance * math.sin(CAMERA_PITCH))
        | {"rotation": [math.degrees(CAMERA_PITCH), math.degrees(CAMERA_YAW), 0]}
        | components(Camera={"FieldOfView": 35})
    )


def picture(level, driver, folder):
    (scene,) = json.loads((ASSETS / f"scenes/Normal/Level_{level.number}.json").read_text())["objects"]
    scenery = [child for child in scene["children"] if "template" not in child and child["name"] != "Figures"]
    objects = [
        camera(level),
        *scenery,
        *map(bare_model, level.props),
        *people(level),
        sign(scene["overrides"]["Sign"]),
        model("cafe/door", level.door, 0, 0),
    ]
    (folder / "scenes").mkdir(exist_ok=True)
    (folder / "scenes/Preview.json").write_text(json.dumps({"objects": objects}))
    shot = folder / f"{level.number}.png"
    subprocess.run(
        [
            driver,
            "--data-dir",
            folder / "data",
            "--assets",
            folder,
            "--scene",
            "Preview",
            "--render",
            "--size",
            "%dx%d" % SHOT_SIZE,
        ],
        input=f"wait 0.4\nshot {shot}\n",
        text=True,
        stdout=subprocess.DEVNULL,
        check=True,
    )
    return Image.open(shot).convert("RGB").resize(PICTURE_SIZE, Image.LANCZOS)


drivers = sorted(ASSETS.parent.glob("build/*/bin/cafe-driver"), key=lambda path: path.stat().st_mtime)
if not drivers:
    sys.exit("Build the game first: the previews are drawn by cafe-driver.")
with tempfile.TemporaryDirectory() as temporary:
    for described in describe_all():
        save_texture("levels", f"level_{described.number}", picture(described, drivers[-1], Path(temporary)))
