"""Read access to the sources. It notes every file read, which is how a job's inputs become known."""

import os
from pathlib import Path

from . import colors, documents
from .errors import BakeError, inside
from .expressions import substitute

THEME = "layouts/theme.json"


def stamp(path):
    """What changes when a file does; None if it is missing."""
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


class Sources:
    """Paths are relative to the folder of sources, or absolute."""

    def __init__(self, root):
        self.root = Path(root)
        self.inputs = {}
        self._documents = {}
        self._palette = None

    def find(self, folder, suffix=""):
        """The files below `folder` whose names end in `suffix`, in order."""
        found = []
        for parent, _, names in os.walk(self.root / folder):
            parent = os.path.relpath(parent, self.root)
            found += [f"{parent}/{name}" for name in names if name.endswith(suffix) and not name.startswith(".")]
        return sorted(found)

    def depend(self, path):
        """Notes a file as an input, and gives its full path for a tool that reads it."""
        full = os.path.join(self.root, path)
        self.inputs.setdefault(full, stamp(full))
        return full

    def bytes(self, path):
        try:
            with open(self.depend(path), "rb") as file:
                return file.read()
        except OSError as error:
            raise BakeError(error.strerror.lower()) from None

    def text(self, path):
        try:
            return self.bytes(path).decode()
        except UnicodeDecodeError:
            raise BakeError("is not UTF-8") from None

    def document(self, path):
        """A parsed JSON source, which the caller must not change."""
        if path not in self._documents:
            self._documents[path] = documents.parse(self.text(path))
        return self._documents[path]

    def palette(self):
        """The theme's colours by name."""
        if self._palette is None:
            palette = {}
            with inside(THEME):
                for name, color in self.document(THEME).get("colors", {}).items():
                    palette[name] = colors.resolve(substitute(color, palette), palette)
            self._palette = palette
        return self._palette
