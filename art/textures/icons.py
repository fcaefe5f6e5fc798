"""The icons. Each is a list of (shape, colour) layers, back to front, within about 44 units of the origin."""

from lib.paint import *
from lib.flat import *

SIZE = 128
LARGE = {"hand": 192, "pointer": 192, "star": 192, "star_empty": 192, "gift": 192, "lock": 192}


def placed(layers, x=0, y=0, scale=1.0, turn=0):
    return [(shape.scale(scale).turn(turn).move(x, y), colour) for shape, colour in layers]


def crossed_out(layers):
    return layers + [(line(15, -33, -33, 33, 33), INK), (line(8, -33, -33, 33, 33), RED)]


def face(colour, *features):
    return [(circle(0, 0, 40), colour), (union(features), INK)]


def bust(shirt, *headwear):
    eyes = ellipse(8, -4, 2.6, 3.6).mirrored()
    return [(ellipse(0, 40, 32, 26) - below(40), shirt), (circle(0, -7, 24), SKIN),
            (eyes | arc(0, 1, 8, 40, 140, 2.6), INK), *headwear]


ARROW = polygon(2, -29, 35, 0, 2, 29).grow(5) | box(-14, 0, 52, 28, 7)
CHEVRON = line(18, -12, -30, 16, 0, -12, 30)
CHECK = line(19, -30, 2, -10, 23, 30, -24)
CROSS = line(19, -26, -26, 26, 26).mirrored()
PLUS = line(20, -29, 0, 29, 0).around(4)
PLAY = polygon(-20, -29, 29, 0, -20, 29).grow(8)
STAR = star(38, 20).grow(6).move(0, 2)
BOLT = polygon(12, -39, -24, 6, -3, 6, -11, 38, 25, -9, 4, -9).grow(3)
SHIELD = (circle(-20, -12, 55) & circle(20, -12, 55) & below(-30)) | polygon(-30, -29, 0, -38, 30, -29).grow(3)
FLAG = box(0, 0, 86, 62, 11)
EYES = ellipse(14, -7, 4.5, 7).mirrored()
COIN = [(circle(0, 0, 40), YELLOW), (circle(0, -1, 29), ORANGE), (STAR.scale(0.5).move(0, -1), light(YELLOW))]
NOTES = [(ellipse(-22, 26, 14, 12) | ellipse(20, 19, 14, 12) | line(9, -12.5, 24, -12.5, -28, 29.5, -35, 29.5, 17)
          | line(15, -9, -24, 26, -30), WHITE)]
SPEAKER = [(polygon(-36, -10, -22, -10, -2, -28, -2, 28, -22, 10, -36, 10).grow(5)
            | arc(2, 0, 18, -42, 42, 8) | arc(2, 0, 35, -46, 46, 8), WHITE)]
SIGNAL = [(circle(0, 28, 9) | arc(0, 30, 27, -132, -48, 12) | arc(0, 30, 51, -134, -46, 12), WHITE)]
TRAY = [(circle(0, -26, 7), YELLOW), (circle(0, 14, 36) - below(17), SKY), (arc(0, 14, 26, -160, -115, 5), WHITE),
        (box(0, 23, 88, 12, 6), YELLOW)]
TRUCK = [(polygon(10, -12, 28, -12, 39, 4, 39, 20, 10, 20).grow(4), RED), (box(-16, -3, 54, 54, 7), CREAM),
         (polygon(19, -8, 27, -8, 34, 3, 19, 3).grow(1), SKY), (circle(-16, -6, 12), ORANGE),
         (circle(23, 26, 12).mirrored(), INK), (circle(23, 26, 6).mirrored(), WHITE)]
CUP = box(-4, -14, 60, 84, 26) & below(-12)
UPGRADE = [(ARROW.turn(-90), GREEN)]


def united_kingdom():
    saltire, cross = line(1, -43, -31, 43, 31).mirrored(), line(1, -50, 0, 50, 0).around(4)
    return [(FLAG, rgb("3559b8")), (FLAG & saltire.grow(6), WHITE), (FLAG & saltire.grow(2), RED),
            (FLAG & cross.grow(10), WHITE), (FLAG & cross.grow(5.5), RED)]


