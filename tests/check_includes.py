"""Fails if a source includes from a room that it must not know (see docs/architecture.md)."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# From the bottom up. A room may include itself and the rooms before it.
CLIENT = ["Engine", "Platform", "Shared", "Classes/data", "Classes/bridge", "Classes/model", "Classes/net",
          "Classes/Utility", "Classes/ui", "Classes/replies", "Classes/app"]
ALLOWED = {room: CLIENT[:index + 1] for index, room in enumerate(CLIENT)}
ALLOWED["Shared"] = ["Shared"]
ALLOWED["Sandbox"] = ["Shared", "Sandbox"]
# The driver, the benchmark and the fuzzers stand on the client and the sandbox; the tests stand on them, never the
# other way round.
ALLOWED["tools"] = [*CLIENT, "Sandbox", "tools"]
# The model and the network are peers: a formation sends itself, and a session knows the account.
ALLOWED["Classes/model"].append("Classes/net")
# The backend, and the benchmark's bare replay that the engine's frames are measured against.
SDL_ROOMS = ("Engine/backend/", "tools/bench/")


def faults():
    for room, allowed in ALLOWED.items():
        for path in sorted([*(ROOT / room).rglob("*.h"), *(ROOT / room).rglob("*.cpp")]):
            name = path.relative_to(ROOT).as_posix()
            for bracket, included in re.findall(r'^#include ([<"])(.+)[>"]', path.read_text(), re.MULTILINE):
                if bracket == '"' and not included.startswith(tuple(f"{other}/" for other in allowed)):
                    yield f"{name} includes {included}"
                if included.startswith("SDL") and not name.startswith(SDL_ROOMS):
                    yield f"{name} includes SDL outside the backend"


sys.exit("\n".join(faults()) or 0)
