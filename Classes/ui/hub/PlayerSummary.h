// What the hub's corner and the player panel both show. Their layouts agree on most names; the others are
// passed.
#pragma once

#include "Classes/ui/kit/Ui.h"

// What energy and vigor refill to by themselves.
inline constexpr int full_stamina = 20;

// The leader's name and level, the three currencies and the VIP badge.
void show_player_summary(const Node& panel, std::string_view money_label, std::string_view honor_label);
// Energy and vigor, as numbers and as bars.
void show_stamina(const Node& panel, std::string_view energy_label, std::string_view vigor_label);

// The round portrait of a leader, or a stand-in for any other hero.
std::string leader_portrait(int chess_id);
