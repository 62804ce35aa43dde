/*
 * Plays a battle from start to finish and writes it down as it goes. fight() builds a Battle,
 * whose run() plays rounds until a side is defeated or the rounds run out, and then draws up the
 * outcome. In a round the fighters act by speed; a turn may awaken the fighter, summon helpers,
 * make a Move and call the guardian. Steps append their actions to the current round, so the order
 * of calls is also the order in the record. All chance comes from one seeded Random, so one draw
 * more or less changes the rest of the battle.
 */
#include "Sandbox/battle/Battle.h"

#include <algorithm>

#include "Sandbox/battle/Move.h"
#include "Sandbox/battle/Reserves.h"

namespace sandbox::battle {
namespace {

constexpr int max_rounds = 20;
constexpr int energy_an_attack = 5;  // the client counts the same on its own
constexpr int full_energy = 100;
constexpr int awakening_hp_percent = 60;
constexpr int awakened_turns = 3;
constexpr int units_a_summons = 2;

using States = google::protobuf::RepeatedPtrField<Record::State>;

SideOutcome tally(const Army& army, const Army& foes) {
    SideOutcome result;
    for (const Fighter& fighter : army.fighters()) {
        if (!fighter.summoned) ++(fighter.alive() ? result.survivors : result.fallen);
    }
    // Damage is counted on those who took it, summoned units included. Burns, explosions and
    // reflected blows therefore count for the other side too, and healing takes nothing back.
    for (const Fighter& foe : foes.fighters()) result.damage_dealt += foe.damage_taken();
    return result;
}

int stars_for(const SideOutcome& winner) {
    if (winner.fallen == 0) return 3;
    // One fallen and two survivors give 3 <= 3 and two stars; one fallen and one survivor give 3
    // <= 2, which fails, and one star.
    return 3 * winner.fallen <= winner.fallen + winner.survivors ? 2 : 1;
}

void describe(const Army& army, const SideOutcome& outcome, Record::PlayerInfo& info) {
    info.set_id(army.owner_id);
    info.set_left(army.left);
    info.set_tacid(army.tactic ? army.tactic->id() : no_tactic);
    info.set_inittacpoint(army.tactic ? army.tactic->inittacpoints() : 0);
    info.set_dps(outcome.damage_dealt);
}

class Battle {
public:
    Battle(const Tables& tables, const Side& left, const Side& right, std::uint32_t seed)
        : _tables(tables), _random(seed), _left(tables, left, true), _right(tables, right, false) {}

    // Works only on an expiring Battle, because _conclude() moves the record out. Helpers that are
    // summoned later are not in this opening list; _summon() describes them in its own action.
    Outcome run() && {
        for (const Army* army : {&_left, &_right}) {
            for (const Fighter& fighter : army->fighters()) army->describe(fighter, *_record.add_info());
        }
        while (!_over() && _record.round_size() < max_rounds) _play_round();
        return _conclude();
    }

private:
    struct Turn {
        Fighter* fighter;
        Army* army;
    };

    bool _over() const { return _left.defeated() || _right.defeated(); }
    Army& _foes_of(const Army& army) { return army.left ? _right : _left; }

    Record::Action& _add_action(Record::Action::Type type) {
        Record::Action& action = *_round->add_actions();
        action.set_type(type);
        return action;
    }

    // The fastest first; on a tie the left side.
    std::vector<Turn> _turns() {
        // The list is a snapshot. A helper summoned during a round first acts in the next one, and
        // a fighter may fall before its turn comes, so the caller checks again. The pointers are
        // held while _summon() enlists, so enlisting must not move the fighters already there.
        std::vector<Turn> turns;
        for (Army* army : {&_left, &_right}) {
            for (Fighter* fighter : army->field()) turns.push_back({fighter, army});
        }
        std::ranges::stable_sort(turns, std::greater(),
                                 [](Turn turn) { return turn.fighter->attributes.speed; });
        return turns;
    }

