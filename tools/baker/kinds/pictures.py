"""Pictures that are files of their own, from pictures/, and sheets of frames, from sheets/."""

import posixpath

from .. import atlas, raster, svg
from ..errors import BakeError, inside
from ..plan import Picture

# A sheet is named by the first two folders below sheets/; deeper ones only keep its frames in order.
_SHEET_DEPTH = 2


def plan(plan):
    _plan_sheets(plan)
    for path in plan.sources.find("pictures", ".svg"):
        with plan.reading(path):
            folder = posixpath.dirname(path.removeprefix("pictures/"))
            for name, parameters in _members(plan.sources, path):
                picture = Picture(posixpath.join(folder, name), path, parameters, None)
                plan.add_picture(picture)
                plan.add_job(path, [picture.name], _bake_file, picture)


def _plan_sheets(plan):
    sheets = {}
    for path in plan.sources.find("sheets", ".svg"):
        with plan.reading(path):
            folders = path.split("/")[1:-1]
            if len(folders) < _SHEET_DEPTH:
                raise BakeError("a frame belongs in a sheet's folder, such as sheets/ui/ui_main/")
            stem = "/".join(folders[:_SHEET_DEPTH])
            for name, parameters in _members(plan.sources, path):
                frame = Picture(name, path, parameters, f"{stem}.plist")
                plan.add_picture(frame)
                sheets.setdefault(stem, []).append(frame)
    for stem, frames in sheets.items():
        plan.add_job(f"sheets/{stem}", [f"{stem}.plist", f"{stem}.png"], _bake_sheet, stem, frames)


def _members(sources, path):
    """The file name and the parameters of each picture that a source yields."""
    stem = posixpath.basename(path).removesuffix(".svg")
    suffix = ".jpg" if stem.endswith(".jpg") else ".png"
    family = [(name + suffix, {"variant": name}) for name, _ in svg.variants(sources, path)]
    return family or [(stem.removesuffix(suffix) + suffix, {})]


def _bake_file(sources, picture):
    drawing = svg.draw(sources, picture.source, picture.parameters)
    with inside(picture.source):
        if drawing.slice:
            raise BakeError('only a frame of a sheet can have a "slice"')
        return {picture.name: raster.jpeg(drawing) if picture.name.endswith(".jpg") else raster.game_png(drawing)}


def _bake_sheet(sources, stem, frames):
    drawings = {frame.name: svg.draw(sources, frame.source, frame.parameters) for frame in frames}
    with inside(f"sheets/{stem}"):
        return atlas.bake(stem, drawings)
