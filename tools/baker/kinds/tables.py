"""The game tables and the opening battle, each compiled to one message of the protocol."""

from ..errors import inside
from ..tables import FOLDER, meta_data
from ..tables.messages import encode, text_format

OPENING = f"{FOLDER}/opening_battle.textproto"


def plan(plan):
    if plan.sources.find(FOLDER):
        with plan.reading(FOLDER):
            plan.add_job(FOLDER, ["data/MetaData"], _tables)
            plan.add_job(OPENING, ["data/OpenStageFight"], _opening_battle)


def _tables(sources):
    with inside(FOLDER):
        return {"data/MetaData": encode(sources, "MetaData", text_format(meta_data(sources)))}


def _opening_battle(sources):
    with inside(OPENING):
        return {"data/OpenStageFight": encode(sources, "FightProcess", sources.text(OPENING))}