CONTROLS = {
    "settings": [((circle(0, 0, 31) | box(0, 0, 19, 84, 6).around(8)) - circle(0, 0, 14), WHITE)],
    "home": [((polygon(-36, -2, 0, -35, 36, -2).grow(5) | box(0, 15, 58, 46, 7)) - box(0, 32, 20, 42, 9), WHITE)],
    "back": [(ARROW.turn(180), WHITE)],
    "next": [(ARROW, WHITE)],
    "left": [(CHEVRON.turn(180), WHITE)],
    "right": [(CHEVRON, WHITE)],
    "close": [(CROSS, WHITE)],
    "cancel": [(circle(0, 0, 41), RED), (CROSS.scale(0.6), WHITE)],
    "check": [(CHECK, WHITE)],
    "check_green": [(CHECK, GREEN)],
    "complete": [(circle(0, 0, 41), GREEN), (CHECK.scale(0.66), WHITE)],
    "play": [(PLAY, WHITE)],
    "plus": [(PLUS, WHITE)],
    "minus": [(line(20, -29, 0, 29, 0), WHITE)],
    "retry": [(arc(0, 2, 29, 25, 305, 15) | polygon(35, -33, 35, -6, 8, -9).grow(4), WHITE)],
    "levels": [(box(20, 20, 34, 34, 9).around(4), WHITE)],
    "exit": [(line(10, 2, -35, -33, -35, -33, 35, 2, 35) | ARROW.scale(0.68).move(14, 0), WHITE)],
    "info": [(circle(0, 0, 41), BLUE), (circle(0, -20, 7) | line(12, 0, -1, 0, 22), WHITE)],
    "question": [(arc(0, -16, 19, -180, 70, 14) | line(14, 6, 2, 1, 9) | circle(0, 33, 9), WHITE)],
    "warning": [(polygon(0, -31, 35, 29, -35, 29).grow(8), YELLOW), (line(9, 0, -15, 0, 8) | circle(0, 23, 5), INK)],
    "music": NOTES,
    "music_off": crossed_out(NOTES),
    "sound": SPEAKER,
    "sound_off": crossed_out(SPEAKER),
    "vibration": [(box(0, 0, 42, 78, 10) | line(6, 33, -20, 40, -10, 33, 0, 40, 10, 33, 20).mirrored(), WHITE),
                  (box(0, -4, 28, 52, 4), BLUE)],
    "language": [(circle(0, 0, 41), BLUE), (circle(0, 0, 38).stroke(6) | ellipse(0, 0, 17, 38).stroke(5)
                 | line(5, -35, -13, 35, -13).around(2), WHITE)],
    "flag_en": united_kingdom(),
    "flag_ru": [(FLAG, WHITE), (FLAG & below(-10), rgb("3567d6")), (FLAG & below(10), RED)],
    "cloud": [(cloud(), WHITE), (ARROW.scale(0.42).turn(-90).move(2, 2), BLUE)],
    "network": SIGNAL,
    "no_network": crossed_out(SIGNAL),
    "video": [(box(0, 0, 84, 66, 14), WHITE), (union(box(x, 24, 9, 6, 2) for x in (-24, -8, 8, 24)).around(2), INK),
              (PLAY.scale(0.42), RED)],
    "user": [(circle(0, -19, 20) | (ellipse(0, 38, 35, 31) - below(38)), WHITE)],
    "document": [(box(0, 0, 62, 80, 9), WHITE), (union(line(6, -17, y, 17, y) for y in (-21, -7, 7, 21)), BLUE)],
    "bug": [(union(line(3, 20, y, 38, y * 1.5) for y in (-8, 7, 20)).mirrored() | line(3, 7, -28, 16, -40).mirrored(), INK),
            (circle(0, -18, 16), SLATE), (circle(0, 9, 30), RED),
            (line(3, 0, -20, 0, 38) | (circle(13, -2, 5) | circle(15, 18, 6)).mirrored(), INK)],
    "games": [(line(32, 20, -10, 28, 14).mirrored() | box(0, -5, 48, 42), PURPLE),
              (PLUS.scale(0.32).move(-20, -5), WHITE), (circle(15, -1, 6), YELLOW), (circle(27, -10, 6), GREEN)],
    "hand": placed([(line(18, -8, -35, -8, 6) | box(7, 15, 50, 42, 17) | line(16, -29, 6, -12, 24)
                     | line(14, 7, -7, 7, 5) | line(14, 20, -4, 20, 6) | line(12, 29, 1, 27, 14), WHITE),
                    (line(2.2, 1, -7, 1, 3) | line(2.2, 14, -6, 14, 4), INK), (box(7, 37, 42, 12, 5), BLUE)],
                   y=-1, scale=0.95, turn=-22),
    "pointer": [(ARROW, YELLOW)],
    "arrow_down": [(ARROW.turn(90), YELLOW)],
}

