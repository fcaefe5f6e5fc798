"""Sound synthesis and the Ogg files under assets/audio. A sound is an array of samples at RATE."""

import subprocess
from pathlib import Path

import numpy as np

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
RATE = 44100
HIGHEST_PEAK = 0.8


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.002):
    """A struck thing's envelope: all but gone after `seconds`."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-5 * time / seconds) * (1 - time / seconds) ** 0.5


def swell(seconds):
    return np.sin(np.pi * clock(seconds) / seconds)


def wobble(seconds, hertz, depth):
    return 1 + depth * np.sin(2 * np.pi * hertz * clock(seconds))


def tone(pitch, harmonics=(1,)):
    """`pitch` holds a frequency for every sample; `harmonics` are the strengths of its multiples."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(phase * n) for n, strength in enumerate(harmonics, 1))


def noise(seconds, low, high, seed=0):
    """Band-limited noise of unit power. It is filtered in a circle, so it loops."""
    count = len(clock(seconds))
    hertz = np.fft.rfftfreq(count, 1 / RATE) + 1e-3
    gain = 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6))
    band = np.fft.irfft(np.fft.rfft(np.random.default_rng(seed).normal(size=count)) * gain, count)
    return band / band.std()


def voice(pitch, formants):
    """A throat: harmonics of `pitch` shaped by (centre, width, strength) resonances, whose centres may move."""
    def strength(n):
        return sum(gain / (1 + ((pitch * n - centre) / width) ** 2) for centre, width, gain in formants) / n**0.6

    sound = tone(pitch, [strength(n) for n in range(1, int(5000 / pitch.max()))])
    return sound / np.abs(sound).max()


def sequence(*events):
    """Mixes (start time, sound) pairs."""
    starts = [round(time * RATE) for time, _ in events]
    mix = np.zeros(max(start + len(sound) for start, (_, sound) in zip(starts, events)))
    for start, (_, sound) in zip(starts, events):
        mix[start : start + len(sound)] += sound
    return mix


def together(*sounds):
    return sequence(*((0, sound) for sound in sounds))


def looped(sound, seconds):
    """Folds whatever rings on past `seconds` back onto the beginning."""
    count = round(seconds * RATE)
    loop = np.zeros((count, *sound.shape[1:]))
    for start in range(0, len(sound), count):
        piece = sound[start : start + count]
        loop[: len(piece)] += piece
    return loop


def trimmed(sound):
    """Drops the inaudible tail and eases both ends to zero."""
    sound = sound[: np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 0.004)[-1] + 1]
    index = np.arange(len(sound))
    return sound * np.minimum(index / 30, 1) * np.minimum(index[::-1] / 300, 1)


def loudness(sound):
    """The level, in decibels, of the loudest tenth of a second."""
    power = (sound**2).reshape(len(sound), -1).mean(1)
    window = RATE // 10
    energy = np.cumsum(np.pad(power, window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def save(name, sound, decibels, quality=4):
    """Writes the sound at that loudness, or as near as its peak allows, and checks what a decoder gets back."""
    sound = sound * min(10 ** ((decibels - loudness(sound)) / 20), HIGHEST_PEAK / np.abs(sound).max())
    path = AUDIO / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    encode = ["oggenc", "-Q", "-r", f"-C{sound.ndim}", f"-R{RATE}", f"-q{quality}", "--serial=1", "-o", path, "-"]
    subprocess.run(encode, input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)
    decoded = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", path], capture_output=True, check=True).stdout
    peak = np.abs(np.frombuffer(decoded, "<i2") / 32768).max()
    if not 0.03 < peak < 0.95:
        raise ValueError(f"{name} is silent or clips: its peak is {peak:.2f}")
