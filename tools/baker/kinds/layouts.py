"""Layouts: the widget trees of the screens."""

from .. import documents, motion
from ..errors import BakeError, check_keys, inside, unknown
from ..expressions import substitute
from ..layout import tree
from ..layout.widgets import WidgetBaker
from ..sources import THEME


def plan(plan):
    for path in plan.sources.find("layouts", ".json"):
        if path != THEME and not path.startswith(f"{tree.PARTS}/"):
            with plan.reading(path):
                own_stem = path.removeprefix("layouts/").removesuffix(".json")
                for stem, given in documents.members(plan.sources, path, own_stem):
                    output = f"{stem}.ExportJson"
                    plan.add_job(path, [output], _bake, path, output, given, plan.pictures)


def _bake(sources, path, output, given, pictures):
    with inside(path):
        body, scope = documents.open_member(sources, path, given)
        animations, more_sheets = body.pop("animations", {}), body.pop("sheets", [])
        known_sheets = {picture.sheet for picture in pictures.values() if picture.sheet}
        for sheet in more_sheets:
            if sheet not in known_sheets:
                raise unknown("sheet", sheet, known_sheets)

        root = tree.expand(sources, body, scope)
        baker = WidgetBaker(sources, pictures)
        layout = {"root": baker.bake(root), "sheets": sorted(baker.sheets.union(more_sheets))}
        names = {widget["name"] for widget, _ in tree.walk(root) if widget.get("name")}
        for name, animation in animations.items():
            with inside(f'animation "{name}"'):
                layout.setdefault("animations", {})[name] = _animation(animation, scope, names, sources.palette())
    return {output: documents.dump(layout)}


def _animation(animation, scope, widget_names, palette):
    def convert(name, value):
        if name == "picture":
            raise BakeError("a track cannot change a picture")
        return motion.checked(name, value, palette)

    check_keys(animation, ("duration", "loop", "tracks"))
    duration = motion.number(substitute(animation.get("duration"), scope), "duration")
    loop = bool(animation.get("loop"))
    tracks = []
    for track, inner in documents.unrolled(animation.get("tracks", []), scope):
        check_keys(track, ("widget", "delay", "keys"))
        track = substitute(track, inner)
        if track.get("widget") not in widget_names:
            raise unknown("widget", track.get("widget"), widget_names)
        keys = motion.checked_keys(track.get("keys", []), convert)
        tracks.append({"widget": track["widget"], "keys": motion.delayed(keys, track.get("delay", 0), duration, loop)})
    return {"duration": duration, "loop": loop, "tracks": tracks}
