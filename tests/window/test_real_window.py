"""Plays the real program by mouse and keyboard, against the real sandbox: test_real_window.py BUILD-FOLDER"""

import contextlib
import json
import os
import re
import socket
import sys
import tempfile
from pathlib import Path

from desktop import Display, Program, wait_until

BUILD = Path(sys.argv[1])
DESIGN_WIDTH, DESIGN_HEIGHT = 960, 640
ACCOUNT = "pilgrim"
ROLE = "Lin Reed"
SIGN_IN = "platform/sign_in"
LOG_IN = "scene/login_ui/login_ui"
CREATE_ROLE = "scene/login_ui/create_role_ui"
RECONNECT = "scene/main_ui/reconnect"
SERVER_LIST_ARRIVED = r"ACCOUNTEVENTDISPATCHER_H_:\*+cmd:3$"
ROLE_ARRIVED = r"GAMEEVENTDISPATCHER_H_:\*+cmd:3$"
LINK_CLOSED = "the game server's link is closed$"
SANDBOX_PORTS = 4


def find(widget, name, left=0, bottom=0):
    """Where a baked layout anchors the widget, in design points."""
    x, y = widget.get("at", (0, 0))
    x, y = left + x, bottom + y
    if widget.get("name") == name:
        return x, y
    width, height = widget.get("size", (0, 0))
    across, up = widget.get("anchor", (0, 0) if widget["type"] == "Panel" else (0.5, 0.5))
    places = (find(child, name, x - across * width, y - up * height) for child in widget.get("children", []))
    return next(filter(None, places), None)


class Game(Program):
    def __init__(self, display, data_home, **env):
        super().__init__(BUILD / "bin/ninefold", "--verbose", env={
            **os.environ, **env, "XDG_DATA_HOME": str(data_home), "DISPLAY": display.name, "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "dummy", "XMODIFIERS": "@im=none", "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "LP_NUM_THREADS": "2",
            # The X and OpenGL libraries keep memory to the end, and are unloaded before it can be traced to them.
            "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"})
        self._display = display

    def await_scene(self, name):
        self.expect(f"on stage: {name}$")

    def take_window(self, width, height):
        """Does a window manager's work: puts the window in the corner, at that size, and gives it the keyboard."""
        window = self._display.xdotool("search", "--sync", "--onlyvisible", "--name", "^Ninefold$").strip()
        self._display.xdotool("windowmove", window, 0, 0, "windowsize", window, width, height, "windowfocus", window)
        self._width, self._height = width, height

    def click(self, layout, widget):
        x, y = find(json.loads((BUILD / f"assets/{layout}.ExportJson").read_text())["root"], widget)
        scale = min(self._width / DESIGN_WIDTH, self._height / DESIGN_HEIGHT)
        self._display.xdotool("mousemove", round(self._width / 2 + (x - DESIGN_WIDTH / 2) * scale),
                              round(self._height / 2 - (y - DESIGN_HEIGHT / 2) * scale), "click", 1)

    def retype(self, layout, field, text):
        longest_text = 24
        self.click(layout, field)
        self.expect("text input at")
        self.press("End", *["BackSpace"] * longest_text)
        self._display.xdotool("type", text)

    def press(self, *keys):
        self._display.xdotool("key", *keys)

    def assert_clean_end(self, status):
        complaints = [line for line in self.lines if re.match(r"\S+ (warning|error): ", line)]
        assert (status, complaints) == (0, []), f"exit status {status}, {complaints}"


def free_ports():
    """The first of a run of free ports, so that a sandbox can be started again where it was."""
    while True:
        # Below the range from which the system takes the ports of outgoing links.
        first = int.from_bytes(os.urandom(2), "big") % 12000 + 20000
        with contextlib.ExitStack() as held:
            try:
                for port in range(first, first + SANDBOX_PORTS):
                    held.enter_context(socket.create_server(("127.0.0.1", port)))
            except OSError:
                continue
        return first


