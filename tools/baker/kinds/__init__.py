"""The kinds of asset. Each module has `plan(plan)`, which adds the jobs for its sources."""

from ..plan import Plan
from ..sources import Sources
from . import animations, data, fonts, layouts, pictures, sounds, tables

# Music takes longest, so it starts first. Layouts are checked against the pictures, so they follow those.
KINDS = (sounds, pictures, layouts, animations, fonts, data, tables)


def plan_all(source_root):
    plan = Plan(Sources(source_root))
    for kind in KINDS:
        kind.plan(plan)
    return plan