PROGRESS = {
    "money": COIN,
    "lock": [(box(0, -10, 38, 54, 19).stroke(11), SKY), (box(0, 15, 68, 50, 12), YELLOW),
             (circle(0, 10, 7) | line(6, 0, 12, 0, 25), INK)],
    "star": [(STAR, YELLOW), (line(5, -5, -15, -1, -25), WHITE)],
    "star_empty": [(STAR, GREY)],
    "upgrade": UPGRADE,
    "speed": [(BOLT, YELLOW)],
    "clock": [(box(0, -36, 22, 10, 4), RED), (circle(0, 5, 37), RED), (circle(0, 4, 28), WHITE),
              (line(6, 0, -14, 0, 4, 13, 12), INK)],
    "crown": [(polygon(-29, 24, -36, -16, -16, 2, 0, -26, 16, 2, 36, -16, 29, 24).grow(3)
               | circle(36, -19, 7).mirrored() | circle(0, -29, 8), YELLOW), (box(0, 27, 66, 13, 5), ORANGE),
              (circle(0, 7, 7), RED)],
    "trophy": [(circle(28, -18, 12).stroke(6).mirrored() | box(0, 18, 12, 26), ORANGE),
               (box(0, -30, 54, 84, 26) & below(-38), YELLOW), (box(0, 33, 46, 14, 5), WOOD),
               (STAR.scale(0.33).move(0, -16), WHITE)],
    "gift": [(ellipse(0, 0, 15, 8).stroke(7).turn(-28).move(15, -28).mirrored(), YELLOW),
             (box(0, 16, 64, 48, 7), dark(RED, 0.15)), (box(0, -9, 78, 20, 6), RED), (box(0, 10, 16, 60, 2), YELLOW)],
    "gate": [(box(0, 12, 74, 104, 37) - below(40), WOOD), (box(0, 14, 50, 84, 25) - below(40), SKY),
             (ARROW.scale(0.52).turn(-90).move(0, 11), GREEN)],
    "finish": [(polygon(-24, -34, 36, -15, -24, 6).grow(4), RED), (line(9, -28, -37, -28, 37), CREAM)],
    "shield": [(SHIELD, WHITE), (SHIELD.grow(-6), BLUE), (STAR.scale(0.42).move(0, -3), YELLOW)],
    "heart": [(heart(), RED), (arc(-18, -12, 14, -170, -100, 5), WHITE)],
    "angry": face(RED, EYES.move(0, 4), line(6, 25, -20, 7, -11).mirrored(), arc(0, 33, 19, -135, -45, 6)),
    "happy": face(YELLOW, EYES, arc(0, 3, 20, 30, 150, 6)),
    "sad": face(BLUE, EYES, arc(0, 33, 19, -135, -45, 6)),
}