    void _play_round() {
        _round = _record.add_round();
        // The new round is already counted here, so mending starts with the second round.
        if (_record.round_size() > 1) _for_each_on_field(*_round->mutable_begin(), &Battle::_mend);
        for (const auto [fighter, army] : _turns()) {
            if (fighter->alive()) _take_turn(*fighter, *army);
            // A decided battle stops at once, without reserves or the step at the round's end.
            // That step needs no such check, since it takes health through graze() and can fell
            // nobody.
            if (_over()) return;
        }
        send_in_reserves(_left, *_round);
        send_in_reserves(_right, *_round);
        _for_each_on_field(*_round->mutable_end(), &Fighter::end_round);
    }

    // Lists only the fighters to whom `step` did something.
    template <class Step>
    void _for_each_on_field(States& states, Step step) {
        for (const Turn turn : _turns()) {
            Record::State state;
            state.set_id(turn.fighter->id);
            // invoke() lets `step` be a static function such as _mend() or a member function of
            // Fighter.
            std::invoke(step, *turn.fighter, state);
            if (state.adi_size() > 0) *states.Add() = std::move(state);
        }
    }

    static void _mend(Fighter& fighter, Record::State& state) {
        const int gained = fighter.heal(percent_of(fighter.attributes.hp, fighter.strength(Talent::mend)));
        note_health(state, gained, animation::healing);
    }

    void _take_turn(Fighter& fighter, Army& army) {
        // The turn ends before _transform(), so a held fighter's awakening does not run down.
        // lose_turn() lets end_round() lift the hold.
        if (fighter.held()) return fighter.lose_turn();
        Army& foes = _foes_of(army);
        if (foes.field().empty()) return;

        // Both steps must come before the Move is built, because its constructor already reads the
        // launcher's attack and picks the targets.
        const bool just_awakened = _transform(fighter);
        _summon(fighter, army);
        Move move(&fighter, fighter.skill, army, foes);
        // Awakening brings the skill without a draw. A skill that would help nobody, such as a
        // heal for a healthy side, gives way to a plain attack.
        const bool uses_skill = fighter.skill && (just_awakened || _random.chance(fighter.skill->prob()));
        if (!uses_skill || !move.worthwhile()) move = Move(&fighter, nullptr, army, foes);
        Record::Attack& attack = _make(move, army);
        // The reference is still good after _make() has added a rebirth or a bomb, as protobuf
        // keeps the messages of a repeated field in place when it grows.
        _gain_energy(fighter, army, *attack.mutable_launcher());
        _call_guardian(army);
    }

    // Awakens the fighter or changes it back, if the time has come. True if it awakened.
    bool _transform(Fighter& fighter) {
        // The count drops at the start of a turn, so a fighter that awakens with 3 has the bonus
        // in that turn and the next two, and changes back as the third one after it begins. Both
        // flags are never true together, since a fighter that reverts has spent its talent.
        const bool reverts = fighter.awakened_turns > 0 && --fighter.awakened_turns == 0;
        const bool awakens = fighter.has(Talent::awaken) && !fighter.talent_spent &&
                             fighter.quality >= fighter.hero.transbeginqty() &&
                             fighter.hp_percent() < awakening_hp_percent;
        if (!reverts && !awakens) return false;
        if (awakens) {
            fighter.talent_spent = true;
            fighter.awakened_turns = awakened_turns;
        }
        Record::Trans& change = *_add_action(Record::Action::TRANS).mutable_t();
        change.mutable_launcher()->set_id(fighter.id);
        change.set_back(reverts);
        return awakens;
    }

    // Both helpers share one cell; the client sets them apart.
    void _summon(Fighter& summoner, Army& army) {
        if (!summoner.has(Talent::summon) || summoner.talent_spent) return;
        const ChessRow* kind = _tables.chess(summoner.hero.transtochessid());
        const std::optional<Cell> gap = army.gap_in_front();
        if (!kind || !gap) return;
        // Spent only once there is a known hero and a free cell, so a summoner without room tries
        // again in its next turn.
        summoner.talent_spent = true;

        Unit unit;
        unit.row = gap->row;
        unit.col = gap->col;
        // Helpers take over the summoner's current numbers; only health and attack are scaled by
        // the talent's strength.
        unit.attributes = summoner.attributes;
        unit.attributes.hp = percent_of(unit.attributes.hp, summoner.strength(Talent::summon));
        unit.attributes.attack = percent_of(unit.attributes.attack, summoner.strength(Talent::summon));
        Record::NewUnit& summons = *_add_action(Record::Action::NEWUNIT).mutable_n();
        for (int i = 0; i < units_a_summons; ++i) {
            Fighter& helper = army.enlist(*kind, nullptr, unit);
            helper.summoned = true;
            army.describe(helper, *summons.add_adds());
        }
    }

