"""Results of slow steps, kept by a digest of all that they depend on and shared by every checkout of a user."""

import hashlib
import os
import uuid
from pathlib import Path


def folder():
    """The cache's folder. Deleting it costs time and nothing else."""
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ninefold" / "baker"


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


def code_digest(code_folder):
    """Changes whenever the Python code below a folder does."""
    return digest(*(path.read_bytes() for path in sorted(Path(code_folder).rglob("*.py"))))


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{uuid.uuid4().hex}")
    temporary.write_bytes(data)
    temporary.replace(path)


def cached(key, produce):
    """The bytes that `produce()` gave for `key`, now or in an earlier run."""
    name = digest(key)
    path = folder() / name[:2] / name[2:]
    try:
        return path.read_bytes()
    except FileNotFoundError:
        data = produce()
        write_atomically(path, data)
        return data
