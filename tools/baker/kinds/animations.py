"""Skeletal animations, each with the sheets of the drawings that its bones show."""

import posixpath

from .. import atlas, documents, motion, svg
from ..errors import BakeError, check_keys, inside, unknown
from ..expressions import substitute

_PARTS = "animations/parts"
_ANIMATION_KEYS = ("name", "duration", "loop", "bones")
_BONE_KEYS = ("name", "parent", "anchor", "blend", "keys", "delay", "bones", *motion.PROPERTIES)
_BLENDS = ("normal", "add")


def members(sources):
    """(source, baked path without a suffix) of each file of animations."""
    return [(path, path.removeprefix("animations/").removesuffix(".json"))
            for path in sources.find("animations", ".json") if not path.startswith(f"{_PARTS}/")]


def plan(plan):
    for path, own_stem in members(plan.sources):
        with plan.reading(path):
            sheet_count = plan.sources.document(path).get("sheets", 1)
            if sheet_count not in (1, 2):
                raise BakeError('"sheets" is 1 or 2')
            for stem, given in documents.members(plan.sources, path, own_stem):
                sheets = [f"{stem}{index}{suffix}" for index in range(sheet_count) for suffix in (".plist", ".png")]
                plan.add_job(path, [f"{stem}.ExportJson", *sheets], _bake, path, stem, given, sheet_count)


def _bake(sources, path, stem, given, sheet_count):
    skeleton = Skeleton(sources, path, stem, given)
    files = {f"{stem}.ExportJson": documents.dump({"name": skeleton.name, "animations": skeleton.animations})}
    frames = list(skeleton.drawings.items())
    with inside(path):
        for index in range(sheet_count):
            files |= atlas.bake(f"{stem}{index}", dict(frames[index::sheet_count]))
    return files


class Skeleton:
    """One file's baked `animations`, and the `drawings` of their frames by frame name."""

    def __init__(self, sources, path, stem, given):
        self._sources = sources
        self._stem = stem
        self._frames = {}
        self.name = posixpath.basename(stem)
        self.drawings = {}
        self.animations = []
        with inside(path):
            body, scope = documents.open_member(sources, path, given)
            body.pop("sheets", None)
            if "animations" in body:
                check_keys(body, ("animations",))
            for entry, inner in documents.unrolled(body.get("animations", [body]), scope):
                self._add_animation(entry, inner)

    def _add_animation(self, entry, scope):
        check_keys(entry, _ANIMATION_KEYS)
        animation = {"name": substitute(entry.get("name", "play"), scope),
                     "duration": motion.number(substitute(entry.get("duration"), scope), "duration"),
                     "loop": bool(substitute(entry.get("loop", False), scope)),
                     "bones": []}
        if animation["duration"] <= 0:
            raise BakeError('"duration" must be more than 0')
        self.animations.append(animation)
        self._add_bones(entry.get("bones", []), scope, {}, None, 0, 0)

    def _add_bones(self, entries, scope, names, parent, delay, depth):
        """`names` maps the names that one file gives to the baked ones, which are unique however often it is used."""
        for entry, inner in documents.unrolled(entries, scope):
            with inside(f'bone "{entry.get("name") or entry.get("include") or entry.get("picture", "")}"'):
                part = None
                if "include" in entry:
                    path, part, part_scope, entry = documents.open_part(self._sources, _PARTS, entry, inner, depth)
                check_keys(entry, _BONE_KEYS)
                own_delay = delay + motion.number(substitute(entry.get("delay", 0), inner), "delay")
                name = self._add_bone(entry, inner, names, parent, own_delay)
                if part is not None:
                    with inside(path):
                        check_keys(part, ("bones",))
                        self._add_bones(part.get("bones", []), part_scope, {}, name, own_delay, depth + 1)
                self._add_bones(entry.get("bones", []), inner, names, name, own_delay, depth)

    def _add_bone(self, entry, scope, names, parent, delay):
        animation = self.animations[-1]
        values = substitute({key: value for key, value in entry.items() if key not in ("bones", "keys")}, scope)
        bone = {"name": f"{values.get('name', 'bone')}.{len(animation['bones'])}"}
        if "parent" in values:
            if values["parent"] not in names:
                raise unknown("parent", values["parent"], names)
            parent = names[values["parent"]]
        if parent:
            bone["parent"] = parent
        if "anchor" in values:
            bone["anchor"] = motion.pair(values["anchor"], "anchor")
        if "blend" in values:
            if values["blend"] not in _BLENDS:
                raise unknown("blend", values["blend"], _BLENDS)
            bone["blend"] = values["blend"]
        bone |= {name: self._property(name, values[name]) for name in motion.PROPERTIES if name in values}

        keys = [substitute(key, inner) for key, inner in documents.unrolled(entry.get("keys", []), scope)]
        if keys := motion.checked_keys(keys, self._property):
            bone["keys"] = motion.delayed(keys, delay, animation["duration"], animation["loop"])

        if "name" in values:
            names[values["name"]] = bone["name"]
        animation["bones"].append(bone)
        return bone["name"]

    def _property(self, name, value):
        return self._frame(value) if name == "picture" else motion.checked(name, value, self._sources.palette())

    def _frame(self, picture):
        """The frame of a drawing. Its name starts with the animation's path, so no other sheet can hold it too."""
        parameters = dict(picture) if isinstance(picture, dict) else {"href": picture}
        if not isinstance(parameters.get("href"), str):
            raise BakeError('a picture is the path of a drawing, or {href: PATH, ...parameters}')
        identity = repr(sorted(parameters.items()))
        if identity not in self._frames:
            path = svg.source_of(parameters.pop("href"))
            name = f"{self._stem}/{len(self._frames)}-{posixpath.basename(path).removesuffix('.svg')}.png"
            self._frames[identity] = name
            self.drawings[name] = svg.draw(self._sources, path, parameters)
        return self._frames[identity]
