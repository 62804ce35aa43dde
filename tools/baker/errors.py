"""The one error that a faulty source raises, and the way it learns where it happened."""

import difflib
from contextlib import contextmanager


class BakeError(Exception):
    """A fault in a source, worded for the person who edits it."""


@contextmanager
def inside(place):
    """Puts `place`, a file or something in it, before the message of any error raised within."""
    try:
        yield
    except BakeError as error:
        raise BakeError(f"{place}: {error}") from None


def unknown(what, name, known):
    """The error for a name that is not among `known`, with the nearest one as a hint."""
    near = difflib.get_close_matches(str(name), list(known), n=1)
    return BakeError(f'unknown {what} "{name}"' + (f' (did you mean "{near[0]}"?)' if near else ""))


def check_keys(entry, known):
    if not isinstance(entry, dict):
        raise BakeError(f"expected an object, not {entry!r}")
    for key in entry:
        if key not in known:
            raise unknown("key", key, known)
