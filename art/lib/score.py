"""Music written as text and played by FluidSynth.

A line of music has one word for each quaver: a note such as C5, F#4 or Bb4, several joined by +,
a - to hold the note before, or a . to rest. Bars may be parted by |.
"""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .sound import RATE

BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_QUAVER = 240
RING_OUT_QUAVERS = 12

# General MIDI programs; DRUMS stands for the percussion channel.
ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, ACCORDION = 4, 8, 9, 11, 12, 21
NYLON_GUITAR, JAZZ_GUITAR, UPRIGHT_BASS, PIZZICATO, HARP, TRUMPET, BRASS = 24, 26, 32, 45, 46, 56, 61
CLARINET, FLUTE, STEEL_DRUMS, DRUMS = 71, 73, 114, None
KICK, RIM, HI_HAT, HIGH_CONGA, LOW_CONGA, SHAKER = 36, 37, 42, 63, 64, 70


def key_of(name):
    """The MIDI key of a note name."""
    return 12 * (int(name[-1]) + 1) + "C.D.EF.G.A.B".index(name[0]) + name[1:].count("#") - name[1:].count("b")


def events(line):
    """Yields (start, length, word) for everything that sounds in a line, counted in quavers."""
    words = line.replace("|", " ").split()
    for start, word in enumerate(words):
        if word not in "-.":
            following = words[start + 1 :] + ["."]
            yield start, 1 + next(i for i, later in enumerate(following) if later != "-"), word


def _variable_length(number):
    groups = [number & 127]
    while number := number >> 7:
        groups.append(number & 127 | 128)
    return bytes(reversed(groups))


class Score:
    """`swing` delays every off-beat quaver by that share of a quaver."""

    def __init__(self, tempo, swing=0.0):
        self.tempo = tempo
        self._swing = swing
        self._messages = []
        self._channels = {DRUMS: 9}
        self._touch = np.random.default_rng(tempo)

    def _channel(self, instrument):
        if instrument not in self._channels:
            channel = self._channels[instrument] = len(self._channels) - 1
            pan, reverb = (64, 44, 64, 84, 76, 52)[channel], 15 if instrument == UPRIGHT_BASS else 55
            for message in [(0xC0 | channel, instrument), (0xB0 | channel, 10, pan), (0xB0 | channel, 91, reverb)]:
                self._messages.append((0, bytes(message)))
        return self._channels[instrument]

    def _tick(self, quavers):
        return round((quavers + self._swing * (1 - abs(quavers % 2 - 1))) * TICKS_PER_QUAVER)

    def note(self, instrument, key, start, length, velocity):
        channel = self._channel(instrument)
        velocity += int(self._touch.integers(-4, 5)) - (6 if start % 2 >= 1 else 0)
        self._messages.append((self._tick(start), bytes((0x90 | channel, key, velocity))))
        self._messages.append((self._tick(start + length) - 24, bytes((0x80 | channel, key, 0))))

    def play(self, instrument, line, velocity=90, start=0):
        for offset, length, word in events(line):
            for name in word.split("+"):
                self.note(instrument, key_of(name), start + offset, length, velocity)
        return self

    def _midi(self):
        track, now = b"\0\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big"), 0
        for tick, message in sorted(self._messages, key=lambda timed: timed[0]):
            track += _variable_length(tick - now) + message
            now = tick
        track += _variable_length(RING_OUT_QUAVERS * TICKS_PER_QUAVER) + b"\xb0\x7b\0" + b"\0\xff\x2f\0"
        return b"MThd" + struct.pack(">IHHH4sI", 6, 0, 1, 2 * TICKS_PER_QUAVER, b"MTrk", len(track)) + track

    def render(self):
        """The performance in stereo, from its first note until the last has died away."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self._midi())
            options = f"-niq -C0 -g0.5 -r{RATE} -Traw -Ofloat -o synth.dynamic-sample-loading=1".split()
            subprocess.run(["fluidsynth", *options, "-F", raw, BANK, midi], check=True, capture_output=True)
            sound = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
        return sound[np.argmax(np.abs(sound).max(1) > 1e-4) :]
