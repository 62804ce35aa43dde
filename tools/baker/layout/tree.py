"""Expands a layout's includes, repeats and expressions into one plain tree of widgets."""

from .. import documents
from ..errors import BakeError, inside, unknown
from ..expressions import substitute

PARTS = "layouts/parts"


def label(widget):
    """How an error names a widget."""
    keys = ("name", "include", "text", "picture", "style", "type")
    return f'"{next((widget[key] for key in keys if widget.get(key)), "Panel")}"'


def walk(root):
    """(widget, parent) of the root and all below it, nearest first."""
    queue = [(root, None)]
    for widget, parent in queue:
        yield widget, parent
        queue += [(child, widget) for child in widget["children"]]


def expand(sources, entry, scope, depth=0):
    with inside(label(entry)):
        if "include" in entry:
            return _expand_part(sources, entry, scope, depth)
        widget = {"children": []}
        _amend(sources, widget, widget, entry, scope, depth)
        return widget


def _expand_part(sources, entry, scope, depth):
    path, body, part_scope, overrides = documents.open_part(sources, PARTS, entry, scope, depth)
    with inside(path):
        root = expand(sources, body, part_scope, depth + 1)
    slots = [widget for widget, _ in walk(root) if widget.pop("slot", False)]

    for name, changes in overrides.pop("set", {}).items():
        named = {widget.get("name"): (widget, parent) for widget, parent in reversed(list(walk(root))[1:])}
        if name not in named:
            raise unknown("widget", name, filter(None, named))
        widget, parent = named[name]
        if changes is None:
            parent["children"] = [child for child in parent["children"] if child is not widget]
        else:
            _amend(sources, widget, widget, changes, scope, depth)

    _amend(sources, root, slots[0] if slots else root, overrides, scope, depth)
    return root


def _amend(sources, widget, container, entry, scope, depth):
    """Gives `widget` the entry's keys, and appends the entry's children to those of `container`."""
    if "set" in entry:
        raise BakeError('"set" goes with "include"')
    widget |= substitute({key: value for key, value in entry.items() if key != "children"}, scope)
    container["children"] += [expand(sources, child, inner, depth)
                              for child, inner in documents.unrolled(entry.get("children", []), scope)]
