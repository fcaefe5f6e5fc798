"""The cast. Each has an outline and a main colour of their own, to be told apart at a glance."""
from dataclasses import replace

from lib.palette import *
from lib.shapes import *

from . import hats
from .body import *
from .head import *


def plain_head(skin, hairline, colour, mouth=None, flare=0.0):
    return skull(skin) + face(skin, darker(colour, 0.45), mouth) + hair(hairline, colour, flare)


def under(hat, head):
    """The head in a closed hat, less the hair that it hides."""
    from_socket = head.at(*-HAT_SEAT).turned(x=-HAT_TILT)
    return worn(from_socket.where(lambda x, y, z: y < 0.1) + hat)


def hero():
    skin = SKIN_LIGHT
    strand = lock([(0.07, 0.15, 0), (0.03, 0.02, 0), (-0.06, -0.09, 0)], 0.085, BROWN).scaled(1, 1, 0.4)
    fringe = join(strand.at(z=0.335).turned(x=-pitch, y=yaw) for pitch, yaw in ((36, 30), (38, 4), (35, -22)))
    head = plain_head(skin, SWEPT, BROWN, grin()) + fringe
    torso = shirt(WHITE, NAVY) + apron(RED, CREAM) + collar(GOLD)
    return person("hero", head, torso, (WHITE, skin, skin), (NAVY, NAVY), RED)


def waiter():
    skin = SKIN_TAN
    quiff = lock([(0.1, 0.24, 0.12), (-0.02, 0.32, 0.23), (-0.22, 0.36, 0.24)], 0.115, CHARCOAL)
    head = plain_head(skin, SHORT, CHARCOAL, grin()) + quiff
    torso = shirt(WINE, INK) + shirt_front(WHITE) + on_chest(bow_tie(INK), 0.83)
    return person("waiter", head, torso, (WHITE, WHITE, WHITE), (INK, INK), INK)


def slow_waiter():
    skin = SKIN_LIGHT
    side_hair = puff(0.13, WHITE).scaled(0.8, 1, 1.2).at(0.32, 0.06, -0.1).paired()
    back_hair = puff(0.15, WHITE).scaled(1.9, 0.9, 0.8).at(0, 0, -0.26)
    head = (skull(skin, hairless=True) + sleepy_eyes(skin) + brows(WHITE, -14, 0.04) + cheeks(skin) + moustache(WHITE)
            + side_hair + back_hair)
    torso = shirt(PINE, CHARCOAL) + shirt_front(WHITE) + on_chest(bow_tie(RED), 0.83)
    return person("slow_waiter", head, torso, (WHITE, WHITE, WHITE), (CHARCOAL, CHARCOAL), COCOA)


def helper():
    skin = SKIN_TAN
    ponytail = lock([(0, 0, -0.3), (0, -0.08, -0.46), (0, -0.34, -0.47)], 0.11, COCOA)
    head = under(hats.cap(LEAF, YELLOW), plain_head(skin, PARTED, COCOA, grin())) + ponytail
    return person("helper", head, shirt(YELLOW, LEAF) + apron(LEAF, LIME), (YELLOW, skin, WHITE), (LEAF, LEAF), BROWN)


def guard():
    skin = SKIN_DARK
    head = under(hats.peaked_cap(), skull(skin) + shades(INK) + smile(INK) + hair(SHORT, INK))
    badge = on_chest(polygon(star(0.055, 0.028), GOLD), 0.75, 0.11)
    belt = garment([(0.238, 0.49), (0.238, 0.56)], INK) + on_chest(panel(0.08, 0.07, GOLD), 0.525)
    torso = (shirt(BLUE, NAVY) + necktie(INK) + badge + belt).scaled(1.12, 1, 1.12)
    return person("guard", head, torso, (BLUE, BLUE, skin), (NAVY, NAVY), INK)


def troublemaker():
    skin = mix(SKIN_LIGHT, CORAL, 0.2)
    crest = join(cone(0.115, 0.3, RED, 5).faded(WINE, RED).at(y=0.26).turned(x=tilt) for tilt in (35, 8, -19, -46, -73))
    head = skull(skin, hairless=True) + eyes(size=0.85) + brows(INK, 26, 0.04) + scowl() + crest
    bolt = polygon([(0.03, 0.08), (-0.045, -0.01), (-0.005, -0.015), (-0.03, -0.09), (0.045, 0.015), (0.008, 0.02)], YELLOW)
    studs = cone(0.035, 0.09, SILVER, 4).turned(z=-50).copies([(0.2, 0.87, 0.05), (0.2, 0.87, -0.05)]).paired()
    torso = shirt(INK, PURPLE) + bib([(0.07, 0.53), (0.085, 0.72), (0.1, 0.86)], PURPLE) + on_chest(bolt, 0.7) + studs
    return person("troublemaker", head, torso, (INK, skin, skin), (PURPLE, PURPLE), INK)


