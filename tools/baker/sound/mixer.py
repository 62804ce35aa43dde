"""Mixes a score to stereo, adds the hall, closes the loop, and encodes the result."""

import functools
import math
import sys
from array import array
from itertools import repeat
from operator import mul

from .. import programs
from ..errors import BakeError
from . import voice
from .voice import RATE

# Schroeder's reverberator, run at half the rate: that halves the work and dulls the echoes, as walls do.
# The delays, in its samples, share no factor, and differ between the ears to give width.
_HALL_RATE = RATE // 2
_COMB_DELAYS = (839, 977, 1123, 1289, 1451)
_ALLPASS_DELAYS = ((277, 173, 59), (311, 149, 71))
_ALLPASS_GAIN = 0.6
_HALL_SECONDS = 2.4
_HALL_LEVEL = 0.08

_INAUDIBLE = 0.002
_FULL_SCALE = 32767


def _silence(count):
    return array("f", bytes(4 * max(0, count)))


def _scaled(samples, gain):
    return map(mul, samples, repeat(gain))


def _sum(first, second, gain):
    return array("f", [a + b * gain for a, b in zip(first, second)])


def _add_into(target, start, samples, gain):
    end = start + len(samples)
    target += _silence(end - len(target))
    target[start:end] = _sum(target[start:end], samples, gain)


def _render_layers(layers):
    samples = _silence(0)
    for delay, gain, layer in layers:
        _add_into(samples, round(delay * RATE), voice.render(layer), gain)
    return samples


def _comb(samples, delay, feedback):
    """y[n] = x[n] + feedback * y[n - delay], worked out a whole delay at a time."""
    result = samples[:delay]
    for start in range(delay, len(samples), delay):
        result += _sum(samples[start:start + delay], result[-delay:], feedback)
    return result


def _allpass(samples, delay):
    fed = _comb(samples, delay, _ALLPASS_GAIN)
    return _sum(_silence(delay) + fed, fed, -_ALLPASS_GAIN)


def _hall(left, right):
    """The echoes that reach each ear."""
    both = _sum(left, right, 1)
    halved = _sum(both[::2], both[1::2], 1)
    echoes = _silence(len(halved))
    for delay in _COMB_DELAYS:
        feedback = 0.001 ** (delay / _HALL_RATE / _HALL_SECONDS)
        echoes[delay:] = _sum(echoes[delay:], _comb(halved, delay, feedback), 1)
    return [_doubled(functools.reduce(_allpass, delays, echoes)) for delays in _ALLPASS_DELAYS]


def _doubled(samples):
    """Twice the rate, by straight lines between the samples."""
    result = _silence(2 * len(samples))
    result[::2] = samples
    result[1::2] = array("f", _scaled(_sum(samples, samples[1:] + _silence(1), 1), 0.5))
    return result


def _folded(samples, length):
    """What rings on after a loop's end is heard over its start, so the seam is like any other moment."""
    loop = samples[:length] + _silence(length - len(samples))
    for start in range(length, len(samples), length):
        _add_into(loop, 0, samples[start:start + length], 1)
    return loop


def mix(score):
    """The left and the right channel, with the score's volume as their peak."""
    render = functools.cache(_render_layers)
    places = {}
    for note in score.notes:
        _add_into(places.setdefault(note.pan, _silence(0)), round(note.start * RATE), render(note.layers), note.gain)

    channels = [_silence(0), _silence(0)]
    for pan, samples in places.items():
        angle = (pan + 1) * math.pi / 4
        for channel, share in zip(channels, (math.cos(angle), math.sin(angle))):
            _add_into(channel, 0, samples, share)

    if score.reverb:
        channels = [channel + _silence(round(_HALL_SECONDS * RATE)) for channel in channels]
        for channel, echoes in zip(channels, _hall(*channels)):
            _add_into(channel, 0, echoes, score.reverb * _HALL_LEVEL)
    if score.loop:
        channels = [_folded(channel, round(score.loop * RATE)) for channel in channels]

    peak = max(max(map(abs, channel)) for channel in channels)
    if not peak:
        raise BakeError("there is nothing to hear")
    end = len(channels[0])
    while not score.loop and all(abs(channel[end - 1]) < peak * _INAUDIBLE for channel in channels):
        end -= 1
    return [array("f", _scaled(channel[:end], min(score.volume, 1) / peak)) for channel in channels]


def ogg(channels):
    frames = array("h", bytes(4 * len(channels[0])))
    for ear, channel in enumerate(channels):
        frames[ear::2] = array("h", map(round, _scaled(channel, _FULL_SCALE)))
    return programs.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--raw-chan=2", "--raw-bits=16",
                         f"--raw-endianness={int(sys.byteorder == 'big')}", "--quality=5", "--serial=9", "-"],
                        frames.tobytes())
