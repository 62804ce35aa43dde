// One unit in the course of a battle: its health, its statuses and what its talent does to its numbers.
#pragma once

#include <client_game.pb.h>

#include <cstdint>
#include <map>

#include "Sandbox/Tables.h"
#include "Sandbox/battle/Battle.h"
#include "Sandbox/battle/Codes.h"

namespace sandbox::battle {

using Record = client_game::FightProcess;

constexpr int percent_of(int value, int percent) {
    return static_cast<int>(std::int64_t{value} * percent / 100);
}

// A status is known by the animation that loops while it lasts.
enum class Status {
    frozen = animation::frozen,
    stunned = animation::stunned,
    burning = animation::burning,
    poisoned = animation::poisoned,
    shielded = animation::shielded,
    enraged = animation::enraged,
};

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

// Whatever changes a fighter in a way that the client must show also writes the change into a record's
// `State`.
class Fighter {
public:
    // `skill` may be null.
    Fighter(int id, const ChessRow& hero, const ActiveSkillRow* skill, const Unit& unit);

    const int id;
    const ChessRow& hero;
    const ActiveSkillRow* const skill;
    const int quality;
    Attributes attributes;  // `hp` is its full health
    Cell cell;
    bool summoned = false;
    bool replaced = false;      // a reserve has taken its place
    bool talent_spent = false;  // for the talents that work once a battle
    int awakened_turns = 0;
    int rounds_fought = 0;

    int hp() const { return _hp; }
    int hp_percent() const;
    int damage_taken() const { return _damage_taken; }
    bool alive() const { return _hp > 0; }
    bool on_field() const { return alive() && cell.col != reserve_column; }

    bool has(Talent talent) const { return static_cast<Talent>(hero.race()) == talent; }
    // The talent's strength, or 0 if it has another talent.
    int strength(Talent talent) const { return has(talent) ? hero.fp() : 0; }

    int attack() const;
    int defense() const;
    int critical_chance() const;
    int dodge_chance() const;
    // What is left of a blow's power after its defence, shield and talent. At least 1.
    int soften(int power, int attack) const;

    // Each returns the amount that it really changed.
    int hurt(int damage);
    int graze(int damage);  // never takes the last point
    int heal(int amount);

    bool is(Status status) const { return _statuses.contains(status); }
    bool held() const { return is(Status::frozen) || is(Status::stunned); }
    // `bite` is the damage at each round's end. A status that it has already is renewed.
    void gain(Status status, int rounds, int bite, Record::State& state);
    void lose_statuses(Record::State& state);
    // A hold lasts until it has cost a turn.
    void lose_turn() { _turn_lost = true; }
    void end_round(Record::State& state);

private:
    struct Spell {
        int rounds = 0;
        int bite = 0;
    };

    int _awakening_bonus() const { return awakened_turns > 0 ? strength(Talent::awaken) : 0; }

    int _hp;
    int _damage_taken = 0;
    bool _turn_lost = false;
    std::map<Status, Spell> _statuses;
};

// Writes a change of health into `state`, with an animation if one is named. No change writes nothing.
void note_health(Record::State& state, int delta, int animation_id = 0);
void note_animation(Record::State& state, int animation_id);

}  // namespace sandbox::battle
