// Ids with a meaning of their own in battle records. No server issues them to a role or a unit.
#pragma once

#include <array>
#include <string_view>

// The owner of a side that has no tactics points, such as a stage's monsters.
inline constexpr std::string_view no_tactics_owner_id = "000000000000000000000000";

// Stands for the viewer in the opening battle, which is recorded before any role exists.
inline constexpr std::string_view placeholder_owner_id = "ffffffffffffffffffffffff";

// The client's own units on the battle ground.
inline constexpr std::array<int, 2> reserved_unit_ids = {99998, 99999};
