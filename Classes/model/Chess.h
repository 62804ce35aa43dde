// A hero ("chess") of the player, or of another role that is being looked at.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/model/Bag.h"

class Chess {
public:
    // `other_role` names the owner, if that is not the player.
    explicit Chess(const client_game::Chess& message, std::string other_role = {});

    // The static hero id; 0 without a row.
    int id() const { return meta ? meta->id : 0; }
    // A leader goes by the name of its role.
    std::string name() const;
    // In slot order, without the empty slots.
    std::vector<std::shared_ptr<Equipment>> get_equiped() const { return bag.get_all_equip(); }
    // Null when nothing of that slot_type is worn.
    std::shared_ptr<Equipment> get_equiped(int slot_type) const;

    // Takes new base values, and adds the worn pieces to them anew.
    void update(const client_game::MetaData_Chess_Attr& base);
    void update(const MetaChess::Attr& base);

    const MetaChess* meta;  // null for an unknown id; Player keeps no such hero
    std::int16_t quality;
    std::int16_t level;
    int xp;
    int hire_money_cost;
    int power_skill_id;
    MetaChess::Attr attr;        // the total
    MetaChess::Attr base_attr;   // as the server sends it
    MetaChess::Attr equip_attr;  // worn pieces and their gems
    ChessBag bag;

private:
    std::string _other_role;
};

// A hero, for display in a list.
struct ChessVo {
    std::string name;
    int id = 0;
    std::int16_t level = 0;
    std::int16_t quality = 0;
    int face_id = 0;
};
