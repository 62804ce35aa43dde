"""Runs the jobs that are out of date, in parallel, and keeps the baked folder in step with the sources."""

import fcntl
import json
from concurrent.futures import ProcessPoolExecutor, as_completed
from dataclasses import dataclass, field
from pathlib import Path

from . import cache
from .errors import BakeError
from .sources import Sources, stamp

_LEDGER = ".ledger.json"
_LOCK = ".lock"


@dataclass
class Outcome:
    baked: list = field(default_factory=list)
    removed: list = field(default_factory=list)
    errors: list = field(default_factory=list)


def _run(job, source_root, folder):
    """Bakes one job, and returns the stamps of the files that it read and wrote."""
    sources = Sources(source_root)
    files = job.bake(sources, *job.arguments)
    for output in job.outputs:
        cache.write_atomically(folder / output, files[output])
    return sources.inputs | {str(folder / output): stamp(folder / output) for output in job.outputs}


class Oven:
    """The ledger in the baked folder says of each job what it was made from; only files named there are removed."""

    def __init__(self, folder):
        self._folder = Path(folder).resolve()
        self._code = cache.code_digest(Path(__file__).parent)
        self._ledger = {}
        self._digests = {}

    def bake(self, plan, prefixes=(), on_progress=lambda done, total: None):
        """Brings the outputs that start with one of `prefixes`, or all of them, up to date."""
        self._folder.mkdir(parents=True, exist_ok=True)
        outcome = Outcome(errors=list(plan.errors))
        with open(self._folder / _LOCK, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self._read_ledger()
            self._remove_stale(plan, outcome)
            due = [job for job in plan.jobs if _is_selected(job, prefixes) and not self._is_fresh(job, plan)]
            try:
                self._run_all(due, plan, outcome, on_progress)
            finally:
                if due or outcome.removed:
                    cache.write_atomically(self._folder / _LEDGER, json.dumps(self._ledger).encode())
        return outcome

    def _read_ledger(self):
        try:
            self._ledger = json.loads((self._folder / _LEDGER).read_bytes())
        except (FileNotFoundError, ValueError):
            self._ledger = {}

    def _recipe(self, job, plan):
        return cache.digest(self._code, str(plan.sources.root), str(self._folder), job.outputs,
                            *map(self._digest_once, job.arguments))

    def _digest_once(self, argument):
        """Every layout is handed the same long list of pictures. Holding the argument keeps its id its own."""
        if id(argument) not in self._digests:
            self._digests[id(argument)] = (argument, cache.digest(argument))
        return self._digests[id(argument)][1]

    def _is_fresh(self, job, plan):
        entry = self._ledger.get(job.outputs[0])
        return (entry is not None and entry["recipe"] == self._recipe(job, plan)
                and all(stamp(path) == known for path, known in entry["stamps"].items()))

    def _remove_stale(self, plan, outcome):
        wanted = {output for job in plan.jobs for output in job.outputs}
        for key, entry in list(self._ledger.items()):
            if stale := [output for output in entry["outputs"] if output not in wanted]:
                del self._ledger[key]
                outcome.removed += stale
                for output in stale:
                    (self._folder / output).unlink(missing_ok=True)

    def _run_all(self, jobs, plan, outcome, on_progress):
        if not jobs:
            return
        with ProcessPoolExecutor() as pool:
            running = {pool.submit(_run, job, plan.sources.root, self._folder): job for job in jobs}
            for done, future in enumerate(as_completed(running), 1):
                job = running[future]
                try:
                    entry = {"recipe": self._recipe(job, plan), "outputs": job.outputs, "stamps": future.result()}
                except BakeError as error:
                    outcome.errors.append(str(error))
                except Exception as error:  # A source of the wrong shape must not hide which output it spoils.
                    outcome.errors.append(f"{job.outputs[0]}: {type(error).__name__}: {error}")
                else:
                    self._ledger[job.outputs[0]] = entry
                    outcome.baked += job.outputs
                on_progress(done, len(jobs))


def _is_selected(job, prefixes):
    return not prefixes or any(output.startswith(tuple(prefixes)) for output in job.outputs)
