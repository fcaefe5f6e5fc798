"""Where the art goes."""
import os
from pathlib import Path

from .gltf import write_model
from .render import contact_sheet, icon

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def save_sheet(name, meshes, **view):
    """Draws a contact sheet, if `art/make --sheets` asked for them."""
    if folder := os.environ.get("ART_SHEETS"):
        contact_sheet(meshes, Path(folder) / f"{name}.png", **view)


def save_models(group, models, **view):
    for model in models:
        write_model(model, ASSETS / "models" / group / f"{model.name}.glb")
    save_sheet(group, {model.name: model.root.flattened() for model in models}, **view)


def save_texture(group, name, image):
    path = ASSETS / "textures" / group / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path)


def save_icons(group, meshes, **view):
    """Renders a {name: mesh} dictionary."""
    for name, mesh in meshes.items():
        save_texture(group, name, icon(mesh, **view))
