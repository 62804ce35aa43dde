/*
 * Keeps a fighter's health and statuses and works out its numbers in battle. Attack, defence and
 * chances are computed afresh from the attributes, talent and statuses, so a status that ends
 * needs no undoing. Health falls only through hurt(), which graze() also uses, and that keeps the
 * total of damage taken right.
 */
#include "Sandbox/battle/Fighter.h"

#include <algorithm>

namespace sandbox::battle {
namespace {

constexpr int rage_percent = 30;
constexpr int shield_percent = 40;
constexpr int highest_dodge_chance = 600;

bool is_hold(Status status) {
    return status == Status::frozen || status == Status::stunned;
}

void note_status(Record::State& state, Record::InformType type, Status status) {
    Record::Additional& addition = *state.add_adi();
    addition.set_type(type);
    addition.set_animationid(static_cast<int>(status));
    if (is_hold(status)) addition.set_effect(Record::FREEZE);
}

}  // namespace

Fighter::Fighter(int id, const ChessRow& hero, const ActiveSkillRow* skill, const Unit& unit)
    : id(id),
      hero(hero),
      skill(skill),
      quality(unit.quality),
      attributes(unit.attributes),
      cell{unit.row, unit.col} {
    // hp_percent() divides by full health, so it must not be zero.
    attributes.hp = std::max(attributes.hp, 1);
    _hp = attributes.hp;
}

int Fighter::hp_percent() const {
    return static_cast<int>(std::int64_t{_hp} * 100 / attributes.hp);
}

int Fighter::attack() const {
    // Bonuses are added up before they apply: rage with hunger of strength 5 after 4 rounds gives
    // 30 + 20, and 200 becomes 300. The lower limit of 1 keeps the divisor in soften() above zero.
    const int bonus = _awakening_bonus() + (is(Status::enraged) ? rage_percent : 0) +
                      strength(Talent::hunger) * rounds_fought;
    return std::max(1, percent_of(attributes.attack, 100 + bonus));
}

int Fighter::defense() const {
    return std::max(0, percent_of(attributes.defense, 100 + _awakening_bonus()));
}

int Fighter::critical_chance() const {
    // Talents count in percent and chances per mille, hence the factor 10.
    return attributes.critical + 10 * strength(Talent::keen);
}

int Fighter::dodge_chance() const {
    return held() ? 0 : std::min(attributes.dodge + 10 * strength(Talent::nimble), highest_dodge_chance);
}

int Fighter::soften(int power, int attack) const {
    // Equal attack and defence halve the power: 200 against 100 and 100 leaves 100, a tough talent
    // of 20 makes it 80, and a shield 48.
    int damage = static_cast<int>(std::int64_t{power} * attack / (attack + defense()));
    damage = percent_of(damage, 100 - strength(Talent::tough));
    if (is(Status::shielded)) damage = percent_of(damage, 100 - shield_percent);
    return std::max(damage, 1);
}

int Fighter::hurt(int damage) {
    const int lost = std::min(damage, _hp);
    _hp -= lost;
    _damage_taken += lost;
    return lost;
}

int Fighter::graze(int damage) {
    // Only for the living: at zero health the limit would be -1, and hurt() would give a point
    // back.
    return hurt(std::min(damage, _hp - 1));
}

int Fighter::heal(int amount) {
    const int gained = std::min(amount, attributes.hp - _hp);
    _hp += gained;
    return gained;
}

void Fighter::gain(Status status, int rounds, int bite, Record::State& state) {
    // The client starts a loop for every ADD and stops one for every DEL, so a renewal must not be an ADD.
    note_status(state, is(status) ? Record::UPDATE : Record::ADD, status);
    // A renewal replaces the rounds and the bite; they do not add up.
    _statuses[status] = {rounds, bite};
}

void Fighter::lose_statuses(Record::State& state) {
    for (const auto& [status, spell] : _statuses) note_status(state, Record::DEL, status);
    _statuses.clear();
    _turn_lost = false;
}

void Fighter::end_round(Record::State& state) {
    for (auto entry = _statuses.begin(); entry != _statuses.end();) {
        auto& [status, spell] = *entry;
        note_health(state, -graze(spell.bite));
        // The bite comes before the countdown, so 3 rounds mean three bites. A hold ignores its
        // rounds; one that lands after its target has acted stays on for the next round.
        if (is_hold(status) ? _turn_lost : --spell.rounds == 0) {
            note_status(state, Record::DEL, status);
            entry = _statuses.erase(entry);
        } else {
            ++entry;
        }
    }
    _turn_lost = false;
    ++rounds_fought;
}

void note_health(Record::State& state, int delta, int animation_id) {
    if (delta == 0) return;
    Record::Additional& addition = *state.add_adi();
    addition.set_type(animation_id != 0 ? Record::ADD : Record::UPDATE);
    addition.set_healthdelta(delta);
    if (animation_id != 0) addition.set_animationid(animation_id);
}

void note_animation(Record::State& state, int animation_id) {
    Record::Additional& addition = *state.add_adi();
    addition.set_type(Record::ADD);
    addition.set_animationid(animation_id);
}

}  // namespace sandbox::battle
