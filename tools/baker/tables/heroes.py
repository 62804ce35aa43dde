"""Heroes and monsters, their skills and bonds, the guardian spirits, and how a battle shows them all."""

from . import curves
from .reader import ATTRIBUTES

FIRST_MONSTER, FIRST_LEADER = 1101, 1900
HERO_DEATH, MONSTER_DEATH = 1101, 2071
FIRST_SKILL_MANUAL = 70001

# By attack type. Sandbox/battle/Reserves.cpp grants what these promise.
RESERVE_BONUSES = [
    "On stepping in, gives allies defence equal to 30% of its own.",
    "On stepping in, gives allies attack equal to 10% of its own.",
    "On stepping in, heals allies for 20% of its own health.",
]


def fields(reader):
    effects, reaches = reader.by("effects", "effect"), reader.by("reaches", "reach")
    builds, talents = reader.by("builds", "build"), reader.by("talents", "talent")
    tactics = reader.rows("tactics")
    return {
        "chess": [_hero(row, builds, talents) for row in reader.rows("heroes")],
        "activeSkill": [_skill(row, level, effects, reaches)
                        for row in reader.rows("skills") for level in curves.SKILL_LEVELS]
                       + [_guardian_strength(row, effects, reaches) for row in tactics],
        "tactics": [_tactic(row, level) for row in tactics for level in range(1, curves.MAX_TACTICS_LEVEL + 1)],
        "tacticsSkill": [_tactics_skill(row, effects) for row in tactics],
        "actionView": [_display(row) for row in reader.rows("displays")],
        "animation": [{name: row.number(name) for name in ("id", "up", "dn", "soundId")}
                      for row in reader.rows("animations")],
        "chessConnection": [_bonus(row) | {"id": hero, "chessIds": [h for h in row.numbers("heroes") if h != hero]}
                            for row in reader.rows("bonds") for hero in row.numbers("heroes")],
        "chessEquip": [_bonus(row) | {"chessId": hero, "itemId": row.number("item")}
                       for row in reader.rows("equipment_bonds") for hero in row.numbers("heroes")],
    }


def _skill_id(hero, level):
    return hero * 10 + level


def _hero(row, builds, talents):
    hero, quality = row.number("id"), row.number("quality")
    build, talent = row.pick("build", builds), row.pick("talent", talents)
    bar = row.number("hp_bar")
    attributes = {name: curves.recruit_attribute(build.number(name), quality) for name in ("hp", "attack", "defense")}
    attributes |= {"criti": build.number("critical"), "dodge": build.number("dodge"),
                   "speed": build.number("speed") + 5 * quality}
    result = {
        "id": hero, "name": row.text("name"), "des": row.text("des"), "faceId": hero, "bodyId": hero,
        "race": talent.number("number"), "fp": row.number("strength"), "attackType": build.number("attack_type"),
        "qualityBegin": quality, "qualityLimit": row.number("limit"), "attr": attributes,
        "anchor": {"x": 50, "y": 8}, "hpBarPos": {"x": 0, "y": bar}, "hpNumPos": {"x": 0, "y": bar * 2 // 3},
        "bulletGenPos": {"x": 0, "y": bar // 5}, "normalAttackDisplayId": row.number("display"),
        "deadAnimationId": MONSTER_DEATH if FIRST_MONSTER <= hero < FIRST_LEADER else HERO_DEATH,
        "rankupSoul": curves.SOULS, "recruitSoul": curves.SOULS, "powerfulSkillId": _skill_id(hero, 1),
        "soulText": RESERVE_BONUSES[build.number("attack_type")],
        "transBuffText": talent.text("text").replace("#", row.text("strength")),
    }
    if row.text("talent") == "awaken":
        result |= {"transChessPicId": int(f"9{hero}"), "transText": row.text("cry"), "transBeginQty": quality}
    if row.text("talent") == "summon":
        result["transToChessId"] = row.number("summons")
    return result


def _what_it_does(effect, reach):
    text = effect.text("text").format(foes=reach.text("foes"), allies=reach.text("allies"))
    return {"area": effect.number("number"), "rangeType": reach.number("number"), "des": text}


def _skill(row, level, effects, reaches):
    ratio = row.number("ratio", float)
    return _what_it_does(row.pick("effect", effects), row.pick("reach", reaches)) | {
        "id": _skill_id(row.number("hero"), level), "name": row.text("name"), "iconId": row.number("icon"),
        "lv": level, "quality": level - 1, "prob": row.number("chance"), "displayId": row.number("display"),
        "upgradeItemId": 0 if level == curves.SKILL_LEVELS[-1] else FIRST_SKILL_MANUAL + level - 1,
        "ratio": curves.skill_ratio(ratio, level), "delta": curves.skill_delta(ratio, level),
    }


def _guardian_strength(row, effects, reaches):
    """A tactics skill's own row has no room for its strength, so an active skill of the same id carries that."""
    return _what_it_does(row.pick("effect", effects), reaches["all"]) | {
        "id": row.number("id"), "name": row.text("skill"), "iconId": row.number("icon"), "lv": 1, "quality": 0,
        "prob": 1000, "displayId": 0, "upgradeItemId": 0, "ratio": row.number("ratio", float), "delta": 0,
    }


def _tactic(row, level):
    tactic = row.number("id")
    result = {
        "id": tactic, "lv": level, "name": row.text("name"), "bgPicId": tactic, "icon": row.number("icon"),
        "skillIcon": row.number("icon"), "skillName": row.text("skill"), "skillDes": row.text("des"),
        "initTacPoints": row.number("energy"),
    }
    for n in (0, 1):
        result[f"attrType{n}"] = row.pick(f"attribute{n}", ATTRIBUTES)
        result[f"value{n}"] = row.number(f"step{n}") * (level + 2)
    return result


def _tactics_skill(row, effects):
    hostile = "{foes}" in row.pick("effect", effects).text("text")
    return {
        "id": row.number("id"), "name": row.text("skill"), "iconId": row.number("id"), "des": row.text("des"),
        "area": int(hostile), "aimType": 0, "fireAnimationId": row.number("fire"),
        "onTargetAnimationId": row.number("on_target"), "onTargetEffectDelay": 1000, "totalDuration": 2300,
    }


def _display(row):
    columns = ("id", "launcherActionType", "aimType", "hpSplitTimes", "bulletId", "preAttackTime", "movingTime",
               "attackTime", "bulletFlyTime", "preAttackAnimationId", "attackAnimationId", "onTargetAnimationId")
    return {name: row.number(name) for name in columns} | {"showFace": False, "onTargetDelay": 0}


def _bonus(row):
    return {"name": row.text("name"), "attrType": row.pick("attribute", ATTRIBUTES), "v": 10 * row.number("percent")}
