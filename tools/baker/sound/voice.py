"""The one building block of every sound: an oscillator or noise, through filters and an envelope."""

import math
import random
from itertools import accumulate, repeat
from operator import mul
from typing import NamedTuple

RATE = 44100

# `decay` is the time in which a voice falls to this share of its level.
_SILENCE = 0.001
_VIBRATO_ONSET = 0.5

# Each takes the phase in cycles.
WAVES = {
    "sine": lambda phase: math.sin(phase * math.tau),
    "triangle": lambda phase: 4 * abs((phase + 0.75) % 1 - 0.5) - 1,
    "saw": lambda phase: 2 * ((phase + 0.5) % 1) - 1,
    "square": lambda phase: 1 if phase % 1 < 0.5 else -1,
    "noise": None,
}
FILTERS = ("lowpass", "bandpass", "highpass")


class Voice(NamedTuple):
    """Times are in seconds. The pitch and the filters are tuples of frequencies to glide through."""

    length: float
    wave: str = "sine"
    pitch: tuple = (440,)
    attack: float = 0.002
    decay: float = 0
    release: float = 0.01
    vibrato: tuple = ()
    lowpass: tuple = ()
    bandpass: tuple = ()
    highpass: tuple = ()
    resonance: float = 0.7


def render(voice):
    count = max(1, round(voice.length * RATE))
    samples = _source(voice, count)
    for index, name in enumerate(FILTERS):
        if cutoffs := getattr(voice, name):
            samples = _filtered(samples, _glide(cutoffs, count), voice.resonance, index)
    return _enveloped(samples, voice)


def _geometric(first, ratio, count):
    return accumulate(repeat(ratio, count - 1), mul, initial=first)


def _glide(frequencies, count):
    """`count` frequencies that pass through the given ones at even times, by even musical steps."""
    if len(frequencies) == 1:
        return [frequencies[0]] * count
    steps = math.ceil(count / (len(frequencies) - 1))
    return [value for first, last in zip(frequencies, frequencies[1:])
            for value in _geometric(first, (last / first) ** (1 / steps), steps)][:count]


def _source(voice, count):
    if voice.wave == "noise":
        draw = random.Random(repr(voice)).random
        return [2 * draw() - 1 for _ in range(count)]
    if min(voice.pitch) >= RATE / 2:
        return [0.0] * count
    pitches = _glide(voice.pitch, count)
    if voice.vibrato:
        speed, depth = voice.vibrato[0] * math.tau / RATE, 2 ** (voice.vibrato[1] / 12) - 1
        onset = _VIBRATO_ONSET * RATE
        pitches = [pitch * (1 + depth * min(1, index / onset) * math.sin(index * speed))
                   for index, pitch in enumerate(pitches)]
    return list(map(WAVES[voice.wave], accumulate(map(mul, pitches, repeat(1 / RATE)))))


def _filtered(samples, cutoffs, resonance, output):
    """A state-variable filter in its trapezoidal form, which stays stable while the cutoff moves."""
    damping = 1 / resonance
    band_state = low_state = 0.0
    result = []
    for sample, cutoff in zip(samples, cutoffs):
        gain = math.tan(math.pi * min(cutoff / RATE, 0.49))
        high = (sample - (damping + gain) * band_state - low_state) / (1 + gain * (damping + gain))
        band = gain * high + band_state
        low = gain * band + low_state
        band_state, low_state = gain * high + band, gain * band + low
        result.append((low, band, high)[output])
    return result


def _enveloped(samples, voice):
    count = len(samples)
    attack, release = (min(count, round(seconds * RATE)) for seconds in (voice.attack, voice.release))
    samples[:attack] = [sample * index / attack for index, sample in enumerate(samples[:attack])]
    if voice.decay:
        samples[attack:] = map(mul, samples[attack:], _geometric(1, _SILENCE ** (1 / (voice.decay * RATE)), count))
    samples[count - release:] = [sample * (1 - index / release)
                                 for index, sample in enumerate(samples[count - release:], 1)]
    return samples