    Record::Attack& _make(Move& move, Army& army) {
        Record::Attack& attack = *_add_action(Record::Action::ATTACK).mutable_s();
        // `army` is the side that made the move, so an explosion strikes the attackers.
        // carry_out() names at most one fighter, and only one with rebirth or an explosion to
        // come.
        if (Fighter* felled = move.carry_out(_random, attack)) {
            if (felled->has(Talent::rebirth)) {
                _revive(*felled);
            } else {
                _explode(*felled, army);
            }
        }
        return attack;
    }

    void _revive(Fighter& fighter) {
        // Without this mark the fighter would rise each time it fell.
        fighter.talent_spent = true;
        fighter.heal(fighter.attributes.hp);
        Record::State& state = *_add_action(Record::Action::REBIRTH).mutable_r()->mutable_launcher();
        state.set_id(fighter.id);
        note_animation(state, animation::rebirth);
    }

    void _explode(const Fighter& fighter, Army& victims) {
        Record::Bomb& bomb = *_add_action(Record::Action::BOMB).mutable_b();
        bomb.mutable_launcher()->set_id(fighter.id);
        note_animation(*bomb.mutable_launcher(), animation::explosion);
        // The fallen fighter's statuses are gone by now, so rage does not add to the blast.
        const int power = percent_of(fighter.attack(), fighter.strength(Talent::explode));
        for (Fighter* victim : victims.field()) {
            Record::State& state = *bomb.add_ts();
            state.set_id(victim->id);
            // graze() leaves each victim a point, so an explosion cannot set off another.
            note_health(state, -victim->graze(victim->soften(power, fighter.attack())), animation::fire);
        }
    }

    static void _gain_energy(const Fighter& fighter, Army& army, Record::State& state) {
        if (!army.tactic) return;
        const int inspiration = fighter.strength(Talent::inspire);
        // Only the talent's extra is written into the record. Without it a full charge takes 20
        // attacks.
        army.energy += energy_an_attack + inspiration;
        if (inspiration == 0) return;
        Record::Additional& addition = *state.add_adi();
        addition.set_type(Record::ADD);
        addition.set_effect(Record::ADD_TACTICS_POINT);
        addition.set_v1(inspiration);
    }

    void _call_guardian(Army& army) {
        if (!army.guardian_skill || army.energy < full_energy || _over()) return;
        Move move(nullptr, army.guardian_skill, army, _foes_of(army));
        // The energy is kept if the skill would do nothing, and the next attack of this side tries
        // again. Once used, any surplus over the full charge is lost.
        if (!move.worthwhile()) return;
        army.energy = 0;
        _make(move, army);
    }

    Outcome _conclude() {
        Outcome outcome;
        // Running out of rounds leaves the right side undefeated, so the left side has not won and
        // the right one is named as winner below.
        outcome.won = _right.defeated() && !_left.defeated();
        outcome.left = tally(_left, _right);
        outcome.right = tally(_right, _left);
        outcome.stars = outcome.won ? stars_for(outcome.left) : 0;
        for (const Army* army : {&_left, &_right}) {
            // Both sides share this map, so unit ids must differ across the whole battle.
            for (const Fighter& fighter : army->fighters()) outcome.final_hp[fighter.id] = fighter.hp();
        }
        _record.set_winnerid(outcome.won ? _left.owner_id : _right.owner_id);
        describe(_left, outcome.left, *_record.add_playerinfo());
        describe(_right, outcome.right, *_record.add_playerinfo());
        outcome.record = std::move(_record);
        return outcome;
    }

    const Tables& _tables;
    Random _random;
    Army _left;
    Army _right;
    Record _record;
    Record::Round* _round = nullptr;
};

}  // namespace

Outcome fight(const Tables& tables, const Side& left, const Side& right, std::uint32_t seed) {
    return Battle(tables, left, right, seed).run();
}

}  // namespace sandbox::battle
