"""The game's three faces, from the font packages in packages.txt."""

from html import escape
from pathlib import Path
from typing import NamedTuple

from . import cache
from .errors import BakeError


class Face(NamedTuple):
    baked: str
    family: str
    file: str


FACES = {
    "display": Face("fonts/HZGB.TTF", "Reggae One", "/usr/share/fonts/truetype/reggae/ReggaeOne-Regular.ttf"),
    "plain": Face("fonts/jingdianheiti.ttf", "Cabin", "/usr/share/fonts/opentype/cabin/Cabin-SemiBold.otf"),
    "fallback": Face("fonts/fallback.ttf", "WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
}


def fontconfig_file():
    """A font configuration that knows these faces and no others, so that text is drawn alike on every machine."""
    home = cache.folder() / "fonts" / cache.digest(FACES)[:16]
    configuration = home / "fonts.conf"
    if not configuration.exists():
        for name, face in FACES.items():
            if not Path(face.file).exists():
                raise BakeError(f"{face.file} is not installed (see packages.txt)")
            cache.write_atomically(home / "faces" / name, Path(face.file).read_bytes())
        place = escape(str(home))
        text = f"<fontconfig><dir>{place}/faces</dir><cachedir>{place}/index</cachedir></fontconfig>"
        cache.write_atomically(configuration, text.encode())
    return str(configuration)
