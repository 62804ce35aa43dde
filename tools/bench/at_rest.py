"""Measures the processor time of the real game at rest in a real window on a private X display, against the real
sandbox: on the sign-in screen, at the hub as it first shows after signing in (with the veteran's daily gift), at
the hub minimised, and shown again. With --peer COMMAND..., runs that program on a display of its own through the
same time, and measures it beside the game. Exits non-zero if the minimised game uses more than its budget, or if
the game uses more than the peer on the sign-in screen or at the hub.

Usage: at_rest.py BUILD-FOLDER [--peer COMMAND...]"""

import contextlib
import os
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests/window"))

from desktop import Display, Program  # noqa: E402
from test_real_window import (LOG_IN, SERVER_LIST_ARRIVED, SIGN_IN, Game, Sandbox, free_ports,  # noqa: E402
                              point_at_sandbox)

# Of one core.
MOST_MINIMISED_PERCENT = 1
SETTLING_SECONDS = 3
MEASURED_SECONDS = 10
# Long enough for the peer to reach its first screen on a loaded machine.
PEER_LOADING_SECONDS = 60


def processor_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # The name, in brackets, may hold spaces: the fields are counted from its end.
        fields = stat.read().rsplit(")", 1)[1].split()
    user, system = int(fields[11]), int(fields[12])
    return (user + system) / os.sysconf("SC_CLK_TCK")


def percents_of_a_core(pids, seconds=MEASURED_SECONDS):
    """Of each process, over the same span."""
    time.sleep(SETTLING_SECONDS)
    start_wall, start = time.monotonic(), [processor_seconds(pid) for pid in pids]
    time.sleep(seconds)
    wall = time.monotonic() - start_wall
    return [100 * (processor_seconds(pid) - begun) / wall for pid, begun in zip(pids, start)]


def start_peer(stack, home, command):
    display = stack.enter_context(Display(home / "peer"))
    peer_home = home / "peer-home"
    peer_home.mkdir()
    # The game's own window runs with the same drawing threads.
    peer = stack.enter_context(Program(*command, env={
        **os.environ, "HOME": str(peer_home), "XDG_CONFIG_HOME": str(peer_home), "XDG_DATA_HOME": str(peer_home),
        "XDG_CACHE_HOME": str(peer_home), "DISPLAY": display.name, "SDL_AUDIODRIVER": "dummy",
        "LP_NUM_THREADS": "2"}))
    return peer._process.pid, time.monotonic() + PEER_LOADING_SECONDS


def game_at_sign_in(stack, home):
    """The real game against the real sandbox, in a window of 960 by 640 on a private display, at its sign-in."""
    display = stack.enter_context(Display(home))
    sandbox = stack.enter_context(Sandbox(home / "sandbox.db", free_ports()))
    point_at_sandbox(home, sandbox)
    game = stack.enter_context(Game(display, home))
    game.await_scene("LoginUI")
    game.take_window(960, 640)
    return display, game


def sign_in(game):
    """As the veteran, into the hub."""
    game.retype(SIGN_IN, "sdk_account", "veteran")
    game.press("Return")
    game.expect(SERVER_LIST_ARRIVED)
    game.click(LOG_IN, "Button_login")
    game.await_scene("MainUI")


def main():
    arguments = sys.argv[1:]
    peer_command = arguments[arguments.index("--peer") + 1:] if "--peer" in arguments else []
    with contextlib.ExitStack() as stack:
        home = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="ninefold-at-rest-")))
        (home / "peer").mkdir()
        peer_pid, peer_ready = start_peer(stack, home, peer_command) if peer_command else (None, 0)

        display, game = game_at_sign_in(stack, home)
        pids = [game._process.pid] + ([peer_pid] if peer_pid else [])

        time.sleep(max(0, peer_ready - time.monotonic()))
        figures = {"the sign-in screen": percents_of_a_core(pids)}
        sign_in(game)
        window = display.xdotool("search", "--sync", "--onlyvisible", "--name", "^Ninefold$").strip()
        figures["the hub"] = percents_of_a_core(pids)
        # Without a window manager, taking the window off the screen is how it is minimised.
        display.xdotool("windowunmap", "--sync", window)
        figures["minimised"] = percents_of_a_core(pids)
        display.xdotool("windowmap", "--sync", window)
        figures["shown again"] = percents_of_a_core(pids)

        print(f"load: {open('/proc/loadavg').read().split()[0]}")
        print("processor time, in % of one core:")
        for what, percents in figures.items():
            beside = f", the peer {percents[1]:.1f}" if peer_pid else ""
            print(f"  {what}: the game {percents[0]:.2f}{beside}")
        game.assert_clean_end(game.stop())

    over = [f"minimised, over {MOST_MINIMISED_PERCENT}%"] if figures["minimised"][0] > MOST_MINIMISED_PERCENT else []
    if peer_pid:
        over += [f"{what}, over the peer" for what in ("the sign-in screen", "the hub")
                 if figures[what][0] >= figures[what][1]]
    for line in over:
        print(f"the game at rest is over its budget: {line}", file=sys.stderr)
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
