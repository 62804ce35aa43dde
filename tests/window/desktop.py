"""Real programs on a private X display. Every wait is for something that can be seen, never for a span of time."""

import contextlib
import os
import queue
import re
import struct
import subprocess
import threading
import time

# For one step, on a loaded machine, under the sanitizers.
PATIENCE_SECONDS = 180


def wait_until(what, holds):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not holds():
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)


class Program(contextlib.AbstractContextManager):
    """A child process whose output is read line by line, and shown if the test fails."""

    def __init__(self, *command, env=None):
        self._name = os.path.basename(command[0])
        self._process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                         stderr=subprocess.STDOUT, text=True, errors="replace")
        self.lines = []
        self._unread = queue.SimpleQueue()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self._process.stdout:
            self.lines.append(line.rstrip())
            self._unread.put(line.rstrip())
        self._unread.put(None)

    def expect(self, pattern):
        """The match of the next line that has one."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        with contextlib.suppress(queue.Empty):
            while (line := self._unread.get(timeout=max(0, deadline - time.monotonic()))) is not None:
                if match := re.search(pattern, line):
                    return match
        raise AssertionError(f"{self._name} did not print {pattern!r}")

    def exit_status(self):
        status = self._process.wait(PATIENCE_SECONDS)
        self._reader.join(PATIENCE_SECONDS)
        return status

    def stop(self):
        self._process.terminate()
        return self.exit_status()

    def __exit__(self, failure, *_):
        try:
            self.stop()
        finally:
            self._process.kill()
        if failure:
            print(f"---- the last lines of {self._name}", *self.lines[-40:], sep="\n")


class Display(Program):
    """An X server on a free display number, which keeps its screen in a file of `folder`."""

    def __init__(self, folder):
        # Without key repeat (-r), a key that a stall holds down still types one letter.
        super().__init__("Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", "-fbdir", folder,
                         "-nolisten", "tcp", "-noreset", "-r")
        self._screen = folder / "Xvfb_screen0"

    def __enter__(self):
        try:
            self.name = ":" + self.expect(r"^\d+$")[0]
        except AssertionError as failure:
            self.__exit__(failure)
            raise
        return self

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env={**os.environ, "DISPLAY": self.name}, check=True,
                              stdout=subprocess.PIPE, text=True, timeout=PATIENCE_SECONDS).stdout

    def is_black(self, x, y):
        with open(self._screen, "rb") as dump:
            # An XWD file: a header, a colour table, then rows of four bytes a pixel.
            header = struct.unpack(">25I", dump.read(100))
            header_bytes, row_bytes, colours = header[0], header[12], header[19]
            dump.seek(header_bytes + 12 * colours + y * row_bytes + 4 * x)
            return dump.read(3) == bytes(3)
