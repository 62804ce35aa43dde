"""Every item: those listed one by one, and the gems, formulas and souls that follow from other rows."""

from . import curves
from .heroes import FIRST_LEADER, FIRST_MONSTER
from .reader import ATTRIBUTES

SOUL, EQUIPMENT, GEM, FORMULA = 0, 1, 2, 10
VALUES_A_ROW = 8
SOUL_OFFSET, FORMULA_OFFSET = 1_000_000, 30_000
FIRST_FORMULA_ICON = 3141
RARE = 2  # Equipment from this quality up has gem slots and a formula.
GEM_SLOTS = 3
GEM_GRADES = ["Chipped", "Rough", "Cut", "Flawless", "Radiant"]


def fields(reader):
    drops = _first_drops(reader)
    equipment = reader.rows("equipment")
    return {"item": [_listed(row) for row in reader.rows("items")]
                    + [_equipment(row, drops) for row in equipment]
                    + [_formula(row, drops) for row in equipment if row.number("quality") >= RARE]
                    + [_gem(row, level, drops) for row in reader.rows("gems") for level in curves.GEM_LEVELS]
                    + [_soul(row, drops) for row in reader.rows("heroes")]}


def _first_drops(reader):
    """Where each item drops first, in words."""
    drops = {}
    for difficulty in ("easy", "normal", "hard"):
        for row in reader.rows("stages"):
            drops.setdefault(row.number(difficulty), f"{row.text('name')} ({difficulty})")
    return drops


def _item(item, kind, name, des, quality, icon, price, values, source):
    return {
        "id": item, "type": kind, "name": name, "des": des, "quality": quality, "icon": icon, "sellPrice": price,
        "vs": values + [0] * (VALUES_A_ROW - len(values)), "outputPlace": source,
        "maxCount": 1 if kind == EQUIPMENT else 9999,
        "requiredLevel": 0, "requiredGuildLevel": 0, "requiredGuildRank": 0,
    }


def _listed(row):
    return _item(row.number("id"), row.number("type"), row.text("name"), row.text("des"), row.number("quality"),
                 row.number("icon"), row.number("price"), row.numbers("vs"), row.text("source"))


def _equipment(row, drops):
    item, quality = row.number("id"), row.number("quality")
    values = [row.number("slot"), 0, row.number("base"), GEM_SLOTS if quality >= RARE else 0,
              row.number("growth_low"), row.number("growth_high")]
    return _item(item, EQUIPMENT, row.text("name"), row.text("des"), quality, row.number("icon"), 50 * 3 ** quality,
                 values, drops.get(item, "Casting"))


def _formula(row, drops):
    target, quality, name = row.number("id"), row.number("quality"), row.text("name")
    money, iron = curves.casting_cost(quality)
    item = target + FORMULA_OFFSET
    return _item(item, FORMULA, f"{name} Plan", f"Bring it to the forge with Star Iron to cast: {name}.",
                 quality, FIRST_FORMULA_ICON + row.number("slot"), money // 10, [target, money, 0, iron],
                 drops.get(item, "Smith's Casket"))


def _gem(row, level, drops):
    item = row.number("first_id") + level - 1
    values = [row.pick("attribute", ATTRIBUTES), curves.gem_value(row.number("value"), level)]
    if level < curves.GEM_LEVELS[-1]:
        values += [item + 1, curves.gem_success_per_mille(level)]
    return _item(item, GEM, f"{GEM_GRADES[level - 1]} {row.text('name')}", row.text("des"), level - 1,
                 row.number("first_icon") + (level - 1) // 2, 50 * 3 ** (level - 1), values,
                 drops.get(item, "Gem synthesis"))


def _soul(row, drops):
    hero, name = row.number("id"), row.text("name")
    if hero >= FIRST_LEADER:
        name, des, source = "Leader", "Gather enough to raise your leader's rank.", "Chapter bosses"
    else:
        des = f"Gather enough to summon {name}, or to raise a rank."
        source = drops.get(SOUL_OFFSET + hero, "Recruiting" if hero < FIRST_MONSTER else "The Pagoda Trial")
    return _item(SOUL_OFFSET + hero, SOUL, f"{name.removeprefix('The ')} Soul", des, row.number("quality"), hero, 0,
                 [hero], source)
