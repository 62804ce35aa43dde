"""The command line."""

import argparse
import sys
from pathlib import Path

from . import preview
from .errors import BakeError
from .kinds import plan_all
from .oven import Oven

_PROJECT = Path(__file__).resolve().parents[2]
_PROGRESS_STEP = 50


def _parse_arguments(arguments):
    parser = argparse.ArgumentParser(prog="tools/bake", description="Bakes the assets that are out of date.")
    parser.add_argument("prefixes", nargs="*", metavar="PREFIX", help='only what starts so, such as "ui/chess/10"')
    parser.add_argument("--sources", type=Path, default=_PROJECT / "assets", help="default: assets")
    parser.add_argument("--out", type=Path, default=_PROJECT / "build" / "assets", help="default: build/assets")
    looking = parser.add_argument_group("looking at work instead of baking it")
    looking.add_argument("--preview", type=Path, metavar="PNG", help="write a contact sheet of pictures and frames")
    looking.add_argument("--film", type=Path, metavar="PNG", help="write a filmstrip of each animation")
    looking.add_argument("--zoom", type=float, default=1, help="pixels a point (default: 1)")
    looking.add_argument("--ground", default="#55707a", metavar="COLOUR", help="what lies behind the pictures")
    return parser.parse_intermixed_args(arguments)


def _show_progress(done, total):
    if done % _PROGRESS_STEP == 0:
        print(f"Baking assets: {done} of {total}", flush=True)


def _bake(plan, options):
    prefixes = tuple(options.prefixes)
    if prefixes and not any(output.startswith(prefixes) for job in plan.jobs for output in job.outputs):
        return [*plan.errors, f"nothing baked starts with {' or '.join(prefixes)}"]
    outcome = Oven(options.out).bake(plan, prefixes, _show_progress)
    if outcome.baked or outcome.removed:
        print(f"Assets: {len(outcome.baked)} baked, {len(outcome.removed)} removed")
    return outcome.errors


def _look(plan, options):
    draw = preview.contact_sheet if options.preview else preview.filmstrips
    try:
        picture = draw(plan, tuple(options.prefixes) or ("",), options.ground, options.zoom)
    except BakeError as error:
        return [*plan.errors, str(error)]
    (options.preview or options.film).write_bytes(picture)
    return plan.errors


def main(arguments=None):
    options = _parse_arguments(arguments)
    plan = plan_all(options.sources.resolve())
    errors = _look(plan, options) if options.preview or options.film else _bake(plan, options)
    for error in sorted(set(errors)):
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0
