"""Reads the source of a sound into timed notes, each a chord of voices."""

import random
import re
from typing import NamedTuple

from .. import documents
from ..errors import BakeError, check_keys, inside, unknown
from ..expressions import as_value, substitute
from ..motion import number, pair
from .voice import FILTERS, WAVES, Voice

PARTS = "sounds/parts"

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PITCH = re.compile(r"([A-G])([#b]?)(\d)")
_A4_NUMBER, _A4_FREQUENCY = 57, 440

# A player never strikes twice alike.
_SOFTEST_TOUCH = 0.8


class Note(NamedTuple):
    """`layers` are (delay, gain, voice). Notes with equal layers are synthesised once."""

    start: float
    gain: float
    pan: float
    layers: tuple


class Score(NamedTuple):
    """`loop` is the length of a loop in seconds, or 0."""

    notes: tuple
    loop: float
    reverb: float
    volume: float


def frequency(name, transpose=0):
    match = _PITCH.fullmatch(name)
    if not match:
        raise BakeError(f'"{name}" is not a note such as "F#4"')
    semitone = 12 * int(match[3]) + _SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + transpose
    return round(_A4_FREQUENCY * 2 ** ((semitone - _A4_NUMBER) / 12), 3)


def read(sources, body, scope):
    check_keys(body, ("tempo", "loop", "reverb", "volume", "tracks"))
    beat = 60 / _positive(substitute(body.get("tempo", 60), scope), "tempo")
    notes = []
    for index, (track, inner) in enumerate(documents.unrolled(body.get("tracks", []), scope), 1):
        with inside(f"track {index}"):
            notes += _read_track(sources, dict(track), inner, beat)
    if not notes:
        raise BakeError("there is nothing to hear")
    settings = dict(body)
    return Score(tuple(notes), _take(settings, "loop", 0, scope) * beat, _take(settings, "reverb", 0, scope),
                 _take(settings, "volume", 0.8, scope))


def _take(entry, key, default, scope):
    return number(substitute(entry.pop(key, default), scope), key)


def _positive(value, name):
    if number(value, name) <= 0:
        raise BakeError(f'"{name}" must be more than 0')
    return value


def _start(entry, scope):
    start = _take(entry, "at", 0, scope)
    if start < 0:
        raise BakeError('"at" must not be negative')
    return start


def _read_track(sources, track, scope, beat):
    start, gain, pan = _start(track, scope), _take(track, "gain", 1, scope), _take(track, "pan", 0, scope)
    if "notes" not in track:
        return [Note(start * beat, gain, pan, _layers(sources, track, scope, 0))]

    step, transpose = _take(track, "step", 1, scope), _take(track, "transpose", 0, scope)
    written = substitute(track.pop("notes"), scope)
    written = " ".join(written) if isinstance(written, list) else written
    touch = random.Random(f"{start} {written}")
    notes = []
    for word in written.replace("|", " ").split():
        chord, _, beats = word.partition(":")
        beats = _positive(as_value(beats) if beats else step, word)
        for name in chord.split("+") if chord != "-" else ():
            played = {"hz": frequency(name, transpose), "hold": round(beats * beat, 3)}
            notes.append(Note(start * beat, gain * touch.uniform(_SOFTEST_TOUCH, 1), pan,
                              _layers(sources, track, scope | played, 0, played)))
        start += beats
    return notes


def _layers(sources, entry, scope, depth, played=None):
    """The voices of an entry that is one voice or includes a part. `played` is the note that both can see."""
    if "include" not in entry:
        return ((0, 1, _voice(substitute(entry, scope))),)
    path, part, part_scope, rest = documents.open_part(sources, PARTS, entry, scope, depth)
    check_keys(rest, ())
    layers = []
    with inside(path):
        check_keys(part, ("voices",))
        for voice, inner in documents.unrolled(part.get("voices", []), part_scope | (played or {})):
            voice = dict(voice)
            start, gain = _start(voice, inner), _take(voice, "gain", 1, inner)
            layers += [(start + delay, gain * inner_gain, inner_voice)
                       for delay, inner_gain, inner_voice in _layers(sources, voice, inner, depth + 1)]
    return tuple(layers)


def _voice(entry):
    check_keys(entry, Voice._fields)
    settings = {}
    for key, value in entry.items():
        if key == "wave":
            if value not in WAVES:
                raise unknown("wave", value, WAVES)
            settings[key] = value
        elif key == "pitch" or key in FILTERS:
            settings[key] = tuple(frequency(stop) if isinstance(stop, str) else _positive(stop, key)
                                  for stop in (value if isinstance(value, list) else [value]))
        else:
            settings[key] = tuple(pair(value, key)) if key == "vibrato" else _positive(value, key)
    if "length" not in settings and "decay" not in settings:
        raise BakeError('a voice needs a "length" or a "decay"')
    return Voice(**{"length": settings.get("attack", 0) + settings.get("decay", 0)} | settings)
