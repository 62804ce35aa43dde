import os
import shutil
from unittest import mock

from workshop import WorkshopTest, square

USES_DOT = '<svg width="4" height="4"><include href="dot.svg"/></svg>'


class OvenTest(WorkshopTest):
    def test_bakes_again_only_what_a_change_reaches(self):
        self.bake({"drawings/dot.svg": square("#f00"), "pictures/a.svg": USES_DOT, "pictures/b.svg": square("#00f"),
                   "data/names.csv": "Ling"})
        self.assertEqual(self.bake().baked, [])

        self.assertEqual(self.bake({"drawings/dot.svg": square("#00ff00")}).baked, ["a.png"])
        self.assertEqual(self.pixel("a.png", 0, 0), "#00ff00ff")

        (self.out / "data/names.csv").unlink()
        self.assertEqual(self.bake().baked, ["data/names.csv"])

    def test_removes_its_own_stale_files_and_no_others(self):
        self.bake({"pictures/a.svg": square("#f00")})
        (self.out / "notes.txt").touch()
        (self.sources / "pictures/a.svg").unlink()
        self.bake()
        self.assertFalse((self.out / "a.png").exists())
        self.assertTrue((self.out / "notes.txt").exists())

    def test_a_fault_stays_reported_and_spares_other_assets(self):
        outcome = self.try_bake({"pictures/a.svg": USES_DOT, "pictures/b.svg": square("#00f")})
        self.assertIn("b.png", outcome.baked)
        self.assertEqual(self.try_bake().errors, ["pictures/a.svg: drawings/dot.svg: no such file or directory"])
        self.assertEqual(self.bake({"drawings/dot.svg": square("#f00")}).baked, ["a.png"])

    def test_a_prefix_selects_outputs(self):
        files = {"pictures/ui/a.svg": square("#f00"), "pictures/b.svg": square("#00f")}
        self.assertEqual(self.bake(files, ["ui/"]).baked, ["ui/a.png"])

    def test_a_fresh_folder_is_filled_from_the_cache(self):
        self.bake({"pictures/a.jpg.svg": square("#f00"), "sheets/ui/main/b.svg": square("#00f")})
        shutil.rmtree(self.out)
        with mock.patch.dict(os.environ, PATH=""):
            self.bake()
        self.assertEqual((self.out / "a.jpg").read_bytes()[:2], b"\xff\xd8")
