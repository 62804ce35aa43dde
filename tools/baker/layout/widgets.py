"""Turns the plain tree of a layout into baked widgets: applies styles, checks every key, and places each widget."""

from .. import colors, motion, svg
from ..errors import BakeError, check_keys, inside, unknown
from ..sources import THEME
from ..typefaces import FACES
from . import geometry
from .tree import label

DESIGN_SIZE = [960, 640]

_PLACEMENT = ("at", "size", "inset", "row", "column", "grid", "children")
_COMMON = ("type", "name", "tag", "z", "anchor", "scale", "rotation", "visible", "enabled", "bright", "touchable",
           "color", "opacity", "cascade_opacity", "clip", *_PLACEMENT)
_TEXT_STYLE = ("font", "font_size", "outline", "shadow", "glow")
_GROUND = ("fill", "picture")
_KEYS = {
    "Panel": _GROUND,
    "Image": ("picture", "flip_x", "flip_y"),
    "Button": ("picture", "pressed", "disabled", "flip_x", "text", *_TEXT_STYLE, "text_color", "pressed_text_color",
               "disabled_text_color", "text_offset", "zoom"),
    "Text": ("text", *_TEXT_STYLE, "align", "valign", "wrap", "fit"),
    "DigitLabel": ("picture", "cell", "first", "text"),
    "LoadingBar": ("picture", "percent", "from"),
    "CheckBox": ("picture", "mark", "checked"),
    "TextField": ("picture", "text", "placeholder", "placeholder_color", *_TEXT_STYLE, "max_length", "password"),
    "ScrollView": (*_GROUND, "direction", "inner_size", "bounce"),
    "ListView": (*_GROUND, "direction", "spacing", "bounce"),
    "PageView": _GROUND,
}
_CONTAINERS = ("Panel", "ScrollView", "ListView", "PageView")
_SELF_ARRANGING = ("ListView", "PageView")

_PICTURES = ("picture", "pressed", "disabled", "mark")
_TEXTS = ("type", "name", "text", "placeholder", "first")
_INTEGERS = ("tag", "z", "max_length")
_PAIRS = ("anchor", "cell", "text_offset", "offset")
_FLAGS = ("visible", "enabled", "bright", "touchable", "cascade_opacity", "clip", "flip_x", "flip_y", "zoom", "checked",
          "password", "bounce")
_EFFECTS = {"outline": ("color", "width"), "shadow": ("color", "offset", "blur"), "glow": ("color",)}
_CHOICES = {"align": ("left", "center", "right"), "valign": ("top", "center", "bottom"), "from": ("left", "right"),
            "direction": ("vertical", "horizontal", "both"), "font": ("display", "plain")}


