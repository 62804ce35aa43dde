"""What growing costs and what playing pays: levels, training, quests, activities, sign-in and daily allowances."""

import re

from . import curves
from .reader import ATTRIBUTES

INCENSE = 70030
TRAINING_SLOTS = [("hp", 20), ("attack", 5), ("speed", 1), ("defense", 3)]  # the attribute and its gain at level 0
VIP_LEVELS = range(11)
ACTIVITY_VALUES = 5


def fields(reader):
    levels = range(curves.MAX_LEVEL + 1)
    return {
        "xpLimit": [curves.xp_to_leave(level) for level in levels],
        "tacticsUpgradeItemNum": [curves.dew_to_leave(level) for level in levels],
        "equipLvUpCost": [{"qty": quality, "lv": level, "money": curves.enhancement_cost(quality, level)}
                          for quality in curves.QUALITIES for level in range(1, curves.MAX_EQUIPMENT_LEVEL + 1)],
        "train": [_training(slot, level) for slot in range(len(TRAINING_SLOTS)) for level in levels[1:]],
        "quest": [step for row in reader.rows("quests") for step in _quest_steps(row)],
        "activities": [_activity(row) for row in reader.rows("activities")],
        "signInRewards": [{"i": [{"itemId": item, "n": count} for item, count in row.rewards("rewards")]}
                          for row in reader.rows("sign_in")],
        "funcTimes": [{"id": row.number("id"), "viplv": vip, "t": row.number(f"vip{vip}")}
                      for row in reader.rows("allowances") for vip in VIP_LEVELS],
    }


def _training(slot, level):
    attribute, first_gain = TRAINING_SLOTS[slot]
    gain, incense, honor, minutes = curves.training(first_gain, level)
    return {"idx": slot, "lv": level, "attr": ATTRIBUTES[attribute], "v": gain, "itemId": INCENSE, "itemNum": incense,
            "honor": honor, "money": 0, "cd": minutes}


def _quest_steps(row):
    goals, rewards = row.numbers("goals"), row.rewards("rewards")
    if len(goals) != len(rewards):
        raise row.fault(f"has {len(goals)} goals but {len(rewards)} rewards")
    return [{"id": row.number("id"), "lv": level, "name": row.text("name"), "type": row.number("type"),
             "des": row.text("des").replace("#", str(goal)), "value": goal, "itemId": item, "num": count}
            for level, (goal, (item, count)) in enumerate(zip(goals, rewards), 1)]


def _activity(row):
    result = {"name": row.text("name")} | {name: row.number(name) for name in ("id", "icon", "type", "begin", "end")}
    for n in (1, 2):
        window = re.fullmatch(r"(\d+):(\d+)-(\d+):(\d+)", row.text(f"window{n}") or "0:0-0:0")
        if not window:
            raise row.fault(f"window{n} is not of the form 11:00-15:00")
        names = (f"beginHour{n}", f"beginMinutes{n}", f"endHour{n}", f"endMinutes{n}")
        result |= dict(zip(names, map(int, window.groups())))
    values = row.numbers("values")
    return result | {f"v{n}": value for n, value in enumerate(values + [0] * (ACTIVITY_VALUES - len(values)), 1)}
