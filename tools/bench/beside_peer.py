"""Compares the resident memory of the real game at the hub with that of a peer game's title screen, both in
windows of 960 by 640 on one private X display, in one run: Battle for Wesnoth 1.16 as Debian packages it, which
is installed only for this measurement. Prints both, and the load average.

Usage: beside_peer.py BUILD-FOLDER [PEER-PROGRAM]"""

import contextlib
import os
import sys
import tempfile
import time
from pathlib import Path

from at_rest import game_at_sign_in, sign_in  # which puts the helpers of tests/window on the path

from desktop import Program

PEER = "/usr/games/wesnoth-1.16"
# Resident memory that moves by less than this over the span below has settled.
SETTLED_MIB = 1
SETTLING_SECONDS = 5


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError(f"no resident memory for process {pid}")


def settled_mib(pid):
    """Once the figure has stopped moving, as a title screen's does after its loading."""
    previous = resident_mib(pid)
    while True:
        time.sleep(SETTLING_SECONDS)
        now = resident_mib(pid)
        if abs(now - previous) < SETTLED_MIB:
            return now
        previous = now


def main():
    peer_program = sys.argv[2] if len(sys.argv) > 2 else PEER
    with contextlib.ExitStack() as stack:
        home = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="ninefold-beside-peer-")))
        display, game = game_at_sign_in(stack, home)
        sign_in(game)
        (home / "peer").mkdir()
        peer = stack.enter_context(Program(peer_program, "-r", "960x640", "-w", "--nosound", env={
            **os.environ, "HOME": str(home / "peer"), "XDG_CONFIG_HOME": str(home / "peer/config"),
            "XDG_DATA_HOME": str(home / "peer/data"), "DISPLAY": display.name, "SDL_AUDIODRIVER": "dummy",
            "LP_NUM_THREADS": "2"}))
        display.xdotool("search", "--sync", "--onlyvisible", "--name", "Wesnoth")
        peer_mib = settled_mib(peer._process.pid)
        game_mib = settled_mib(game._process.pid)
        print(f"load: {open('/proc/loadavg').read().split()[0]}")
        print(f"resident memory: the game at the hub {game_mib:.1f} MiB, the peer's title screen {peer_mib:.1f} MiB"
              f" ({game_mib / peer_mib:.2f} times)")
        game.assert_clean_end(game.stop())
        return 0 if game_mib < peer_mib else 1


if __name__ == "__main__":
    sys.exit(main())
