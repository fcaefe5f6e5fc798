"""The sound effects, mono, each at the loudness that it should have in the mix. Names ending in _loop loop."""

import numpy as np

from lib import score
from lib.score import Score
from lib.sound import *

LOOP = 2.0


def blip(seconds, *pitches):
    return tone(curve(seconds, *pitches), (1, 0.2, 0.05)) * decay(seconds)


def struck(pitch, seconds, partials):
    """A struck object; its (ratio, strength) partials die the sooner the higher they are."""
    def partial(ratio, strength):
        life = seconds / ratio**0.7
        return strength * np.sin(2 * np.pi * pitch * ratio * clock(life)) * decay(life)

    return together(*(partial(*each) for each in partials))


def bell(pitch, seconds):
    return struck(pitch, seconds, [(1, 1), (1.004, 0.3), (2, 0.25), (2.76, 0.18), (4.1, 0.05)])


def burst(seconds, low, high, seed=0):
    return noise(seconds, low, high, seed) * decay(seconds) * 0.35


def wood(pitch, seconds=0.11):
    return together(struck(pitch, seconds, [(1, 1), (2.3, 0.55), (3.9, 0.25)]), 0.5 * burst(0.025, 600, 3500))


def rush(seconds, low, high, seed=0):
    """Air that rises from a dull to a bright hiss as it passes."""
    rise = curve(seconds, 0, 1)
    bands = noise(seconds, low, low * 2.5, seed) * (1 - rise) + noise(seconds, high / 2, high, seed) * rise * 0.7
    return bands * swell(seconds) ** 2 * 0.3


def spaced(interval, sounds):
    return sequence(*((i * interval, sound) for i, sound in enumerate(sounds)))


def scattered(count, make, seed):
    """A loop of `make(size)` sounds at random moments, with sizes between 0 and 1."""
    moments = np.random.default_rng(seed).random((count, 2))
    return looped(sequence(*((when * LOOP, make(size)) for when, size in moments)), LOOP)


def bubbling(count, pitch, seed):
    return scattered(count, lambda size: blip(0.08, pitch * (1 + size), pitch * (2 + size * 2)) * (1 - size / 2), seed)


def crackle(count, seed):
    return scattered(count, lambda size: burst(0.012, 1200, 5000, int(size * 99)) * size, seed)


def motor(pitch, drift=0.02):
    """Whole-numbered pitches finish their last cycle as the loop ends."""
    return tone(pitch * wobble(LOOP, 2, drift), (0.5, 0.45, 0.35, 0.2, 0.16, 0.08, 0.06))


def jingle(tempo, *parts):
    music = Score(tempo)
    for part in parts:
        music.play(*part)
    sound = music.render().mean(1)[: 4 * RATE]
    return sound / np.abs(sound).max() * np.linspace(1, 0, len(sound))


def step(n):
    return together(blip(0.08, 240 + n * 22, 130), burst(0.06, 400, 1500 + n * 200, n))


def roll(n):
    return together(rush(0.45, 220 + n * 40, 1700, n) * wobble(0.45, 34, 0.35), 0.25 * wood(420 + n * 50, 0.05))


def moo(seconds, pitch):
    mouth = curve(seconds, 230, 300, 620, 680, 600, 430, 260)
    throat = pitch * curve(seconds, 0.8, 0.95, 1.12, 1.15, 1.1, 1.02, 0.78) * wobble(seconds, 23, 0.012)
    return voice(throat, [(mouth, 110, 1), (mouth * 1.5 + 100, 130, 0.5), (2300, 250, 0.05)]) * swell(seconds) ** 0.6


def cluck(seconds, *pitches):
    throat = curve(seconds, *pitches) * wobble(seconds, 70, 0.04)
    return voice(throat, [(curve(seconds, 700, 1150, 950), 200, 1), (2300, 350, 0.5)]) * swell(seconds) ** 0.7


def hen(clucks, pitch):
    short = 0.7 * cluck(0.07, pitch, pitch * 1.15, pitch * 0.8)
    return spaced(0.18, [short] * clucks + [cluck(0.32, pitch, pitch * 1.9, pitch * 1.85, pitch * 1.6)])


def oink(pitch):
    snout = [(curve(0.2, 450, 750, 450), 130, 1), (curve(0.2, 900, 1300, 2100), 220, 0.9)]
    throat = voice(curve(0.2, pitch, pitch * 1.7, pitch * 0.9), snout)
    return (throat + 0.1 * noise(0.2, 500, 2000)) * wobble(0.2, 42, 0.7) * swell(0.2) ** 0.6


def syllable(seconds, vowel, *pitches):
    return voice(curve(seconds, *pitches), [(vowel, 120, 1), (vowel * 2.3, 200, 0.4)]) * swell(seconds) ** 0.6


def punch(n):
    return together(blip(0.16, 260 + n % 3 * 50, 70), 1.3 * burst(0.09, 300, 2600, n))


def beep():
    return sum(tone(curve(0.14, pitch, pitch), (1, 0.6, 0.4, 0.2)) for pitch in (415, 523)) * swell(0.14) ** 0.3


