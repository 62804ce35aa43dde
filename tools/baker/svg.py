"""Turns an SVG source, with its parameters, includes, repeats and shorthands, into plain SVG."""

import functools
import re
import xml.etree.ElementTree as xml
from typing import NamedTuple

from . import colors
from .documents import MAX_INCLUDE_DEPTH
from .errors import BakeError, inside, unknown
from .expressions import as_text, as_value, bind, family, rounds, substitute
from .typefaces import FACES

_CANVAS_ATTRIBUTES = {"width", "height", "viewBox", "slice"}
_GROUP_ATTRIBUTES = {"id", "transform", "opacity", "clip-path", "mask", "filter", "blur", "style", "fill", "stroke",
                     "stroke-width"}
_GRADIENT = re.compile(r"(down|across|diagonal|radial)\((.*)\)")
_GRADIENT_ENDS = {"down": ("0", "1"), "across": ("1", "0"), "diagonal": ("1", "1")}


class Drawing(NamedTuple):
    """Plain SVG, with its size and the borders of its nine slices in points."""

    text: str
    size: tuple
    slice: list | None


@functools.lru_cache(maxsize=256)
def _parse(text):
    try:
        root = xml.fromstring(text)
    except xml.ParseError as error:
        raise BakeError(str(error)) from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {name.rpartition("}")[2]: value for name, value in element.attrib.items()}
    return root


def variants(sources, path):
    """(name, parameters) of each member of the family that a source yields; empty for a single picture."""
    text = sources.text(path)
    if "<variant" not in text:
        return []
    return list(family({name: as_value(value) for name, value in variant.attrib.items()}
                       for variant in _parse(text).findall("variant")))


def source_of(href):
    """A reference starts in drawings/, or with a leading "/" in the folder of all sources."""
    return href[1:] if href.startswith("/") else f"drawings/{href}"


def _open(sources, path, given):
    """A source's root, and its scope for the parameters `given`, where "variant" stands for a member's own."""
    root = _parse(sources.text(path))
    defaults = {name: value for element in root.findall("params") for name, value in element.attrib.items()}
    given = dict(given)
    if "variant" in given:
        name, members = as_text(given.pop("variant")), dict(variants(sources, path))
        if name not in members:
            raise unknown("variant", name, members)
        member = members[name]
        # What only the member names comes first, so that the file's defaults can be computed from it.
        defaults = {key: value for key, value in member.items() if key not in defaults} | defaults | member
    return root, bind(defaults, given, sources.palette(), as_value)


def _canvas(root, scope):
    """The size and the slice borders that a root declares."""
    def numbers(name):
        try:
            return [float(part) for part in as_text(substitute(root.get(name, ""), scope)).replace(",", " ").split()]
        except ValueError:
            raise BakeError(f'"{name}" must be plain numbers') from None

    size = tuple(numbers("width") + numbers("height") or numbers("viewBox")[2:])
    if len(size) != 2 or min(size) <= 0:
        raise BakeError("the root needs a width and a height")
    borders = numbers("slice")
    if len(borders) not in (0, 1, 2, 4):
        raise BakeError('"slice" takes one, two or four numbers')
    borders = (borders * 4)[:4]
    if borders and (borders[0] + borders[2] >= size[0] or borders[1] + borders[3] >= size[1]):
        raise BakeError('"slice" leaves no middle')
    return size, borders or None


def size_of(sources, path, given):
    with inside(path):
        return _canvas(*_open(sources, path, given))[0]


def draw(sources, path, given):
    with inside(path):
        root, scope = _open(sources, path, given)
        size, borders = _canvas(root, scope)
        width, height = map(as_text, size)
        canvas = xml.Element("svg", {
            "xmlns": "http://www.w3.org/2000/svg", "width": width, "height": height,
            "viewBox": as_text(substitute(root.get("viewBox", f"0 0 {width} {height}"), scope)),
            "font-family": FACES["plain"].family})
        _Expansion(sources, xml.SubElement(canvas, "defs")).add_file(canvas, root, scope, "", 0)
        return Drawing(xml.tostring(canvas, encoding="unicode"), size, borders)


def _localised(name, value, prefix):
    """Ids belong to the file that names them, so each inclusion gets a prefix of its own."""
    if name == "id":
        return prefix + value
    if name == "href" and value.startswith("#"):
        return f"#{prefix}{value[1:]}"
    return value.replace("url(#", f"url(#{prefix}")


