"""Sizes and positions that are written relative to a widget's parent."""

import math
import re

from ..errors import BakeError, check_keys
from ..motion import number, pair

_RELATIVE = re.compile(r"(?:(?P<side>[a-z]+)|(?P<percent>-?[\d.]+)%) *(?:(?P<sign>[+-]) *(?P<offset>-?[\d.]+))?")
_SIDES = ({"left": 0, "center": 0.5, "right": 1}, {"bottom": 0, "center": 0.5, "top": 1})


def both(value, name):
    """A value for each axis, where one value stands for both."""
    if not isinstance(value, list):
        return [value, value]
    if len(value) != 2:
        raise BakeError(f'"{name}" must be [x, y], not {value!r}')
    return value


def measure(value, axis, parent_size):
    """A length or coordinate in points, and the side (0 to 1) that it names, if it names one."""
    if not isinstance(value, str):
        return number(value, "at or size"), None
    match = _RELATIVE.fullmatch(value)
    if not match or (match["side"] and match["side"] not in _SIDES[axis]):
        raise BakeError(f'"{value}" is not a number, a share such as "50%-10", or {", ".join(_SIDES[axis])}')
    if parent_size is None:
        raise BakeError(f'"{value}" needs a parent with a size')
    side = _SIDES[axis].get(match["side"])
    share = float(match["percent"]) / 100 if side is None else side
    return round(share * parent_size[axis] + float(match["offset"] or 0) * (-1 if match["sign"] == "-" else 1), 2), side


def from_inset(inset):
    """The `at` and `size` of a box that keeps [left, top, right, bottom] away from its parent's edges."""
    inset = inset if isinstance(inset, list) else [inset]
    if len(inset) not in (1, 2, 4):
        raise BakeError('"inset" takes one, two or four numbers')
    left, top, right, bottom = (number(value, "inset") for value in (inset * 4)[:4])
    return {"at": [f"left+{left}", f"bottom+{bottom}"], "size": [f"100%-{left + right}", f"100%-{top + bottom}"]}


def cells(widget, count):
    """The `at` of each of `count` children that the widget's row, column or grid arranges about its centre."""
    if "row" in widget:
        columns, step = max(count, 1), [number(widget["row"], "row"), 0]
    elif "column" in widget:
        columns, step = 1, [0, number(widget["column"], "column")]
    elif "grid" in widget:
        check_keys(widget["grid"], ("columns", "step"))
        columns, step = number(widget["grid"].get("columns"), "columns"), pair(widget["grid"].get("step"), "step")
    else:
        return [["center", "center"]] * count
    rows = math.ceil(count / columns)
    return [[f"center+{(index % columns - (columns - 1) / 2) * step[0]}",
             f"center+{((rows - 1) / 2 - index // columns) * step[1]}"] for index in range(count)]