class Sandbox(Program):
    def __init__(self, database, first_port):
        super().__init__(BUILD / "bin/ninefold-sandbox", "--port", str(first_port), "--database", database)

    def __enter__(self):
        try:
            self.ready = self.expect(r"ready: channel (\d+), account (\d+), .* updates (\S+)")
        except AssertionError as failure:
            self.__exit__(failure)
            raise
        return self

    def kill(self):
        """As a crash would end it: nothing is closed in good order."""
        self._process.kill()
        return self.exit_status()


def point_at_sandbox(data_home, sandbox):
    channel, account, updates = sandbox.ready.groups()
    config = data_home / "ninefold/data/config.xml"
    config.parent.mkdir(parents=True)
    config.write_text(f"""<config><network>
        <account_server_ip>127.0.0.1</account_server_ip><account_server_port>{account}</account_server_port>
        <account_py_server_ip>127.0.0.1</account_py_server_ip><account_py_server_port>{channel}</account_py_server_port>
        <update_url>{updates}</update_url>
    </network></config>""")


def first_run_creates_a_role(game):
    # Where EGL cannot draw, OpenGL still can through GLX, and the picture is kept in a texture.
    game.expect("EGL cannot draw here, so the window draws through GLX")
    game.await_scene("LoginUI")
    game.take_window(DESIGN_WIDTH, DESIGN_HEIGHT)
    game.retype(SIGN_IN, "sdk_account", ACCOUNT)
    game.press("Return")
    game.expect(SERVER_LIST_ARRIVED)
    game.click(LOG_IN, "Button_login")

    game.await_scene("CreateRoleUI")
    game.retype(CREATE_ROLE, "role_name_label", ROLE)
    game.click(CREATE_ROLE, "button_create_role_ok")
    game.await_scene("StoryLayer")
    game.assert_clean_end(game.stop())


def second_run_returns_to_it_in_a_wider_window(game, display, restart_sandbox):
    # Mesa keeps the pixels of a window drawn through EGL when asked, so the picture is kept in the window itself.
    game.expect("the window keeps its pixels over a swap")
    game.await_scene("LoginUI")
    game.take_window(1400, 720)
    # The picture is 1080 wide, between black borders.
    wait_until("the picture to fit the window",
               lambda: [display.is_black(x, 360) for x in (150, 170, 1230, 1250)] == [True, False, False, True])
    game.click(SIGN_IN, "sdk_sign_in")
    game.expect(SERVER_LIST_ARRIVED)
    game.click(LOG_IN, "Button_login")

    game.await_scene("MainUI")
    restart_sandbox()
    game.expect(LINK_CLOSED)
    game.click(RECONNECT, "Button_reconnect")
    game.expect(ROLE_ARRIVED)
    game.press("Escape")
    game.expect("Released")
    game.click("platform/exit", "sdk_exit")
    game.assert_clean_end(game.exit_status())


def main():
    with contextlib.ExitStack() as stack:
        home = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="ninefold-window-")))
        display = stack.enter_context(Display(home))
        database = home / "sandbox.db"
        first_port = free_ports()
        sandboxes = [stack.enter_context(Sandbox(database, first_port))]
        point_at_sandbox(home, sandboxes[0])

        def restart_sandbox():
            assert sandboxes[-1].kill() == -9
            sandboxes.append(stack.enter_context(Sandbox(database, first_port)))

        # As on a machine whose OpenGL has no EGL: no vendor library is found.
        with Game(display, home, __EGL_VENDOR_LIBRARY_FILENAMES=str(home / "no-egl.json")) as game:
            first_run_creates_a_role(game)
        with Game(display, home) as game:
            second_run_returns_to_it_in_a_wider_window(game, display, restart_sandbox)

        assert sandboxes[-1].stop() == 0, "the sandbox did not end cleanly"
        assert json.loads((home / "ninefold/settings.json").read_text())["account_name"] == ACCOUNT
        assert ROLE.encode() in database.read_bytes(), "the server has no role of the typed name"


if __name__ == "__main__":
    main()
