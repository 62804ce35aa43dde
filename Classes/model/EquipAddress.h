// Where a piece of equipment lies. It outlasts bag changes and reconnects, which replace the piece itself.
#pragma once

#include "Classes/model/EquipVo.h"

struct EquipAddress {
    static EquipAddress of(const EquipVo& piece) { return {piece.id, piece.owner_chess_id, piece.type}; }

    bool is_worn() const { return owner_chess_id > 0; }
    // Null once the piece has left that place.
    std::shared_ptr<const Equipment> get_current_item() const;
    // Empty for a piece in the bag.
    std::string wearer_name() const;
    // How a request names the piece now: by its bag slot, or by its wearer and slot type.
    client_game::EquipIdx idx() const;

    int id = 0;  // Item::id()
    int owner_chess_id = 0;
    int position = 0;  // the slot_type of a worn piece
};
