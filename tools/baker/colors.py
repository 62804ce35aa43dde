"""Colours as "#rrggbb" or "#rrggbbaa", and the ways to shade them."""

import re

from .errors import BakeError, unknown

_HEX = re.compile(r"#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})")

# Shades lean towards a warm light and a cool shadow, which keeps them from going grey.
_LIGHT = "#fffbea"
_SHADOW = "#0c0a1c"


def channels(color):
    """Red, green, blue and alpha, each 0 to 255."""
    if not isinstance(color, str) or not _HEX.fullmatch(color):
        raise BakeError(f'"{color}" is not a colour')
    digits = color[1:] if len(color) > 5 else "".join(digit * 2 for digit in color[1:])
    return tuple(bytes.fromhex(digits.ljust(8, "f")))


def from_channels(values):
    text = "#" + bytes(max(0, min(255, round(value))) for value in values).hex()
    return text[:7] if text[7:] == "ff" else text


def resolve(color, palette):
    """The long form of a colour given in hex or by its name in `palette`."""
    if isinstance(color, str) and not color.startswith("#"):
        if color not in palette:
            raise unknown("colour", color, palette)
        color = palette[color]
    return from_channels(channels(color))


def mix(first, second, share=0.5):
    return from_channels(a + (b - a) * share for a, b in zip(channels(first), channels(second)))


def light(color, share=0.3):
    return mix(color, _LIGHT, share)


def dark(color, share=0.3):
    return mix(color, _SHADOW, share)


def alpha(color, opacity):
    return from_channels(channels(color)[:3] + (opacity * 255,))
