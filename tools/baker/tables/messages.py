"""From dictionaries to protocol-buffer bytes, by way of the text format and protoc."""

import json
from pathlib import Path

from .. import programs
from ..errors import BakeError

_SCHEMA = Path(__file__).resolve().parents[3] / "Shared" / "Message" / "client_game.proto"


def text_format(message):
    """A list is a repeated field, a dictionary a nested message."""
    lines = []
    for name, values in message.items():
        for value in values if isinstance(values, list) else [values]:
            if isinstance(value, dict):
                lines.append(f"{name} {{ {text_format(value)} }}")
            else:
                lines.append(f"{name}: {json.dumps(value, ensure_ascii=False)}")
    return "\n".join(lines)


def encode(sources, message_name, text):
    sources.depend(_SCHEMA)
    command = ["protoc", f"--encode=client_game.{message_name}", f"--proto_path={_SCHEMA.parent}", _SCHEMA.name]
    data = programs.run(command, text.encode())
    if not data:
        raise BakeError("is empty")
    return data
