"""What there is to bake: the jobs, and the pictures that they will yield."""

from collections.abc import Callable
from contextlib import contextmanager
from typing import NamedTuple

from .errors import BakeError


class Job(NamedTuple):
    """`bake(sources, *arguments)` returns the bytes of each output, by path. It runs in another process.

    A job runs again when its arguments change, or any file that it read through `sources`.
    """

    outputs: tuple
    bake: Callable
    arguments: tuple


class Picture(NamedTuple):
    """A file or a sheet's frame, drawn from `source` with `parameters`."""

    name: str
    source: str
    parameters: dict
    sheet: str | None


class Plan:
    def __init__(self, sources):
        self.sources = sources
        self.jobs = []
        self.pictures = {}
        self.errors = []
        self._origins = {}

    @contextmanager
    def reading(self, path):
        """Records a fault in the source `path` and lets planning go on."""
        try:
            yield
        except BakeError as error:
            self.errors.append(f"{path}: {error}")

    def add_job(self, origin, outputs, bake, *arguments):
        for output in outputs:
            if output in self._origins:
                raise BakeError(f'"{output}" is also baked from {self._origins[output]}')
        self._origins |= dict.fromkeys(outputs, origin)
        self.jobs.append(Job(tuple(outputs), bake, arguments))

    def add_picture(self, picture):
        if picture.name in self.pictures:
            raise BakeError(f'the name "{picture.name}" is taken by {self.pictures[picture.name].source}')
        self.pictures[picture.name] = picture
