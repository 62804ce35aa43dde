"""What a person who edits a table is told about a slip."""

import shutil
import tempfile
import unittest
from pathlib import Path

from baker.errors import BakeError
from baker.sources import Sources
from baker.tables import FOLDER, meta_data

ASSETS = Path(__file__).resolve().parents[3] / "assets"


class TableFaults(unittest.TestCase):
    def test_a_slip_is_reported_with_its_file_and_line(self):
        slips = [
            ("heroes.csv", ",duelist,", ",duellist,", 'heroes.csv:2: unknown build "duellist" (did you mean "duelist"?)'),
            ("builds.csv", "560", "5b0", 'builds.csv:2: hp: "5b0" is not a number'),
            ("chapters.csv", "Cinder Forge", "Cinder, Forge", "chapters.csv:4: has 4 cells, not 3"),
            ("quests.csv", ",0,10,", ",0,10 20,", "quests.csv:2: has 2 goals but 1 rewards"),
            ("activities.csv", "11:00-15:00", "11-15", "activities.csv:4: window1 is not of the form 11:00-15:00"),
        ]
        for name, right, wrong, message in slips:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                table = shutil.copytree(ASSETS / FOLDER, Path(root) / FOLDER) / name
                table.write_text(table.read_text().replace(right, wrong, 1))
                with self.assertRaises(BakeError) as caught:
                    meta_data(Sources(root))
                self.assertEqual(str(caught.exception), message)
