"""The background tunes.

Each is verse, bridge, verse and closes on its home chord with a breath, so it can follow itself or any other.
"""

from dataclasses import dataclass

from lib.score import *
from lib.sound import looped, save

LOUDNESS = -19
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
STRUM = 0.035


@dataclass
class Section:
    lead: tuple  # instrument, velocity
    chords: str
    melody: str


@dataclass
class Tune:
    """The patterns are one bar long. In the bass, 1, 3 and 5 are the chord's root, third and fifth."""

    tempo: int
    verse: Section
    bridge: Section
    doubling: tuple  # instrument and velocity that join the last verse
    backing: tuple  # instrument, velocity, pattern
    bass: str
    drums: list  # of key, velocity, pattern
    swing: float = 0.0


def chord_keys(symbol):
    """The chord's keys, root first, in no particular octave."""
    split = 2 if symbol[1:2] in ("#", "b") else 1
    return [key_of(symbol[:split] + "0") + step for step in CHORD_KINDS[symbol[split:]]]


def in_octave(key, lowest):
    return key_of(lowest) + (key - key_of(lowest)) % 12


def accompany(score, tune, symbol, start, closing):
    keys = chord_keys(symbol)
    instrument, velocity, pattern = tune.backing
    for offset, length, _ in events("x - -" if closing else pattern):
        for string, key in enumerate(sorted(in_octave(key, "G3") for key in keys)):
            score.note(instrument, key, start + offset + string * STRUM, length - string * STRUM, velocity)
    for offset, length, degree in events("1 - -" if closing else tune.bass):
        score.note(UPRIGHT_BASS, in_octave(keys[int(degree) // 2], "A1"), start + offset, length, 72)
    for key, velocity, pattern in tune.drums:
        for offset, _, _ in events(pattern):
            if not closing or offset < 3:
                score.note(DRUMS, key, start + offset, 1, velocity)


def perform(tune):
    score, bar, start = Score(tune.tempo, tune.swing), len(tune.bass.split()), 0
    for section, last in [(tune.verse, False), (tune.bridge, False), (tune.verse, True)]:
        chords = section.chords.split()
        assert [len(words.split()) for words in section.melody.split("|")] == [bar] * len(chords), section.melody
        for instrument, velocity in [section.lead, tune.doubling] if last else [section.lead]:
            score.play(instrument, section.melody, velocity, start)
        for number, symbol in enumerate(chords, 1):
            accompany(score, tune, symbol, start, closing=last and number == len(chords))
            start += bar
    return looped(score.render(), start * 30 / tune.tempo)


TUNES = {
    "sunny_side": Tune(
        tempo=116,
        swing=0.26,
        verse=Section((MARIMBA, 96), "C Am F G C Am G7 C", """
            E5 G5 . E5 C5 - D5 E5 | A4 - C5 E5 - - . . | F5 A5 . F5 C5 - D5 F5 | D5 - B4 G4 - - . . |
            E5 G5 . E5 C5 - E5 G5 | A5 - G5 E5 - C5 . . | D5 E5 F5 D5 B4 G4 A4 B4 | C5 - - . . . . ."""),
        bridge=Section((FLUTE, 78), "F G Em Am Dm7 C D7 G7", """
            A5 - - G5 F5 - C5 - | D5 - - E5 D5 - . . | G5 - - E5 B4 - D5 - | C5 - - D5 E5 - . . |
            F5 - A5 - F5 E5 D5 - | E5 - G5 - E5 D5 C5 - | D5 - F#5 - A5 - F#5 - | G5 - - - . F5 D5 ."""),
        doubling=(CELESTA, 62),
        backing=(NYLON_GUITAR, 52, "x - x x . x x ."),
        bass="1 - - . 5 - - .",
        drums=[(KICK, 52, "x . . . x . . ."), (RIM, 54, ". . x . . . x ."), (SHAKER, 40, "x x x x x x x x")],
    ),
    "terrace_bossa": Tune(
        tempo=124,
        verse=Section((VIBRAPHONE, 118), "Fmaj7 Dm7 Gm7 C7 Am7 D7 C7 Fmaj7", """
            A4 - C5 E5 - - C5 - | D5 - - A4 - - . . | Bb4 - D5 F5 - - D5 - | E5 - - G4 - - . . |
            C5 - E5 G5 - - E5 - | F#5 - - D5 - C5 A4 - | Bb4 - D5 C5 - G4 A4 G4 | A4 - - . . . . ."""),
        bridge=Section((ELECTRIC_PIANO, 88), "Bbmaj7 Bbm Am7 Dm7 G7 G7 Gm7 C7", """
            . D5 F5 A5 - - F5 - | F5 - - Db5 - - . . | . C5 E5 G5 - - E5 - | F5 - - D5 - - . . |
            . B4 D5 F5 - E5 D5 - | E5 - D5 B4 - - . . | D5 - F5 D5 - Bb4 A4 Bb4 | C5 - - - - - . ."""),
        doubling=(FLUTE, 54),
        backing=(NYLON_GUITAR, 52, "x - . x - . x -"),
        bass="1 - - 5 5 - - 1",
        drums=[(KICK, 46, "x . . x x . . x"), (RIM, 50, "x . . x . . x ."), (SHAKER, 42, "x x x x x x x x")],
    ),
    "market_waltz": Tune(
        tempo=150,
        verse=Section((CLARINET, 80), "G G Am D7 Am D7 G D7 G G7 C Am G D7 D7 G", """
            B4 - D5 - G5 - | F#5 G5 D5 - B4 - | C5 - E5 - A5 - | F#5 - - - . . |
            E5 - C5 - A4 - | F#4 A4 D5 - C5 - | B4 - - C5 D5 - | A4 - - - . . |
            B4 - D5 - G5 - | A5 G5 F5 - D5 - | E5 - G5 - E5 - | C5 - - - . . |
            B4 D5 G5 - D5 - | C5 - A4 - F#4 - | A4 - C5 B4 A4 - | G4 - - . . ."""),
        bridge=Section((ACCORDION, 108), "C C G G Am Em A7 D7", """
            E5 . E5 F#5 G5 . | E5 . C5 . . . | D5 . D5 E5 D5 . | B4 . G4 . . . |
            C5 . C5 D5 E5 . | G5 . E5 . B4 . | C#5 . E5 . G5 . | F#5 E5 D5 . C5 ."""),
        doubling=(CELESTA, 66),
        backing=(PIZZICATO, 44, ". . x . x ."),
        bass="1 - - . . .",
        drums=[(KICK, 42, "x . . . . ."), (HI_HAT, 40, ". . x . x .")],
    ),
    "juice_calypso": Tune(
        tempo=120,
        verse=Section((STEEL_DRUMS, 112), "D G A7 D D G A7 D", """
            F#5 . F#5 A5 . F#5 D5 . | E5 . D5 B4 - . . . | E5 . E5 G5 . E5 C#5 . | D5 . F#5 A4 - . . . |
            F#5 . F#5 A5 . F#5 A5 . | B5 . G5 D5 - . E5 F#5 | G5 . E5 C#5 . A4 C#5 E5 | D5 - - . . . . ."""),
        bridge=Section((MARIMBA, 96), "G D Em A Bm G E7 A7", """
            . B4 D5 G5 - D5 B4 D5 | A4 - - F#5 - - . . | . G4 B4 E5 - B4 G4 B4 | C#5 - - E5 - - . . |
            . D5 F#5 B5 - F#5 D5 F#5 | G5 - - D5 - B4 D5 . | E5 . G#5 B5 . G#5 E5 . | A5 . G5 E5 . C#5 A4 ."""),
        doubling=(MARIMBA, 74),
        backing=(JAZZ_GUITAR, 68, ". x . x . x x ."),
        bass="1 - . 3 - . 5 .",
        drums=[(KICK, 52, "x . . . x . . ."), (HIGH_CONGA, 46, ". . . x . . . x"), (LOW_CONGA, 48, ". . . . . . x ."),
               (SHAKER, 42, "x x x x x x x x")],
    ),
}

if __name__ == "__main__":
    for name, tune in TUNES.items():
        save(f"music/{name}", perform(tune), LOUDNESS, quality=3)
