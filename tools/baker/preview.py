"""Pictures of work in progress: a contact sheet of pictures, and filmstrips of animations."""

import base64
import math
from concurrent.futures import ThreadPoolExecutor
from html import escape

from . import colors, documents, motion, raster, svg
from .errors import BakeError
from .kinds import animations
from .typefaces import FACES

_PAGE_WIDTH = 1600
_GAP = 10
_CAPTION = 18
_LETTER_WIDTH = 6.5
_FILM_FRAMES = 8
_MAX_FILM_CELL = 960


def _image(drawing, attributes="", scale=raster.PIXELS_PER_POINT):
    data = base64.b64encode(raster.png(drawing, scale)).decode()
    return (f'<image {attributes} width="{drawing.size[0]}" height="{drawing.size[1]}" '
            f'href="data:image/png;base64,{data}"/>')


def _page(cells, ground, zoom):
    """Sets (caption, (width, height), markup) cells in rows. A cell of None ends a row."""
    body, x, y, row_height, page_width = [], _GAP, _GAP, 0, 1
    for cell in cells:
        caption, (width, height), markup = cell or ("", (_PAGE_WIDTH, 0), "")
        room = max(width * zoom, len(caption) * _LETTER_WIDTH)
        if x > _GAP and x + room > _PAGE_WIDTH:
            x, y, row_height = _GAP, y + row_height + _CAPTION + _GAP, 0
        if cell:
            body.append(f'<g transform="translate({x} {y})"><text y="12" font-size="13" fill="#fff" stroke="#000" '
                        f'font-family="{FACES["plain"].family}" stroke-width="2" paint-order="stroke">'
                        f'{escape(caption)}</text>'
                        f'<g transform="translate(0 {_CAPTION}) scale({zoom})">{markup}</g></g>')
            x, row_height = x + math.ceil(room) + _GAP, max(row_height, math.ceil(height * zoom))
            page_width = max(page_width, x)
    size = (page_width, y + (row_height + _CAPTION + _GAP if row_height else 0))
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">'
            f'<rect width="100%" height="100%" fill="{ground}"/>{"".join(body)}</svg>')
    return raster.png(svg.Drawing(text, size, None), scale=1)


def contact_sheet(plan, prefixes, ground, zoom):
    """The pictures whose name, or whose source below pictures/ or sheets/, starts with one of `prefixes`."""
    def is_selected(picture):
        return picture.name.startswith(prefixes) or picture.source.partition("/")[2].startswith(prefixes)

    drawings = {picture.name: svg.draw(plan.sources, picture.source, picture.parameters)
                for picture in plan.pictures.values() if is_selected(picture)}
    drawings |= {path: svg.draw(plan.sources, path, {})
                 for path in plan.sources.find("drawings", ".svg") if path.startswith(prefixes)}
    if not drawings:
        raise BakeError(f"no picture starts with {' or '.join(prefixes)}")
    with ThreadPoolExecutor(4) as pool:
        images = pool.map(_image, drawings.values())
    return _page([(name.rpartition("/")[2], drawing.size, image)
                  for (name, drawing), image in zip(drawings.items(), images)], ground, zoom)


def filmstrips(plan, prefixes, ground, zoom):
    """A strip of moments for each animation whose baked path starts with one of `prefixes`."""
    moments = []
    for path, own_stem in animations.members(plan.sources):
        for stem, given in documents.members(plan.sources, path, own_stem):
            if stem.startswith(prefixes):
                skeleton = animations.Skeleton(plan.sources, path, stem, given)
                images = {name: _image(drawing, f'id="{name}"') for name, drawing in skeleton.drawings.items()}
                for animation in skeleton.animations:
                    moments += [*_filmstrip(skeleton, animation, images, ground, zoom), None]
    if not moments:
        raise BakeError(f"no animation starts with {' or '.join(prefixes)}")

    # Each is rasterised alone, since every tinted or blended bone costs a layer as large as the whole picture.
    def cell(moment):
        caption, drawing = moment
        return caption, drawing.size, _image(drawing, scale=zoom)

    with ThreadPoolExecutor(4) as pool:
        cells = list(pool.map(lambda moment: moment and cell(moment), moments))
    return _page(cells, ground, zoom)


