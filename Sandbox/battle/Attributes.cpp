/*
 * Computes a hero's fighting numbers in whole numbers. base_attributes() grows the recruit values,
 * add() and raise() then change single values that find() picks by index, and message() copies the
 * result into the protocol's form.
 */
#include "Sandbox/battle/Attributes.h"

#include <cstdint>

namespace sandbox::battle {
namespace {

constexpr int percent_a_level = 10;
constexpr int percent_a_rank = 15;
constexpr int speed_a_rank = 5;

int* find(Attributes& attributes, int index) {
    switch (static_cast<Attribute>(index)) {
        case Attribute::hp: return &attributes.hp;
        case Attribute::attack: return &attributes.attack;
        case Attribute::defense: return &attributes.defense;
        case Attribute::critical: return &attributes.critical;
        case Attribute::dodge: return &attributes.dodge;
        case Attribute::speed: return &attributes.speed;
    }
    return nullptr;
}

}  // namespace

void Attributes::add(int index, int amount) {
    if (int* value = find(*this, index)) *value += amount;
}

// The share is taken of the current value, so the order of calls matters: 200 with add 50 and then
// raise 100 gives 275, the other way round 270.
void Attributes::raise(int index, int per_mille) {
    if (int* value = find(*this, index)) *value += static_cast<int>(std::int64_t{*value} * per_mille / 1000);
}

client_game::MetaData_Chess_Attr Attributes::message() const {
    client_game::MetaData_Chess_Attr result;
    result.set_hp(hp);
    result.set_attack(attack);
    result.set_defense(defense);
    result.set_criti(critical);
    result.set_dodge(dodge);
    result.set_speed(speed);
    return result;
}

Attributes base_attributes(const client_game::MetaData_Chess& hero, int level, int quality) {
    // Level 1 and the hero's first quality are the starting point and add nothing.
    const int levels = level - 1;
    const int ranks = quality - hero.qualitybegin();
    const auto grown = [&](std::int64_t value) {
        // Level and rank multiply each other, and one division at the end rounds only once: 100 at
        // level 11 and two ranks up gives 100 * 200 * 130 / 10,000 = 260.
        return static_cast<int>(value * (100 + percent_a_level * levels) * (100 + percent_a_rank * ranks) /
                                10'000);
    };
    const auto& recruit = hero.attr();
    return {.hp = grown(recruit.hp()),
            .attack = grown(recruit.attack()),
            .defense = grown(recruit.defense()),
            .critical = recruit.criti(),
            .dodge = recruit.dodge(),
            .speed = recruit.speed() + 2 * levels + speed_a_rank * ranks};
}

}  // namespace sandbox::battle