def hero():
    yield from ((f"step_{n}", step(n), -28) for n in range(1, 5))
    yield from ((f"skate_{n}", roll(n), -27) for n in range(1, 4))
    yield "jetpack_loop", noise(LOOP, 120, 800) * wobble(LOOP, 22, 0.3) + 0.25 * noise(LOOP, 1200, 3000, 1), -26
    yield "pick", blip(0.12, 420, 900, 1150), -20
    yield "hand_over", together(blip(0.13, 760, 440, 360), 0.3 * wood(520, 0.05)), -20
    yield "equip", spaced(0.12, [rush(0.16, 500, 3500), blip(0.16, 520, 1250)]), -19


def money():
    yield "coin", spaced(0.035, [0.7 * bell(1568, 0.1), bell(2093, 0.35)]), -21


def machines():
    yield "juicer_loop", 0.5 * motor(150, 0.04) + 0.1 * noise(LOOP, 600, 2400) + 0.6 * bubbling(26, 330, 1), -26
    yield "oven_loop", 0.3 * noise(LOOP, 100, 450) * wobble(LOOP, 1, 0.2) + 0.15 * motor(100) + crackle(22, 2), -27
    yield "blender_loop", motor(220, 0.03) * wobble(LOOP, 12, 0.2) + 0.25 * noise(LOOP, 500, 2500), -28
    yield "coffee_loop", 0.08 * noise(LOOP, 2000, 5000) * wobble(LOOP, 0.5, 0.6) + bubbling(30, 230, 3), -26
    yield "frying_loop", 0.12 * noise(LOOP, 2000, 6000) + crackle(160, 4), -28
    yield "fryer_loop", 0.08 * noise(LOOP, 1500, 5000) + crackle(70, 5) + 0.3 * bubbling(60, 420, 6), -27
    yield "mixer_loop", 0.4 * motor(125) + 0.25 * noise(LOOP, 900, 3000) * wobble(LOOP, 6, 0.9), -28
    pops = scattered(20, lambda size: together(blip(0.04, 500 + size * 600, 300), burst(0.02, 900, 4000)), 7)
    yield "popcorn_loop", pops + 0.04 * motor(110), -25
    yield "done", bell(1568, 0.9), -20


def animals():
    yield from ((f"cow_{n}", moo(*call), -20) for n, call in enumerate([(1.3, 128), (0.9, 150)], 1))
    yield from ((f"hen_{n}", hen(*call), -22) for n, call in enumerate([(3, 400), (2, 450)], 1))
    yield "pig_1", spaced(0.25, [oink(150), oink(175)]), -20
    yield "pig_2", oink(200), -20


def cafe():
    yield "van_horn", spaced(0.2, [beep(), beep()]), -20
    yield "plate", together(struck(1480, 0.2, [(1, 1), (1.62, 0.6), (2.9, 0.3)]), wood(330, 0.06)), -23
    lid = struck(310, 0.3, [(1, 1), (1.53, 0.7), (2.41, 0.5), (3.7, 0.3)])
    yield "trash", sequence((0, burst(0.14, 800, 4000)), (0.05, blip(0.16, 520, 170)), (0.2, 0.6 * lid)), -21
    blows = [(when, punch(n)) for n, when in enumerate((0.1, 0.32, 0.47, 0.8, 0.98, 1.3, 1.44, 1.7))]
    swings = spaced(0.58, [rush(0.2, 400, 2500)] * 3)
    yield "fight", sequence(*blows, (0, swings), (1.75, blip(0.5, 300, 700, 500, 800, 600, 850))), -18
    growl = syllable(0.38, 520, 175, 150, 105) * wobble(0.38, 28, 0.45)
    yield "grumble", spaced(0.17, [syllable(0.16, 480, 150, 170), syllable(0.13, 380, 160, 140), growl]), -21
    yield "happy", spaced(0.16, [syllable(0.13, 420, 300, 330), syllable(0.26, 650, 380, 500, 440)]), -23
    yield "bubble", blip(0.09, 600, 1400), -25


def interface():
    yield "button", together(blip(0.08, 620, 880, 900), 0.25 * wood(900, 0.03)), -21
    yield "denied", spaced(0.13, [blip(0.16, 330, 320), blip(0.28, 247, 233)]), -20


def jingles():
    rise, climb = "C5 E5 G5 C6+E6 - - -", "G4 C5 E5 C5 E5 G5 E5 G5 C6+G5 - - -"
    chime = jingle(400, (score.MARIMBA, rise, 110), (score.CELESTA, rise))
    yield "unlock", together(0.7 * burst(0.3, 250, 1600), chime), -15
    yield "upgrade", jingle(600, (score.HARP, climb, 100), (score.CELESTA, climb)), -16
    call = "C5 E5 G5 - E5 . F5 A5 G5 - B4 D5 C5+E5+G5 - - - - -"
    chords = "C3+G3+E4 - - - . . F3+A3+F4 - G3+B3+D4 - - . C3+G3+E4 - - - - -"
    yield "fanfare", jingle(220, (score.TRUMPET, call), (score.BRASS, chords, 78), (score.GLOCKENSPIEL, call, 66)), -14


if __name__ == "__main__":
    for group in (hero, money, machines, animals, cafe, interface, jingles):
        for name, sound, decibels in group():
            save(f"{group.__name__}/{name}", sound if name.endswith("_loop") else trimmed(sound), decibels)