CAFE = {
    "tray": TRAY,
    "truck": TRUCK,
    "shop": [(box(0, 15, 68, 48, 6), CREAM), (box(-15, 24, 19, 30, 4), WOOD), (box(15, 18, 22, 18, 4), BLUE),
             *((box(x * 16.5, -18, 17, 40, 8), WHITE if x % 2 else RED) for x in range(-2, 3)),
             (box(0, -33, 84, 11, 5), RED)],
    "hat": [(box(0, -6, 50, 58, 10), PURPLE), (box(0, 11, 50, 14), YELLOW), (box(0, 24, 86, 15, 7), PURPLE)],
    "chef": [(circle(21, -11, 19).mirrored() | circle(0, -19, 21) | box(0, 12, 50, 34), WHITE),
             (box(0, 30, 54, 16, 5), RED)],
    "shirt": [(polygon(-14, -30, 14, -30, 39, -14, 30, 1, 21, -4, 21, 33, -21, 33, -21, -4, -30, 1, -39, -14).grow(4)
               - circle(0, -36, 13), PINK), (STAR.scale(0.3).move(0, 4), WHITE)],
    "skate": [(box(-15, -12, 36, 54, 8) | box(0, 2, 68, 30, 14), PINK), (box(0, 17, 72, 9, 4), WHITE),
              (line(4, -8, -25, 1, -25) | line(4, -8, -15, 1, -15), WHITE), (circle(20, 31, 11).mirrored(), YELLOW),
              (circle(20, 30, 3).mirrored(), INK)],
    "jetpack": [(drop(9, 22).turn(180).move(20, 22).mirrored(), YELLOW), (box(0, -8, 30, 30, 4), SLATE),
                (box(20, -12, 28, 56, 13).mirrored(), RED), (box(20, -10, 28, 10).mirrored(), WHITE),
                (box(20, 15, 22, 9, 3).mirrored(), SLATE)],
    "paw": [(circle(0, 13, 17) | line(26, -13, 24, 13, 24)
             | (ellipse(13, -24, 10.5, 14) | ellipse(32, -3, 9.5, 12)).mirrored(), ORANGE)],
    "brush": placed([(line(13, 0, -44, 0, 0), WOOD), (box(0, 24, 42, 34, 6), CREAM), (box(0, 34, 42, 18, 6), TEAL),
                     (box(0, 2, 44, 16, 5), SLATE)], x=2, y=-3, scale=0.92, turn=40),
    "pencil": placed([(polygon(-11, 24, 11, 24, 0, 47).grow(2), SKIN), (polygon(-4, 39, 4, 39, 0, 47).grow(1), INK),
                      (box(0, -35, 26, 24, 8), PINK), (box(0, -2, 26, 54), YELLOW), (box(0, -28, 26, 8), WHITE)],
                     turn=45),
    "trash": [(box(0, -31, 20, 14, 5).stroke(5), TEAL), (polygon(-25, -14, 25, -14, 20, 35, -20, 35).grow(5), TEAL),
              (box(0, -22, 72, 13, 6), light(TEAL)), (line(5, 14, -4, 12, 27).mirrored() | line(5, 0, -4, 0, 27), INK)],
    "cashier": [(box(14, -18, 9, 20), SLATE), (box(14, -29, 42, 21, 6), WHITE), (box(14, -30, 30, 10, 3), GREEN),
                (polygon(-27, -8, 27, -8, 34, 20, -34, 20).grow(4), TEAL), (box(0, 29, 82, 20, 6), CREAM),
                (union(box(x, y, 11, 8, 3) for x in (-16, 0, 16) for y in (-1, 11)), WHITE), (circle(0, 28, 4), INK)],
    "table": [(box(0, 12, 11, 40) | box(0, 33, 42, 10, 5), WOOD), (box(0, -4, 84, 18, 8), RED),
              (box(0, -25, 20, 24, 5), ORANGE), (line(4, 3, -36, 9, -43), WHITE)],
    "chair": [(line(10, -22, -36, -22, 36) | line(10, 22, 8, 22, 36), WOOD), (box(2, 5, 58, 15, 7), RED),
              (box(-17, -22, 15, 34, 7), RED)],
    "cup": [(circle(27, 3, 12).stroke(8) | CUP, WHITE), (heart().scale(0.3).move(-4, 7), RED),
            (box(-3, 33, 76, 10, 5), TEAL), (union(line(5, x, -22, x + 4, -30, x, -39) for x in (-16, 4)), CREAM)],
    "pot": [(line(9, -39, 3, 39, 3), SLATE), (box(0, 13, 64, 48, 12), RED), (circle(0, -27, 7), SLATE),
            (ellipse(0, -9, 35, 15) - below(-7), SKY)],
    "sprout": [(line(7, 0, 26, 0, -6) | ellipse(0, 0, 21, 12).turn(-35).move(19, -20).mirrored(), GREEN),
               (ellipse(0, 38, 34, 20) - below(38), WOOD)],
    "basket": [(circle(0, -6, 27).stroke(6) - below(0), WOOD), (circle(-11, -6, 13), ORANGE), (circle(12, -6, 13), RED),
               (polygon(-32, 3, 32, 3, 24, 32, -24, 32).grow(5), WOOD), (box(0, 2, 82, 12, 6), SAND)],
    "crate": [(box(0, 0, 74, 70, 8), WOOD), (box(0, -18, 18, 34, 2), CREAM), (box(18, 20, 20, 12, 3), WHITE)],
    "hammer": placed([(line(13, 0, -20, 0, 40), WOOD), (box(0, -24, 58, 28, 8), SLATE)], x=-3, y=2, turn=38),
    "hero": bust(RED, (circle(14, -30, 11).mirrored() | circle(0, -32, 12) | box(0, -23, 42, 12, 4), WHITE)),
    "waiter": bust(SLATE, (circle(0, -9, 26) - ellipse(2, 0, 25, 20) - below(-5), WOOD),
                   (polygon(0, 25, 12, 19, 12, 31).grow(2).mirrored(), RED)),
    "helper": bust(GREEN, ((circle(0, -19, 21) - below(-18)) | box(0, -19, 72, 9, 4), YELLOW)),
    "guard": bust(BLUE, (ellipse(0, -28, 29, 12), BLUE), (box(0, -18, 48, 7, 3), INK), (circle(0, -30, 5), YELLOW)),
    "upgrade_props": placed(CONTROLS["settings"], -6, -6, 0.85) + [(ARROW.grow(6).turn(-90).scale(0.55).move(22, 19), INK)]
    + placed(UPGRADE, 22, 19, 0.55),
}

if __name__ == "__main__":
    for name, layers in {**CONTROLS, **PROGRESS, **CAFE}.items():
        size = LARGE.get(name, SIZE)
        Canvas(size, size, size / 100).sticker(placed(layers, y=-1)).save(f"icons/{name}")
