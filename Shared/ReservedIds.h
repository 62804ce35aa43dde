// Ids with a meaning of their own in battle records. No server issues them to a role or a unit.
#pragma once

#include <array>
#include <string_view>

// The owner of a side that has no tactics points, such as a stage's monsters.
inline constexpr std::string_view no_tactics_owner_id = "000000000000000000000000";

// Stands for the viewer in the opening battle, which is recorded before any role exists.
inline constexpr std::string_view placeholder_owner_id = "ffffffffffffffffffffffff";

// The client's own units on the battle ground: the commanders, who launch the sides' tactics skills.
inline constexpr int left_commander_id = 99999;
inline constexpr int right_commander_id = 99998;
inline constexpr std::array<int, 2> reserved_unit_ids = {right_commander_id, left_commander_id};
