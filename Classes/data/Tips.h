// The numbers of the notices in "data/string_define.xml": TipsMsg::instance()->show(tip::not_enough, name).
// A server's refusal shows the notice whose number is its common::Fail::Reason.
#pragma once

namespace tip {
enum : int {
    server_offline = 6,
    purchase_limit = 8,
    cannot_connect = 20000,
    cannot_afford = 21000,  // money or material, unnamed
    player_not_found = 21007,
    substitutes_full = 21009,
    not_enough = 21014,  // takes the name of what is lacking
    hero_at_leader_level = 21015,
    leader_takes_no_xp = 21016,
    formation_not_full = 21018,
    no_trial_attempts = 21019,
    trial_locked = 21020,
    casting_locked = 21021,
    stage_limit = 21023,
    sweep_needs_three_stars = 21024,
    enhance_max_needs_vip = 21026,
    vip_level_up = 21029,  // takes the new level
    no_world_boss_fights = 21030,
    sweep_locked = 21032,
    normal_locked = 21033,
    hard_locked = 21034,
    cannot_sell_worn = 21035,
    guild_needs_level = 21036,  // takes the level
    guild_name_is_number = 21037,
    tactics_level_limit = 21038,
    recharge_unavailable = 21039,
    experience = 21040,  // the name in a gain tip
};
}