def vip():
    skin = SKIN_TAN
    head = skull(skin) + shades(GOLD) + grin() + hair(SHORT, CREAM)
    cape = garment([(0.36, 0.24), (0.3, 0.6), (0.22, 0.88)], PURPLE).where(lambda x, y, z: z < -0.02)
    lining = cape.scaled(-0.98, 1, 0.98)
    lining = replace(lining, triangles=lining.triangles[:, ::-1], normals=-lining.normals).painted(WINE)
    torso = shirt(GOLD, PURPLE) + cape + lining + collar(WHITE, 1.35) + on_chest(disc(0.05, RED, 6), 0.74)
    return person("vip", head, torso, (GOLD, GOLD, WHITE), (PURPLE, PURPLE), GOLD)


def cook():
    skin = SKIN_LIGHT
    head = under(hats.chef_hat(), plain_head(skin, SHORT, COCOA)) + moustache(COCOA)
    buttons = join(on_chest(disc(0.02, CHARCOAL, 4), y, 0.06) for y in (0.6, 0.7)).paired()
    torso = (shirt(WHITE, SLATE) + buttons + collar(RED)).scaled(1.12, 1, 1.15)
    return person("cook", head, torso, (WHITE, WHITE, skin), (SLATE, SLATE), INK)


def farmer():
    skin = SKIN_TAN
    head = under(hats.straw_hat(), plain_head(skin, SHORT, CRUST)) + moustache(CRUST)
    return person("farmer", head, shirt(CORAL, BLUE) + apron(BLUE, NAVY), (CORAL, skin, skin), (BLUE, PINE), PINE)


def girl_with_pigtails(name):
    skin = SKIN_LIGHT
    pigtail = lock([(0.3, 0.18, -0.08), (0.48, 0.07, -0.1), (0.52, -0.24, -0.08)], 0.115, GOLD)
    ribbon = ball(0.07, RED, 5, 3).at(0.35, 0.2, -0.05)
    head = plain_head(skin, PARTED, GOLD, grin()) + (pigtail + ribbon).paired()
    return person(name, head, dress(PINK, WHITE), (PINK, skin, skin), (skin, WHITE), RED)


def boy_in_cap(name):
    skin = SKIN_TAN
    head = under(hats.cap(BLUE, WHITE).turned(y=150), plain_head(skin, SWEPT, COCOA, grin()))
    return person(name, head, shirt(ORANGE, NAVY, WHITE), (ORANGE, skin, skin), (NAVY, skin), BLUE)


def granny(name):
    skin = SKIN_LIGHT
    head = plain_head(skin, PARTED, SILVER) + glasses(PURPLE) + ball(0.16, SILVER, 8, 5).at(0, 0.38, -0.14)
    return person(name, head, dress(LILAC, PURPLE) + collar(WHITE, 1.15), (LILAC, LILAC, skin), (STONE, STONE), PURPLE)


def office_worker(name):
    skin = SKIN_DARK
    head = plain_head(skin, SHORT, INK, grin()) + glasses(GOLD)
    torso = shirt(SKY, SLATE) + necktie(RED) + collar(WHITE)
    return person(name, head, torso, (SKY, SKY, skin), (SLATE, SLATE), COCOA)


def girl_with_puffs(name):
    skin = SKIN_DARK
    head = plain_head(skin, PARTED, COCOA, grin()) + ball(0.18, COCOA, 8, 5).at(0.29, 0.3, -0.06).paired()
    return person(name, head, dress(YELLOW, ORANGE), (YELLOW, skin, skin), (skin, skin), TEAL)


def painter(name):
    skin = SKIN_LIGHT
    head = under(hats.beret(), plain_head(skin, BOB, CHARCOAL, flare=0.45))
    return person(name, head, shirt(WHITE, CHARCOAL, NAVY) + collar(RED), (WHITE, NAVY, skin), (CHARCOAL, CHARCOAL), RED)


def student(name):
    skin = SKIN_TAN
    head = under(hats.beanie(), plain_head(skin, SWEPT, BROWN))
    backpack = box(0.3, 0.32, 0.16, CORAL, 0.06, bottom=True).at(0, 0.52, -0.24)
    return person(name, head, shirt(LIME, BROWN) + backpack, (LIME, LIME, skin), (BROWN, BROWN), WHITE)


def redhead(name):
    skin, colour = SKIN_LIGHT, mix(ORANGE, BRICK, 0.6)
    flower = extrude(star(0.11, 0.065), 0.02, WHITE) + disc(0.04, GOLD, 6).at(z=0.015)
    head = plain_head(skin, BOB, colour, grin(), flare=0.7) + flower.at(z=0.385).turned(x=-40, y=45)
    return person(name, head, dress(TEAL, MINT), (TEAL, skin, skin), (skin, skin), WHITE)


CLIENTS = [girl_with_pigtails, boy_in_cap, granny, office_worker, girl_with_puffs, painter, student, redhead]
NAMED = [hero, waiter, slow_waiter, helper, guard, troublemaker, vip, cook, farmer]


def everyone():
    return [make() for make in NAMED] + [make(f"client_{i}") for i, make in enumerate(CLIENTS, 1)]
