"""Keys and the tracks that they form, for bones and for the widgets of a layout."""

import math

from . import colors
from .errors import BakeError, check_keys, unknown

PROPERTIES = ("at", "scale", "rotation", "opacity", "color", "picture")

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "in_out": lambda t: t * t * (3 - 2 * t),
    "back": lambda t: 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
    "elastic": lambda t: 1 + 2 ** (-10 * t) * math.sin((t - 0.075) * math.tau / 0.3),
    "step": lambda t: 0,
}

_INSTANT = 0.001
_SAMPLES_PER_CUT = 6


def number(value, name):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise BakeError(f'"{name}" must be a number, not {value!r}')
    return round(value, 4)


def pair(value, name):
    if not isinstance(value, (list, tuple)) or len(value) != 2:
        raise BakeError(f'"{name}" must be [x, y], not {value!r}')
    return [number(part, name) for part in value]


def checked(name, value, palette):
    """The baked form of a property other than the picture."""
    if name == "color":
        return colors.resolve(value, palette)
    if name == "at" or (name == "scale" and isinstance(value, list)):
        return pair(value, name)
    if name == "opacity":
        return max(0, min(255, round(number(value, name))))
    return number(value, name)


def checked_keys(keys, convert):
    """Keys in order of time, with each property passed through `convert(name, value)`."""
    result = []
    for key in keys:
        check_keys(key, ("t", "ease", *PROPERTIES))
        if key.get("ease", "linear") not in EASES:
            raise unknown("ease", key["ease"], EASES)
        properties = {name: convert(name, value) for name, value in key.items() if name in PROPERTIES}
        result.append(key | properties | {"t": number(key.get("t"), "t")})
    return sorted(result, key=lambda key: key["t"])


def _between(name, first, second, share):
    if name == "picture":
        return first
    if name == "color":
        return colors.mix(first, second, share)
    if isinstance(first, list) or isinstance(second, list):
        first, second = (value if isinstance(value, list) else [value, value] for value in (first, second))
        return [round(a + (b - a) * share, 4) for a, b in zip(first, second)]
    value = first + (second - first) * share
    return max(0, min(255, round(value))) if name == "opacity" else round(value, 4)


def value_at(keys, name, time, default=None):
    track = [key for key in keys if name in key]
    if not track:
        return default
    if time < track[0]["t"]:
        return track[0][name]
    for before, after in zip(track, track[1:]):
        if time < after["t"]:
            share = EASES[after.get("ease", "linear")]((time - before["t"]) / (after["t"] - before["t"]))
            return _between(name, before[name], after[name], share)
    return track[-1][name]


def delayed(keys, delay, duration, loop):
    """The keys played `delay` later. In a loop, what would fall beyond the end comes round to the start."""
    if not loop:
        return [key | {"t": round(key["t"] + delay, 4)} for key in keys]
    delay %= duration
    if delay < _INSTANT:
        return keys
    cut = duration - delay
    result = []
    for name in PROPERTIES:
        if track := _straightened([key for key in keys if name in key], name, cut):
            def sample(time):
                return {"t": time, name: value_at(track, name, time)}

            tail = [sample(cut), *(key for key in track if cut < key["t"] <= duration), sample(duration)]
            head = [sample(0) | {"t": _INSTANT, "ease": "step"}, *(key for key in track if _INSTANT < key["t"] < cut),
                    sample(cut) | {"ease": _ease_across(track, cut)}]
            result += [key | {"t": round(key["t"] - cut, 4)} for key in tail]
            result += [key | {"t": round(key["t"] + delay, 4)} for key in head]
    return sorted(result, key=lambda key: key["t"])


def _ease_across(track, time):
    return next((key.get("ease", "linear") for key in track if key["t"] >= time), "linear")


def _straightened(keys, name, cut):
    """One property's track, in which a curved stretch across `cut` is short straight ones, as those can be cut."""
    track = [{field: key[field] for field in ("t", "ease", name) if field in key} for key in keys]
    for index, (before, after) in enumerate(zip(track, track[1:]), 1):
        if before["t"] < cut < after["t"] and after.get("ease", "linear") not in ("linear", "step"):
            times = [before["t"] + (after["t"] - before["t"]) * step / _SAMPLES_PER_CUT
                     for step in range(1, _SAMPLES_PER_CUT + 1)]
            return track[:index] + [{"t": t, name: value_at(track, name, t)} for t in times] + track[index + 1:]
    return track
