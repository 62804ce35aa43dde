"""The files directly in data/ are copied. Its sub-folders hold sources that other kinds compile."""

import posixpath

from ..errors import inside


def plan(plan):
    for path in plan.sources.find("data"):
        if posixpath.dirname(path) == "data":
            with plan.reading(path):
                plan.add_job(path, [path], _copy, path)


def _copy(sources, path):
    with inside(path):
        return {path: sources.bytes(path)}
