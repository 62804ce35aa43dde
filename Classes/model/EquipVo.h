// A piece of equipment, for display: a flat copy that is the same whether the piece is worn or in the bag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/model/Item.h"

class Chess;

struct EquipVo {
    EquipVo() = default;
    // `wearer` is null for a piece in the bag.
    EquipVo(const Equipment& piece, const Chess* wearer);

    bool is_worn() const { return owner_chess_id != 0; }
    // How a request names the piece. For one that is gone, bagIdx is -1 (bag) or unset (worn).
    client_game::EquipIdx idx() const;

    std::string name;
    int meta_id = 0;
    int id = 0;  // Item::id()
    int lv = 0;
    int type = 0;  // a slot_type
    std::int16_t quality = 0;
    int icon = 0;
    int gv = 0;
    int owner_chess_id = 0;
    std::string attr_des;
    std::string next_attr_des;  // of a worn piece only
    std::string chess_name;     // of a worn piece only
    std::string cur_attr_des;
    std::string des;
    std::vector<GemVo> gems;
};
