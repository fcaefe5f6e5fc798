"""The interface kit: panels, buttons and controls, one pixel to a layout unit, and their slice borders."""

import json

from lib.paint import *
from lib.flat import below, box, circle, ellipse, polygon

BUTTONS = dict(green=GREEN, orange=ORANGE, yellow=YELLOW, red=RED, blue=BLUE, purple=PURPLE, cream=rgb("fbe9c6"))
ACCENTS = dict(green=GREEN, orange=ORANGE, yellow=YELLOW, red=RED, blue=BLUE)
slices = {}


def keep(name, canvas, borders=None):
    """`borders` is one width for all sides, or left, bottom, right, top."""
    canvas.save(f"ui/{name}")
    if borders:
        slices[name] = [borders] * 4 if isinstance(borders, int) else list(borders)


def plate(size, radius, face, rim, rim_width, lip):
    """A rimmed slab that stands `lip` above its own shadow."""
    body = box(0, -lip / 2 - 3, size - 12, size - 14 - lip, radius)
    canvas = Canvas(size, size).fill(body.move(0, lip + 4), INK, alpha=0.28, blur=10)
    canvas.fill(body.move(0, lip), dark(rim, 0.45)).fill(body, rim)
    return canvas.fill(body.grow(-rim_width), face)


def well(width, height, radius, colour):
    """A recess, shaded along its upper edge."""
    body = box(0, 0, width - 4, height - 4, radius)
    return Canvas(width, height).fill(body, dark(colour, 0.3)).fill(body & body.move(0, 5), colour)


def button(canvas_width, width, radius, colour, pressed=False):
    lip, sunk = 12, 8 if pressed else 0
    base = box(0, 3, width - 16, 116, radius)
    face = base.move(0, sunk - lip)
    colour = dark(colour, 0.2) if pressed else colour
    canvas = Canvas(canvas_width, 144).fill(base.grow(2).move(0, 4), INK, alpha=0.25, blur=8)
    canvas.fill((base | face).grow(4), mix(dark(colour, 0.9), INK, 0.55)).fill(base, dark(colour, 0.55))
    canvas.fill(face, light(colour, 0.5)).fill(face & face.move(0, 4), light(colour, 0.14), dark(colour, 0.08))
    canvas.fill(face.grow(-9) - below(sunk - 14), WHITE, alpha=0.08 if pressed else 0.15)
    glint = ellipse(0, 0, 10, 5.5).turn(-38).move(radius * 0.42 - width / 2 + 17, radius * 0.42 - 60 + sunk)
    return canvas.fill(glint, WHITE, alpha=0.75)


def ribbon(colour):
    band = box(0, -10, 180, 112, 18)
    tails = polygon(70, -34, 120, -34, 106, 14, 120, 62, 70, 62).grow(3).mirrored()
    canvas = Canvas(256, 144).fill((band | tails).grow(4), mix(dark(colour, 0.9), INK, 0.55))
    canvas.fill(tails, dark(colour, 0.35)).fill(polygon(68, 40, 88, 40, 68, 65).mirrored(), dark(colour, 0.9))
    return canvas.solid(band, colour, 8).fill(band.grow(-8) - below(-48), WHITE, alpha=0.25)


def bubble(width, height, body):
    canvas = Canvas(width, height).fill(body.grow(5), INK).fill(body, rgb("e9e0d6"))
    return canvas.fill(body & body.move(0, -6), WHITE)


def knob(size, colour):
    body = circle(0, -2, size / 2 - 10)
    canvas = Canvas(size, size).fill(body.grow(2).move(0, 5), INK, alpha=0.3, blur=8).fill(body.grow(3), INK)
    return canvas.solid(body, WHITE, size / 16).solid(circle(0, -4, size * 0.23), colour, size / 28)


def panels():
    keep("panel", plate(224, 60, CREAM, rgb("f0a857"), 12, 12), (72, 88, 72, 72))
    keep("panel_plain", plate(192, 52, CREAM, WHITE, 6, 8), (64, 76, 64, 64))
    for name, face, rim in [
        ("card", WHITE, SAND),
        ("card_yellow", rgb("ffedb9"), YELLOW),
        ("card_green", rgb("e9f9d6"), GREEN),
        ("card_blue", rgb("dff3ff"), BLUE),
        ("card_disabled", rgb("e6e1db"), GREY),
    ]:
        keep(name, plate(128, 32, face, rim, 6, 6), (44, 54, 44, 44))
    keep("inset", well(96, 96, 32, SAND), 40)
    tab = box(0, 30, 116, 144, 34)
    keep("tab", Canvas(128, 96).fill(tab.grow(4), INK).fill(tab, WHITE), (44, 4, 44, 44))
    for name, colour in ACCENTS.items():
        keep(f"ribbon_{name}", ribbon(colour), (68, 0, 68, 0))
    pill = box(0, 0, 116, 84, 42)
    keep("pill", Canvas(128, 96).fill(pill.grow(4), INK).solid(pill, CREAM, 6), (50, 47, 50, 47))
    keep("pill_dark", Canvas(128, 96).fill(pill.grow(4), dark(INK, 0.4), alpha=0.62), (50, 47, 50, 47))
    stripe = box(0, -40, 64, 200, 32)
    awning = Canvas(128, 128).fill(box(0, -40, 200, 150), dark(RED))
    for x, colour in [(-64, CREAM), (0, RED), (64, CREAM)]:
        awning.solid(stripe.move(x, 0), colour, 8)
    keep("awning", awning)


