"""The formulas behind the long, regular tables. The pace of the game is set here."""

MAX_LEVEL = 100
MAX_EQUIPMENT_LEVEL = 2 * MAX_LEVEL
MAX_TACTICS_LEVEL = 80
QUALITIES = range(5)
SKILL_LEVELS = range(1, 6)
GEM_LEVELS = range(1, 6)
TRIAL_FLOORS = 40

# The souls that it takes to reach each quality, by a summons or by a rank-up.
SOULS = [10, 15, 20, 30, 50]


def xp_to_leave(level):
    return 40 + 30 * level + 4 * max(0, level - 40) ** 2


def stage_level(number):
    """The level at which the campaign's stage `number`, from 1, is a fair fight."""
    return 1 + (number - 1) * 2 // 3


def stage_xp(number):
    """Two levels take three stages, so winning each stage once keeps a leader a little ahead of the campaign."""
    return xp_to_leave(stage_level(number)) * 3 // 4 // 5 * 5


def stage_money(number):
    return 500 + 110 * number


def recruit_attribute(value, quality):
    """Health, attack or defence of a hero who starts at `quality`."""
    return value * (100 + 15 * quality) // 100


def skill_ratio(first_ratio, level):
    return round(first_ratio * (1 + 0.12 * (level - 1)), 3)


def skill_delta(first_ratio, level):
    return round(first_ratio * 10 * level * level)


def enhancement_cost(quality, level):
    return (10 + 4 * level + level * level // 10) * (2 + quality) // 2


def dew_to_leave(tactics_level):
    return 1 + tactics_level // 4


def gem_value(first_value, level):
    return first_value * level * (level + 1) // 2


def gem_success_per_mille(level):
    return 1100 - 100 * level


def casting_cost(quality):
    """Coins and Star Iron."""
    return 4000 * 3 ** (quality - 2), 10 * 3 ** (quality - 2)


def training(first_gain, level):
    """The gain, incense, honor and minutes of one session."""
    return first_gain * (10 + level) // 10, 1 + level // 30, 10 + level // 2, 10 + level // 5 * 5
