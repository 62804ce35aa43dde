"""The stages of the campaign and the floors of the trial."""

from . import curves
from .heroes import FIRST_MONSTER

STAGES_A_CHAPTER = 10
FIGHTS_A_DAY = {0: 20, 1: 10, 2: 5}  # by stage type: ordinary, elite, boss
TRIAL_DIFFICULTIES = (1, 2, 3)
TRIAL_GIFTS = 3


def fields(reader):
    stages, chapters = reader.rows("stages"), reader.rows("chapters")
    ids = [0] + [row.number("id") for row in stages] + [0]
    keepers = [row.number("id") for row in reader.rows("heroes") if row.number("id") < FIRST_MONSTER]
    gifts = {row.number("floor"): row.rewards("rewards") for row in reader.rows("trial_gifts")}
    return {
        "pveScene": [_stage(row, number, chapters) | {"prevId": ids[number - 1], "nextId": ids[number + 1]}
                     for number, row in enumerate(stages, 1)],
        "rankScene": [_trial_floor(difficulty, floor, keepers, gifts.get(floor, []))
                      for difficulty in TRIAL_DIFFICULTIES for floor in range(1, curves.TRIAL_FLOORS + 1)],
        "initStars": 0,
    }


def _stage(row, number, chapters):
    index = (number - 1) // STAGES_A_CHAPTER
    if index >= len(chapters):
        raise row.fault("lies beyond the last chapter")
    chapter = chapters[index]
    return {
        "id": row.number("id"), "name": row.text("name"), "des": row.text("des"), "type": row.number("type"),
        "icon": row.number("chief"), "bgPic": row.number("background"),
        "rewardsHit": [row.number(difficulty) for difficulty in ("easy", "normal", "hard")],
        "recommendLv": curves.stage_level(number), "xp": curves.stage_xp(number), "money": curves.stage_money(number),
        "timesLimit": row.pick("type", {str(kind): times for kind, times in FIGHTS_A_DAY.items()}),
        "energyCost": 1, "itemLimit": 0, "itemIdCost": 0,
        "bigId": chapter.number("chapter"), "bigSceneIcon": chapter.number("chapter"),
        "bigSceneName": chapter.text("name"), "bigSceneDes": chapter.text("des"),
    }


def _trial_floor(difficulty, floor, keepers, gifts):
    """The heroes keep the floors in turn, the humblest at the bottom. A harder road has bigger gifts."""
    keeper = keepers[(floor - 1) * len(keepers) // curves.TRIAL_FLOORS]
    result = {"id": difficulty * 10000 + floor, "difficult": difficulty, "icon": keeper}
    for n, (item, count) in enumerate(gifts + [(0, 0)] * (TRIAL_GIFTS - len(gifts)), 1):
        result |= {f"itemId{n}": item, f"itemNum{n}": count * (1 + difficulty) // 2}
    return result