class WidgetBaker:
    """Collects in `sheets` the sheets of the frames that the baked widgets name."""

    def __init__(self, sources, pictures):
        self._sources = sources
        self._pictures = pictures
        self._styles = sources.document(THEME).get("styles", {})
        self.sheets = set()

    def bake(self, root):
        return self._bake(self._styled(root), DESIGN_SIZE, ["center", "center"])

    def _styled(self, widget):
        """The widget over its styles, over the style named after its type. A null takes a key away."""
        with inside(label(widget)):
            merged = self._over_styles(widget, ())
            implied = "Text" if "text" in merged else "Image" if "picture" in merged else "Panel"
            kind = merged.setdefault("type", implied)
            if kind not in _KEYS:
                raise unknown("type", kind, _KEYS)
            merged = self._over_styles(self._styles.get(kind, {}), ()) | merged
            merged = {key: value for key, value in merged.items() if value is not None}
            check_keys(merged, (*_COMMON, *_KEYS[kind]))
            return (geometry.from_inset(merged["inset"]) if "inset" in merged else {}) | merged

    def _over_styles(self, entry, applying):
        merged = {}
        for name in (entry.get("style") or "").split():
            if name not in self._styles:
                raise unknown("style", name, self._styles)
            if name in applying:
                raise BakeError(f'the style "{name}" builds on itself')
            merged |= self._over_styles(self._styles[name], (*applying, name))
        return merged | {key: value for key, value in entry.items() if key != "style"}

    def _bake(self, widget, parent_size, cell):
        with inside(label(widget)):
            baked = {key: self._checked(key, value) for key, value in widget.items()
                     if key not in (*_PLACEMENT, "inner_size")}
            size = self._size(widget, parent_size)
            if "size" in widget or (size and widget["type"] in _CONTAINERS):
                baked["size"] = size
            if cell:
                baked |= _placed(widget, baked, size, parent_size, cell)
            if "inner_size" in widget:
                size = baked["inner_size"] = _measured(widget["inner_size"], size, size)
            if widget["children"]:
                baked["children"] = self._bake_children(widget, size)
            return baked

    def _bake_children(self, parent, size):
        children = [self._styled(child) for child in parent["children"]]
        if parent["type"] in _SELF_ARRANGING:
            return [self._bake(child, size, None) for child in children]
        arranged = [None in geometry.both(child.get("at"), "at") for child in children]
        cells = iter(geometry.cells(parent, sum(arranged)))
        return [self._bake(child, size, next(cells) if takes_cell else geometry.both(child["at"], "at"))
                for child, takes_cell in zip(children, arranged)]

    def _size(self, widget, parent_size):
        """The size of a widget's box; None where it depends on a text."""
        if "picture" in widget and widget["type"] != "DigitLabel":
            picture = self._pictures[widget["picture"]]
            own = list(svg.size_of(self._sources, picture.source, picture.parameters))
        else:
            own = parent_size if widget["type"] in _CONTAINERS else None
        return _measured(widget["size"], own, parent_size) if "size" in widget else own

    def _checked(self, key, value):
        if key in _PICTURES:
            if value not in self._pictures:
                raise unknown("picture", value, self._pictures)
            self.sheets |= {self._pictures[value].sheet} - {None}
            return value
        if key in _CHOICES:
            if value not in _CHOICES[key]:
                raise unknown(key, value, _CHOICES[key])
            return FACES[value].baked if key == "font" else value
        if key in _EFFECTS:
            check_keys(value, _EFFECTS[key])
            return {name: self._checked(name, part) for name, part in value.items()}
        if key == "fill" or key.endswith("color"):
            return colors.resolve(value, self._sources.palette())
        if key in _FLAGS and not isinstance(value, bool):
            raise BakeError(f'"{key}" must be true or false, not {value!r}')
        if key in _INTEGERS and not isinstance(value, int):
            raise BakeError(f'"{key}" must be a whole number, not {value!r}')
        if key in _FLAGS or key in _INTEGERS:
            return value
        if key in _TEXTS:
            return str(value)
        return motion.pair(value, key) if key in _PAIRS else motion.checked(key, value, self._sources.palette())


def _measured(size, own, parent_size):
    """A written size in points, where a null stands for the widget's own width or height."""
    size = geometry.both(size, "size")
    if None in size and own is None:
        raise BakeError('"size" needs both a width and a height here')
    return [own[axis] if value is None else geometry.measure(value, axis, parent_size)[0]
            for axis, value in enumerate(size)]


def _placed(widget, baked, size, parent_size, cell):
    """The baked `at`. A named side aligns the box by that side; where only a text knows its size, the anchor does."""
    default_anchor = [0, 0] if widget["type"] in _CONTAINERS else [0.5, 0.5]
    anchor, at = list(baked.get("anchor", default_anchor)), []
    scale = geometry.both(baked.get("scale", 1), "scale")
    for axis, value in enumerate(geometry.both(widget.get("at"), "at")):
        point, side = geometry.measure(cell[axis] if value is None else value, axis, parent_size)
        if side is not None and size:
            point += (anchor[axis] - side) * size[axis] * abs(scale[axis])
        elif side is not None and "anchor" not in widget:
            anchor[axis] = side
        at.append(round(point, 2))
    return {"at": at} | ({"anchor": anchor} if anchor != default_anchor else {})
