"""The faces, copied to the names that the code loads."""

from ..errors import inside
from ..typefaces import FACES


def plan(plan):
    for face in FACES.values():
        plan.add_job(face.file, [face.baked], _copy, face)


def _copy(sources, face):
    with inside(face.file):
        return {face.baked: sources.bytes(face.file)}