def buttons():
    looks = {"disabled": (GREY, False)}
    for name, colour in BUTTONS.items():
        looks.update({name: (colour, False), f"{name}_pressed": (colour, True)})
    for name, (colour, pressed) in looks.items():
        keep(f"button_{name}", button(128, 128, 38, colour, pressed), (50, 52, 50, 62))
        keep(f"round_{name}", button(144, 132, 58, colour, pressed))


def controls():
    track = box(0, 0, 86, 46, 23)
    trough = Canvas(96, 56).fill(track.grow(4), INK).fill(track, rgb("70452f"))
    keep("bar_track", trough.fill(track & track.move(0, 5), rgb("8c5c40")), 27)
    for name, colour in ACCENTS.items():
        bar = Canvas(96, 44).solid(box(0, 0, 94, 42, 21), colour, 5)
        keep(f"bar_fill_{name}", bar.fill(box(0, -10, 68, 8, 4), WHITE, alpha=0.4), 21)
    keep("bar_long", Canvas(256, 24).solid(box(0, 0, 256, 24, 7), GREEN, 3))
    keep("pip_off", well(64, 36, 13, SAND), 16)
    pip = box(0, 0, 54, 26, 10)
    keep("pip_on", Canvas(64, 36).fill(pip.grow(3), dark(GREEN, 0.8)).solid(pip, GREEN, 4), 16)
    keep("slider_knob", knob(96, TEAL))
    switch = box(0, 0, 164, 84, 42)
    for name, colour, x in [("toggle_on", GREEN, 40), ("toggle_off", GREY, -40)]:
        canvas = Canvas(176, 96).fill(switch.grow(4), INK).fill(switch, dark(colour, 0.4))
        canvas.fill(switch & switch.move(0, 6), colour).fill(circle(x, 1, 37), dark(colour, 0.7))
        keep(name, canvas.solid(circle(x, 0, 34), WHITE, 5))
    field = box(0, 0, 84, 84, 26)
    canvas = Canvas(96, 96).fill(field.grow(4), WOOD).fill(field, SAND)
    keep("input_field", canvas.fill(field & field.move(0, 6), WHITE), 40)


def joystick():
    disc = circle(0, 0, 120)
    ring = Canvas(256, 256).fill(disc.grow(6), INK, alpha=0.2).fill(disc.stroke(8), WHITE, alpha=0.9)
    keep("joystick_ring", ring.fill(polygon(-11, -88, 0, -100, 11, -88).grow(3).around(4), WHITE, alpha=0.75))
    keep("joystick_knob", knob(144, TEAL))


def bubbles():
    keep("bubble", bubble(128, 128, box(0, 0, 114, 114, 38)), 48)
    tail = polygon(-24, -34, 24, -34, 0, 10).grow(5)
    canvas = Canvas(64, 48).fill(tail.grow(5) & below(-17), INK).fill(tail, rgb("e9e0d6"))
    keep("bubble_tail", canvas.fill(tail.move(0, -9), WHITE))
    keep("bubble_order", bubble(192, 224, circle(0, -16, 88) | polygon(-26, 60, 26, 60, 0, 99).grow(5)))
    keep("bubble_speech", bubble(192, 160, box(0, -15, 178, 116, 38) | polygon(-56, 30, -20, 30, -52, 68).grow(4)),
         (84, 78, 48, 48))


def tintables():
    keep("white", Canvas(8, 8).fill(box(0, 0, 16, 16), WHITE))
    keep("rounded", Canvas(96, 96).fill(box(0, 0, 94, 94, 32), WHITE), 36)
    keep("rounded_outline", Canvas(96, 96).fill(box(0, 0, 86, 86, 30).stroke(8), WHITE), 40)
    keep("circle", Canvas(128, 128).fill(circle(0, 0, 63), WHITE))
    keep("radial_ring", Canvas(192, 192).fill(circle(0, 0, 80).stroke(28), WHITE))
    keep("glow", Canvas(128, 128).fill(circle(0, 0, 32), WHITE, blur=62))
    rays = Canvas(256, 256).fill(polygon(0, 0, 140, -19, 140, 19).around(12) | circle(0, 0, 12), WHITE)
    keep("sunburst", rays.fade(circle(0, 0, 80), blur=94))


if __name__ == "__main__":
    for paint in (panels, buttons, controls, joystick, bubbles, tintables):
        paint()
    rows = ",\n".join(f'  "{name}": {json.dumps(borders)}' for name, borders in sorted(slices.items()))
    (TEXTURES / "ui" / "slices.json").write_text(f"{{\n{rows}\n}}\n")