class _Expansion:
    def __init__(self, sources, definitions):
        self._sources = sources
        self._definitions = definitions
        self._shorthands = {}
        self._inclusions = 0

    def add_file(self, parent, root, scope, prefix, depth):
        inherited = {name: value for name, value in self._values(root, scope, prefix).items()
                     if name not in _CANVAS_ATTRIBUTES}
        self._add_children(self._add_element(parent, "g", inherited), root, scope, prefix, depth)

    def _add_children(self, parent, source, scope, prefix, depth):
        for element in source:
            if element.tag in ("params", "variant") or not as_value(substitute(element.get("if", True), scope)):
                continue
            if element.tag == "style":
                raise BakeError("<style> would leak into other drawings; use attributes")
            if element.tag == "repeat":
                for inner in rounds({name: value for name, value in element.attrib.items() if name != "if"}, scope):
                    self._add_children(parent, element, inner, prefix, depth)
            elif element.tag == "let":
                scope = bind(element.attrib, {}, scope, as_value)
            elif element.tag in ("include", "import"):
                self._add_inclusion(parent, element, scope, prefix, depth)
            else:
                copy = self._add_element(parent, element.tag, self._values(element, scope, prefix))
                if element.tag in ("text", "tspan", "textPath"):
                    copy.text = as_text(substitute(element.text or "", scope))
                if element.tag == "tspan":
                    copy.tail = as_text(substitute(element.tail or "", scope))
                self._add_children(copy, element, scope, prefix, depth)

    def _add_inclusion(self, parent, element, scope, prefix, depth):
        values = self._values(element, scope, prefix)
        if "href" not in values:
            raise BakeError(f"<{element.tag}> needs an href")
        path = source_of(values.pop("href"))
        with inside(path):
            if depth > MAX_INCLUDE_DEPTH:
                raise BakeError("includes itself")
            declared = {name for params in _parse(self._sources.text(path)).findall("params") for name in params.attrib}
            for_group = _GROUP_ATTRIBUTES - declared
            group = self._add_element(parent, "g", {name: values[name] for name in values if name in for_group})
            given = {name: as_value(values[name]) for name in values if name not in for_group}
            if element.tag == "include":
                self._inclusions += 1
                prefix = f"i{self._inclusions}-"
            self.add_file(group, *_open(self._sources, path, given), prefix, depth + 1)

    @staticmethod
    def _values(element, scope, prefix):
        return {name: substitute(_localised(name, value, prefix), scope)
                for name, value in element.attrib.items() if name != "if"}

    def _add_element(self, parent, tag, values):
        attributes = {name: as_text(value) for name, value in values.items()}
        for name in ("fill", "stroke"):
            if gradient := _GRADIENT.fullmatch(attributes.get(name, "")):
                attributes[name] = self._shorthand(self._define_gradient, *gradient.groups())
        if "blur" in attributes:
            attributes["filter"] = self._shorthand(self._define_blur, attributes.pop("blur"))
        if family_name := attributes.get("font-family"):
            if family_name not in FACES:
                raise unknown("font-family", family_name, FACES)
            attributes["font-family"] = FACES[family_name].family
        return xml.SubElement(parent, tag, attributes)

    def _shorthand(self, define, *arguments):
        if arguments not in self._shorthands:
            self._shorthands[arguments] = f"shorthand-{len(self._shorthands)}"
            define(*arguments).set("id", self._shorthands[arguments])
        return f"url(#{self._shorthands[arguments]})"

    def _define_gradient(self, direction, stops):
        if direction == "radial":
            gradient = xml.SubElement(self._definitions, "radialGradient")
        else:
            x2, y2 = _GRADIENT_ENDS[direction]
            gradient = xml.SubElement(self._definitions, "linearGradient", x2=x2, y2=y2)
        stops = [stop.split() for stop in stops.split(",")]
        if len(stops) < 2 or not all(stops):
            raise BakeError("a gradient needs two or more colours")
        for index, (color, *offset) in enumerate(stops):
            *opaque, opacity = colors.channels(colors.resolve(color, self._sources.palette()))
            xml.SubElement(gradient, "stop", {"offset": offset[0] if offset else as_text(index / (len(stops) - 1)),
                                              "stop-color": colors.from_channels(opaque),
                                              "stop-opacity": as_text(opacity / 255)})
        return gradient

    def _define_blur(self, deviation):
        blur = xml.SubElement(self._definitions, "filter", {"x": "-100%", "y": "-100%", "width": "300%",
                                                            "height": "300%", "color-interpolation-filters": "sRGB"})
        xml.SubElement(blur, "feGaussianBlur", stdDeviation=deviation)
        return blur
