"""From plain SVG to pixels, PNG and JPEG."""

import math
import struct
import zlib
from dataclasses import dataclass

from . import programs, typefaces
from .cache import cached

PIXELS_PER_POINT = 2
BYTES_PER_PIXEL = 4
# How the game's PNG files are written: rows unfiltered, deflated at level 3. The drawings are flat colours and
# clean edges, which repeat well as they are: filtering the rows makes no file much smaller, and the game's
# decoder then spends more time undoing the filters than the smaller files save. Deflating at level 3 rather
# than 4 to 9 makes the files about as large and inflates much faster (docs/measuring.md). Part of the key of
# whatever is cached in that form.
PNG_ENCODING = ("unfiltered", 3)


def pixel_size(drawing, scale=PIXELS_PER_POINT):
    return tuple(math.ceil(side * scale) for side in drawing.size)


def png(drawing, scale=PIXELS_PER_POINT):
    """As the rasteriser writes it, for previews and for further work."""
    width, height = pixel_size(drawing, scale)
    command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
    return cached((command, drawing.text, typefaces.FACES), lambda: programs.run(
        command, drawing.text.encode(), FONTCONFIG_FILE=typefaces.fontconfig_file()))


def game_png(drawing):
    """A picture file of the game (PNG_ENCODING)."""
    lossless = png(drawing)
    return cached(("game png", PNG_ENCODING, lossless), lambda: Bitmap.from_png(lossless).to_png())


def jpeg(drawing):
    command = ["pnmtojpeg", "--quality=92", "--sample=1x1,1x1,1x1", "--optimize"]
    lossless = png(drawing)
    return cached((command, lossless), lambda: programs.run(command, programs.run(["pngtopam", "-mix"], lossless)))


@dataclass
class Bitmap:
    """Rows of RGBA from the top, with straight alpha."""

    width: int
    height: int
    pixels: bytearray

    @classmethod
    def blank(cls, width, height):
        return cls(width, height, bytearray(width * height * BYTES_PER_PIXEL))

    @classmethod
    def from_png(cls, data):
        """Reads a PNG in RGB or RGBA."""
        width, height = struct.unpack_from(">II", data, 16)
        packed = cached(("rgba", data), lambda: zlib.compress(programs.run(["pngtopam", "-alphapam"], data), 1))
        return cls(width, height, bytearray(zlib.decompress(packed)[-width * height * BYTES_PER_PIXEL:]))

    def row(self, y):
        stride = self.width * BYTES_PER_PIXEL
        return self.pixels[y * stride:(y + 1) * stride]

    def paste(self, bitmap, x, y, extrusion):
        """Copies `bitmap` to (x, y), and repeats its outermost pixels `extrusion` times on every side."""
        for line in range(-extrusion, bitmap.height + extrusion):
            row = bitmap.row(min(max(line, 0), bitmap.height - 1))
            row = row[:BYTES_PER_PIXEL] * extrusion + row + row[-BYTES_PER_PIXEL:] * extrusion
            start = ((y + line) * self.width + x - extrusion) * BYTES_PER_PIXEL
            self.pixels[start:start + len(row)] = row

    def to_png(self):
        def chunk(body):
            return struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        # Filter type 0, none, on every row.
        rows = b"".join(b"\0" + self.row(y) for y in range(self.height))
        level = PNG_ENCODING[1]
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR" + header) + chunk(b"IDAT" + zlib.compress(rows, level)) + chunk(b"IEND")
