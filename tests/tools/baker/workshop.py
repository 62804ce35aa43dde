"""A throw-away folder of sources, with a cache and a baked folder of its own."""

import json
import os
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from baker import raster
from baker.kinds import plan_all
from baker.oven import Oven


def square(fill, size=4, extra=""):
    return f'<svg width="{size}" height="{size}" {extra}><rect width="{size}" height="{size}" fill="{fill}"/></svg>'


class WorkshopTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(folder / "cache")))
        self.sources = folder / "assets"
        self.out = folder / "baked"
        self.write({"layouts/theme.json": '{colors: {gold: "#d9b45b"}}'})

    def write(self, files):
        for path, text in files.items():
            (self.sources / path).parent.mkdir(parents=True, exist_ok=True)
            (self.sources / path).write_text(text)

    def try_bake(self, files=None, prefixes=()):
        self.write(files or {})
        return Oven(self.out).bake(plan_all(self.sources), prefixes)

    def bake(self, files=None, prefixes=()):
        outcome = self.try_bake(files, prefixes)
        self.assertEqual(outcome.errors, [])
        return outcome

    def assert_faults(self, path, cases):
        """Each text, as the source `path`, gives one error that names the file and holds the words paired with it."""
        for text, words in cases:
            with self.subTest(text):
                errors = self.try_bake({path: text}).errors
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(path, errors[0])
                self.assertIn(words, errors[0])

    def baked_json(self, path):
        return json.loads((self.out / path).read_text())

    def pixel(self, path, x, y):
        bitmap = raster.Bitmap.from_png((self.out / path).read_bytes())
        return "#" + bitmap.row(y)[x * 4:x * 4 + 4].hex()