def _filmstrip(skeleton, animation, images, ground, zoom):
    """(caption, drawing) of each moment."""
    times = [animation["duration"] * (index + 0.5) / (_FILM_FRAMES - 0.5) for index in range(_FILM_FRAMES)]
    poses = [list(_pose(animation, time)) for time in times]
    corners = [_apply(matrix, corner) for pose in poses for bone, frame, matrix, _, _ in pose
               for corner in _corners(bone, skeleton.drawings[frame])] or [(0, 0)]
    left, top = (max(-_MAX_FILM_CELL / 2, min(-_GAP, *axis)) for axis in zip(*corners))
    right, bottom = (min(_MAX_FILM_CELL / 2, max(_GAP, *axis)) for axis in zip(*corners))
    width, height = right - left, bottom - top
    shrink = min(1, (_PAGE_WIDTH / 4 - 2 * _GAP) / (width * zoom))
    size = (math.ceil(width * shrink), math.ceil(height * shrink))
    box = f'x="{left}" y="{top}" width="{width}" height="{height}"'
    for time, pose in zip(times, poses):
        definitions = [images[frame] for frame in sorted({frame for _, frame, *_ in pose})]
        layers = "".join(_layer(skeleton, definitions, *layer) for layer in pose)
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                f'viewBox="{left} {top} {width} {height}"><defs>{"".join(definitions)}</defs>'
                f'<rect {box} fill="{ground}"/><rect {box} fill="#0005"/>'
                f'<path d="M-6 0h12M0-6v12" stroke="#fff8"/>{layers}</svg>')
        yield f"{skeleton.name} {animation['name']} {time:.2f}", svg.Drawing(text, size, None)


def _pose(animation, time):
    """(bone, frame, matrix, opacity, colour) of each bone that shows at `time`. Matrices have y down, like SVG."""
    placed = {None: ((1, 0, 0, 1, 0, 0), 1)}
    for bone in animation["bones"]:
        at, scale, rotation, opacity, color, frame = (
            motion.value_at(bone.get("keys", []), name, time, bone.get(name, default))
            for name, default in zip(motion.PROPERTIES, ([0, 0], 1, 0, 255, "#ffffff", None)))
        scale_x, scale_y = scale if isinstance(scale, list) else (scale, scale)
        cos, sin = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
        outer, outer_opacity = placed[bone.get("parent")]
        turn = outer[:4] + (0, 0)
        matrix = (*_apply(turn, (cos * scale_x, sin * scale_x)), *_apply(turn, (-sin * scale_y, cos * scale_y)),
                  *_apply(outer, (at[0], -at[1])))
        opacity = outer_opacity * opacity / 255
        placed[bone["name"]] = (matrix, opacity)
        if frame and opacity > 0 and abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]) > 1e-6:
            yield bone, frame, matrix, opacity, color


def _apply(matrix, point):
    a, b, c, d, e, f = matrix
    return a * point[0] + c * point[1] + e, b * point[0] + d * point[1] + f


def _corners(bone, drawing):
    (width, height), (anchor_x, anchor_y) = drawing.size, bone.get("anchor", (0.5, 0.5))
    return [((x - anchor_x) * width, (y - 1 + anchor_y) * height) for x in (0, 1) for y in (0, 1)]


def _layer(skeleton, definitions, bone, frame, matrix, opacity, color):
    x, y = _corners(bone, skeleton.drawings[frame])[0]
    tint = ""
    if color != "#ffffff":
        red, green, blue, _ = (channel / 255 for channel in colors.channels(color))
        tint = f'filter="url(#tint{len(definitions)})"'
        definitions.append(f'<filter id="tint{len(definitions)}" color-interpolation-filters="sRGB"><feColorMatrix '
                           f'values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/></filter>')
    # SVG has no additive blending; "screen" is the nearest.
    blend = "screen" if bone.get("blend") == "add" else "normal"
    return (f'<g opacity="{opacity}" style="mix-blend-mode:{blend}"><use href="#{frame}" x="{x}" y="{y}" {tint} '
            f'transform="matrix({" ".join(map(str, matrix))})"/></g>')
