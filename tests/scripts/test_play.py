"""./play before it builds: it needs a display, and says so before anything else."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

PLAY = Path(__file__).resolve().parents[2] / "play"

# Stands in for the real set-up: each step is noted, and the build ends the run.
FAKE_SETUP = """
step() { :; }
install_packages() { echo install >>calls; }
build() { echo build >>calls; exit 0; }
"""


class PlayTest(unittest.TestCase):
    def play(self, **display):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            shutil.copy(PLAY, root / "play")
            (root / "tools").mkdir()
            (root / "tools/setup.sh").write_text(FAKE_SETUP)
            env = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
            run = subprocess.run([root / "play"], env={**env, **display}, capture_output=True, text=True,
                                 check=False)
            calls = (root / "calls").read_text().split() if (root / "calls").exists() else []
            return run.returncode, run.stderr, calls

    def test_without_a_display_it_says_so_before_installing_or_building(self):
        status, said, calls = self.play()
        self.assertEqual((status, calls), (1, []))
        self.assertIn("there is no display here", said)
        self.assertIn("./check needs no display", said)

    def test_a_display_or_a_chosen_driver_lets_it_build(self):
        for display in ({"DISPLAY": ":0"}, {"WAYLAND_DISPLAY": "wayland-0"}, {"SDL_VIDEODRIVER": "kmsdrm"}):
            with self.subTest(display):
                self.assertEqual(self.play(**display), (0, "", ["install", "build"]))


if __name__ == "__main__":
    unittest.main()
