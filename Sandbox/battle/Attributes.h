// A hero's six fighting numbers, and how they grow with level and quality.
#pragma once

#include <client_game.pb.h>

namespace sandbox::battle {

// The attribute indexes of the tables and the protocol.
enum class Attribute { hp = 0, attack = 1, defense = 2, critical = 4, dodge = 5, speed = 6 };

struct Attributes {
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int critical = 0;  // per mille
    int dodge = 0;     // per mille
    int speed = 0;

    // Both take an index from a table or a message, and ignore one that names no attribute.
    void add(int index, int amount);
    void raise(int index, int per_mille);

    client_game::MetaData_Chess_Attr message() const;
    bool operator==(const Attributes&) const = default;
};

// What the hero has bare: without equipment, training, bonds or a guardian.
Attributes base_attributes(const client_game::MetaData_Chess& hero, int level, int quality);

}  // namespace sandbox::battle
