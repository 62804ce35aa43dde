"""Fails unless every game command crossed a real socket, the way it is meant to go, somewhere in the suite.

The private sandboxes of the client's tests note each command number that passes their game links, and every
test notes its own name, in one log. This runs after all of them. It skips when the log does not name every test
that takes part, since a partial run proves nothing about the rest.

    check_crossings.py Shared/Commands.h LOG CTEST BUILD_FOLDER
"""

import json
import re
import subprocess
import sys
from pathlib import Path

SKIP = 77
ENTRY = re.compile(r"^\s*(\w+)\s*=\s*(\d+),\s*//\s*(.*)$")


def expected_crossings(header):
    """From the comments of the game commands: "request -> answer", "push ...", or a request alone."""
    text = header.read_text()
    body = text[text.index("enum class GameCommand"):]
    body = body[:body.index("};")]
    crossings = {}
    for line in body.splitlines():
        match = ENTRY.match(line)
        if not match:
            continue
        name, number, comment = match.group(1), int(match.group(2)), match.group(3)
        ways = set()
        if comment.startswith("push") or comment.startswith("->"):
            ways.add("to client")
        else:
            ways.add("from client")
            if "->" in comment:
                ways.add("to client")
        crossings[number] = (name, ways)
    keep_alive = re.search(r"KEEP_ALIVE_CMD = (\d+);", text)
    crossings[int(keep_alive.group(1))] = ("keep-alive", {"from client"})
    return crossings


def taking_part(ctest, build):
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    names = set()
    for test in json.loads(listing)["tests"]:
        for prop in test.get("properties", []):
            if prop["name"] == "FIXTURES_REQUIRED" and "command_log" in prop["value"]:
                names.add(test["name"])
    return names


def main(header, log, ctest, build):
    log = Path(log)
    lines = log.read_text().splitlines() if log.exists() else []
    ran = {line[len("test "):] for line in lines if line.startswith("test ")}
    missing_tests = taking_part(ctest, build) - ran
    if missing_tests:
        print(f"Skipped: {len(missing_tests)} tests did not run, such as {sorted(missing_tests)[0]}")
        return SKIP

    seen = set()
    for line in lines:
        for way in ("from client", "to client"):
            if line.startswith(way + " "):
                seen.add((way, int(line[len(way) + 1:])))
    faults = [f"{name} ({number}) never crossed {way}"
              for number, (name, ways) in sorted(expected_crossings(Path(header)).items())
              for way in sorted(ways) if (way, number) not in seen]
    for fault in faults:
        print(fault)
    print(f"{len(faults)} game commands lack a crossing")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
