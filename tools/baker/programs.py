"""Runs the programs that the baker leans on."""

import os
import subprocess

from .errors import BakeError


def run(command, data, **environment):
    """Feeds `data` to a command and returns what it prints."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, env=os.environ | environment)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
