"""Packs drawings into a sheet: one picture and the list of its frames."""

import math
from concurrent.futures import ThreadPoolExecutor

from . import documents, raster, typefaces
from .cache import cached
from .errors import BakeError, inside

MAX_SIDE = 4096

# A frame's edge is repeated this many pixels outwards, so that filtering never reaches a neighbour.
EXTRUSION = 2

_RASTERISERS = 4


def _pack_into(sizes, width):
    """Puts each box, tallest first, as high as it goes on the skyline of those before. Gives places and height."""
    skyline = [(0, 0)]
    places = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        best = None
        for index, (left, top) in enumerate(skyline):
            if left + w > width:
                break
            end = index + 1
            while end < len(skyline) and skyline[end][0] < left + w:
                top = max(top, skyline[end][1])
                end += 1
            best = min(best or (top, left, index, end), (top, left, index, end))
        top, left, index, end = best
        places[name] = (left, top)
        reaches_next = left + w == (skyline[end][0] if end < len(skyline) else width)
        skyline[index:end] = [(left, top + h)] + ([] if reaches_next else [(left + w, skyline[end - 1][1])])
    return places, max(1, *(top for _, top in skyline))


def pack(sizes):
    """The top left corner of each of the named boxes, and the size of the sheet."""
    area = sum(w * h for w, h in sizes.values())
    width = min(MAX_SIDE, max([math.isqrt(area * 5 // 4), 1, *(w for w, _ in sizes.values())]))
    if all(w <= width for w, _ in sizes.values()):
        places, height = _pack_into(sizes, width)
        if height <= MAX_SIDE:
            return places, (width, height)
    raise BakeError(f"the frames do not fit into {MAX_SIDE} by {MAX_SIDE} pixels; large ones belong in pictures/")


def bake(stem, drawings):
    """The two files of the sheet `stem` that holds `drawings`, by frame name."""
    sizes = {name: raster.pixel_size(drawing) for name, drawing in drawings.items()}
    cells, sheet_size = pack({name: (w + 2 * EXTRUSION, h + 2 * EXTRUSION) for name, (w, h) in sizes.items()})
    places = {name: (x + EXTRUSION, y + EXTRUSION) for name, (x, y) in cells.items()}

    def rasterise(name):
        with inside(name):
            return raster.Bitmap.from_png(raster.png(drawings[name]))

    def compose():
        sheet = raster.Bitmap.blank(*sheet_size)
        with ThreadPoolExecutor(_RASTERISERS) as pool:
            for name, bitmap in zip(drawings, pool.map(rasterise, drawings)):
                sheet.paste(bitmap, *places[name], EXTRUSION)
        return sheet.to_png()

    frames = {name: {"rect": [*places[name], *sizes[name]]} | ({"slice": drawing.slice} if drawing.slice else {})
              for name, drawing in drawings.items()}
    return {f"{stem}.plist": documents.dump({"picture": f"{stem}.png", "frames": frames}),
            f"{stem}.png": cached(("sheet", raster.PNG_ENCODING, sheet_size, places, drawings, typefaces.FACES), compose)}
