"""The version list and the files directly in data/ are copied. The sub-folders hold sources that other kinds compile."""

import posixpath

from ..errors import inside

VERSION_LIST = "version_info.ini"


def plan(plan):
    if (plan.sources.root / VERSION_LIST).is_file():
        plan.add_job(VERSION_LIST, [VERSION_LIST], _copy, VERSION_LIST)
    for path in plan.sources.find("data"):
        if posixpath.dirname(path) == "data":
            with plan.reading(path):
                plan.add_job(path, [path], _copy, path)


def _copy(sources, path):
    with inside(path):
        return {path: sources.bytes(path)}
