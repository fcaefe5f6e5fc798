"""Paints shapes into the PNG files under assets/textures. Colours here are sRGB, 0 to 1."""

from pathlib import Path

import numpy as np
from PIL import Image

from . import palette

TEXTURES = Path(__file__).resolve().parents[2] / "assets" / "textures"


def rgb(code):
    return np.array(list(bytes.fromhex(code.lstrip("#"))), np.float32) / 255


def shown(colour):
    """A palette colour as a picture stores it."""
    return np.where(colour <= 0.0031308, colour * 12.92, 1.055 * colour ** (1 / 2.4) - 0.055)


WHITE = np.ones(3)
INK = shown(palette.COCOA)
RED = shown(palette.RED)
ORANGE = shown(palette.ORANGE)
TEAL = shown(palette.TEAL)
PURPLE = shown(palette.PURPLE)
PINK = shown(palette.PINK)
WOOD = shown(palette.WOOD)
SLATE = shown(palette.SLATE)
GREY = shown(palette.STONE)
SKIN = shown(palette.SKIN_LIGHT)
SKY = shown(palette.ICE)
# Flat art gets no sunlight, so these are brighter than their namesakes on the models.
CREAM, SAND, YELLOW, GREEN, BLUE = map(rgb, ("fff6e2", "f3dcb2", "ffcb33", "6cc83e", "43aaf2"))


def mix(a, b, share):
    return a + (b - a) * share


def light(colour, share=0.3):
    return mix(colour, rgb("fffdf0"), share)


def dark(colour, share=0.3):
    """Darkens towards a warmer, richer tone; plain multiplying looks muddy."""
    return mix(colour, colour**2 * rgb("a08c96"), share)


def save(name, pixels):
    path = TEXTURES / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8)).save(path, optimize=True)


class Canvas:
    """A picture with the origin at its centre and `zoom` pixels to a unit."""

    def __init__(self, width, height, zoom=1.0):
        self.zoom = zoom
        self.x = ((np.arange(width, dtype=np.float32) + 0.5 - width / 2) / zoom)[None, :]
        self.y = ((np.arange(height, dtype=np.float32) + 0.5 - height / 2) / zoom)[:, None]
        self._premultiplied = np.zeros((height, width, 4), np.float32)

    def _cover(self, shape, blur):
        ramp = np.clip(0.5 - shape.distance(self.x, self.y) / max(blur, 1.5 / self.zoom), 0, 1)
        return ramp * ramp * (3 - 2 * ramp)

    def fill(self, shape, colour, bottom=None, alpha=1.0, blur=0.0):
        """Paints over what is there; `bottom` makes the colour a gradient down the shape."""
        cover = self._cover(shape, blur)
        rows, columns = np.flatnonzero(cover.any(1)), np.flatnonzero(cover.any(0))
        if not rows.size:
            return self
        window = np.s_[rows[0] : rows[-1] + 1, columns[0] : columns[-1] + 1]
        cover = cover[window][..., None] * alpha
        down = np.linspace(0, 1, len(cover))[:, None, None]
        paint = mix(np.append(colour, 1), np.append(colour if bottom is None else bottom, 1), down)
        self._premultiplied[window] = mix(self._premultiplied[window], paint, cover)
        return self

    def fade(self, shape, blur):
        """Keeps only what lies inside a soft-edged shape."""
        self._premultiplied *= self._cover(shape, blur)[..., None]
        return self

    def solid(self, shape, colour, bevel=3.0):
        """Paints a shape as a soft toy: lit from above, with a shaded lower lip."""
        self.fill(shape, dark(colour, 0.3))
        return self.fill(shape & shape.move(0, -bevel), light(colour, 0.25), colour)

    def sticker(self, layers, outline=4.0):
        """Paints (shape, colour) layers, back to front, inside one ink outline."""
        for shape, _ in layers:
            self.fill(shape.grow(outline) | shape.grow(outline).move(0, outline / 2), INK)
        for shape, colour in layers:
            if colour is INK:
                self.fill(shape, INK)
            else:
                self.solid(shape, colour, outline * 0.65)
        return self

    def save(self, name):
        alpha = self._premultiplied[..., 3:]
        if alpha.min() > 0.999:
            return save(name, self._premultiplied[..., :3])
        # Clear pixels take their neighbours' colour, or filtering would draw a dark fringe.
        spread = self._premultiplied
        for axis in (0, 1) * 4:
            near = np.roll(spread, 1, axis) + np.roll(spread, -1, axis)
            spread = np.where(spread[..., 3:] > 1e-6, spread, near)
        average = self._premultiplied.sum((0, 1))
        spread = np.where(spread[..., 3:] > 1e-6, spread, average)
        return save(name, np.dstack([spread[..., :3] / spread[..., 3:], alpha]))
