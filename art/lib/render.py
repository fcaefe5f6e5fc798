"""A small rasteriser for icons and contact sheets."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from .mesh import rotation_matrix, unit

GAME_YAW, GAME_PITCH = -32, 50
SUN = unit(np.array([-0.45, 0.75, 0.55]))
SKY_LIGHT, GROUND_LIGHT, SUN_LIGHT = np.array([(0.58, 0.6, 0.66), (0.46, 0.4, 0.38), (0.58, 0.54, 0.46)])
SUPERSAMPLING = 2


def _rasterise(points, triangles, values, size):
    """Interpolates per-vertex values over the front faces; returns them and the covered pixels."""
    depths = np.full((size, size), -np.inf)
    picture = np.zeros((size, size, values.shape[1]))
    for triangle in triangles:
        corners = points[triangle]
        (ax, ay), (bx, by), (cx, cy) = corners[:, :2]
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
        if area < 1e-9:
            continue
        (left, low), (right, high) = np.clip([corners[:, :2].min(0), corners[:, :2].max(0) + 1], 0, size).astype(int)
        x, y = np.arange(left, right)[None] + 0.5, np.arange(low, high)[:, None] + 0.5
        a = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area
        b = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area
        weights = np.stack([a, b, 1 - a - b], axis=-1)
        depth = weights @ corners[:, 2]
        window = np.s_[low:high, left:right]
        nearest = (weights >= -1e-9).all(axis=-1) & (depth > depths[window])
        depths[window][nearest] = depth[nearest]
        picture[window][nearest] = weights[nearest] @ values[triangle]
    return picture[::-1], np.isfinite(depths)[::-1]


def render(mesh, size=256, yaw=GAME_YAW, pitch=GAME_PITCH, margin=0.06, gloss=0.0):
    """The mesh fitted into a transparent square."""
    view = rotation_matrix(x=-pitch, y=yaw)
    points = mesh.positions @ view
    low, high = points.min(axis=0), points.max(axis=0)
    pixels = size * SUPERSAMPLING
    points = (points - (low + high) / 2) * pixels * (1 - 2 * margin) / (high - low)[:2].max() + pixels / 2
    picture, covered = _rasterise(points, mesh.triangles, np.hstack([mesh.colours, mesh.normals]), pixels)

    normals = unit(picture[covered, 3:])
    sun = rotation_matrix(y=yaw) @ SUN
    light = GROUND_LIGHT + (SKY_LIGHT - GROUND_LIGHT) * (normals[:, 1:2] + 1) / 2
    light += SUN_LIGHT * (normals @ sun).clip(0)[:, None]
    shine = gloss * (normals @ unit(sun + view[:, 2])).clip(0)[:, None] ** 40
    linear = (picture[covered, :3] * light + shine).clip(0, 1)
    rgba = np.zeros((pixels, pixels, 4))
    rgba[covered, :3] = np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
    rgba[covered, 3] = 1
    return Image.fromarray((rgba * 255).round().astype("uint8")).resize((size, size), Image.LANCZOS)


def icon(mesh, size=256, yaw=-20, pitch=25, outline=(89, 52, 31)):
    """A glossy render with an outline, which reads on any panel."""
    picture = render(mesh, size * 2, yaw, pitch, gloss=0.15)
    spread = picture.getchannel("A").filter(ImageFilter.GaussianBlur(size / 36))
    backing = Image.new("RGBA", picture.size, outline)
    backing.putalpha(spread.point(lambda alpha: min(255, max(0, alpha - 12) * 16)))
    return Image.alpha_composite(backing, picture).resize((size, size), Image.LANCZOS)


def contact_sheet(meshes, path, cell=300, columns=6, **view):
    """Draws a {name: mesh} dictionary, with triangle counts."""
    sheet = Image.new("RGB", (cell * min(columns, len(meshes)), cell * -(-len(meshes) // columns)), (176, 196, 178))
    for i, (name, mesh) in enumerate(meshes.items()):
        corner = cell * (i % columns), cell * (i // columns)
        picture = render(mesh, cell, **view)
        sheet.paste(picture, corner, picture)
        ImageDraw.Draw(sheet).text(corner, f" {name} {len(mesh.triangles)}", fill="black")
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path)
