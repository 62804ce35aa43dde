"""Measures the processor time of the real game at the hub, shown and minimised, in a real window on a private X
display against the real sandbox. Exits non-zero if the minimised game uses more than its budget.

Usage: minimised.py BUILD-FOLDER"""

import contextlib
import os
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests/window"))

from desktop import Display  # noqa: E402
from test_real_window import (LOG_IN, SERVER_LIST_ARRIVED, SIGN_IN, Game, Sandbox, free_ports,  # noqa: E402
                              point_at_sandbox)

# Of one core.
MOST_MINIMISED_PERCENT = 1
SETTLING_SECONDS = 3
MEASURED_SECONDS = 10


def processor_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # The name, in brackets, may hold spaces: the fields are counted from its end.
        fields = stat.read().rsplit(")", 1)[1].split()
    user, system = int(fields[11]), int(fields[12])
    return (user + system) / os.sysconf("SC_CLK_TCK")


def percent_of_a_core(pid, seconds):
    time.sleep(SETTLING_SECONDS)
    start_wall, start_processor = time.monotonic(), processor_seconds(pid)
    time.sleep(seconds)
    return 100 * (processor_seconds(pid) - start_processor) / (time.monotonic() - start_wall)


def game_at_hub(stack, prefix):
    """The real game signed in as the veteran, in a window of 960 by 640 on a private display, and its folder."""
    home = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix=prefix)))
    display = stack.enter_context(Display(home))
    sandbox = stack.enter_context(Sandbox(home / "sandbox.db", free_ports()))
    point_at_sandbox(home, sandbox)
    game = stack.enter_context(Game(display, home))

    game.await_scene("LoginUI")
    game.take_window(960, 640)
    game.retype(SIGN_IN, "sdk_account", "veteran")
    game.press("Return")
    game.expect(SERVER_LIST_ARRIVED)
    game.click(LOG_IN, "Button_login")
    game.await_scene("MainUI")
    return home, display, game


def main():
    with contextlib.ExitStack() as stack:
        _, display, game = game_at_hub(stack, "ninefold-minimised-")
        pid = game._process.pid
        window = display.xdotool("search", "--sync", "--onlyvisible", "--name", "^Ninefold$").strip()

        shown = percent_of_a_core(pid, MEASURED_SECONDS)
        # Without a window manager, taking the window off the screen is how it is minimised.
        display.xdotool("windowunmap", "--sync", window)
        minimised = percent_of_a_core(pid, MEASURED_SECONDS)
        display.xdotool("windowmap", "--sync", window)
        restored = percent_of_a_core(pid, MEASURED_SECONDS)
        print(f"load: {open('/proc/loadavg').read().split()[0]}")
        print(f"processor time at the hub, in % of one core: shown {shown:.1f}, minimised {minimised:.2f}"
              f" (budget {MOST_MINIMISED_PERCENT}), shown again {restored:.1f}")
        game.assert_clean_end(game.stop())
        if minimised > MOST_MINIMISED_PERCENT:
            print("the minimised game is over its budget", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
