/*
 * Replays a record against a small model of the battle and reports each broken rule as a gtest
 * failure. audit() builds a Viewer for one use and calls watch(), which adds the units and then
 * goes through the rounds: begin states, actions, reserves stepping in, end states. The handlers
 * share one map of units, the energy of both sides and the set of units that have just fallen, so
 * a step is judged by the state that earlier steps left. A failed EXPECT lets the walk go on,
 * while an unknown unit id throws from map::at. The names of everything met are gathered for the
 * caller.
 */
#include "tests/Sandbox/battle/RecordAudit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Shared/ReservedIds.h"

namespace sandbox::battle {
namespace {

using Record = client_game::FightProcess;

constexpr int left_guardian = 99999;
constexpr int right_guardian = 99998;
// From this id on, an animation is a loop that a unit wears until a later addition deletes it, so
// it is tracked for each unit. Lower ids are only looked up in the table.
constexpr int first_status_animation = 2061;

class Viewer {
public:
    Viewer(const Tables& tables, const Record& record) : _tables(tables), _record(record) {}

    // Callable only on an rvalue, because it moves the audit out at the end and leaves the viewer
    // spent.
    Audit watch() && {
        _check_sides();
        for (const Record::UnitInfo& info : _record.info()) _add(info);
        for (const Record::Round& round : _record.round()) {
            if (&round == &_record.round(0)) {
                EXPECT_EQ(round.begin_size(), 0) << "the first round's begin states are never applied";
            }
            for (const Record::State& state : round.begin()) _apply_to_living(state, "begin state");
            for (const Record::Action& action : round.actions()) _play(action);
            for (const Record::CandidateShow& show : round.candi()) _step_in(show);
            for (const Record::State& state : round.end()) _apply_to_living(state, "end state");
            // Deaths don't carry over to the next round, so a bomb or a rebirth must stand in the
            // same round as its death.
            _just_fallen.clear();
        }
        for (const auto& [id, unit] : _units) {
            _audit.final_hp[id] = unit.hp;
            // This also fails for a right-side reserve that never stepped in, since it still has
            // its hp. Nothing is asked of the left units when the right side wins.
            if (_record.winnerid() == _record.playerinfo(0).id() && !unit.left) {
                EXPECT_EQ(unit.hp, 0) << "a foe outlives the viewer's victory";
            }
        }
        return std::move(_audit);
    }

private:
    // The viewer's idea of one unit. Columns 0 and 1 are the field and column 2 is the reserve, a
    // unit with 0 hp has fallen, and holds counts the freezes that still lie on it.
    struct Seen {
        bool left;
        int hp, full_hp, row, col;
        bool transformed = false;
        int holds = 0;
        std::set<int> loops = {};
    };

    void _check_sides() {
        EXPECT_TRUE(_record.IsInitialized()) << _record.InitializationErrorString();
        ASSERT_EQ(_record.playerinfo_size(), 2);
        EXPECT_TRUE(_record.playerinfo(0).left());
        EXPECT_FALSE(_record.playerinfo(1).left());
        EXPECT_TRUE(_record.winnerid() == _record.playerinfo(0).id() ||
                    _record.winnerid() == _record.playerinfo(1).id());
        // The right side comes first so that the bool left can serve as the index: false is 0,
        // true is 1.
        _energy = {_record.playerinfo(1).inittacpoint(), _record.playerinfo(0).inittacpoint()};
    }

    // A unit enters with full hp, so its first hp is also the cap for later healing. An owner
    // other than the first player puts it on the right. NEWUNIT comes through here too, so a
    // summoned unit needs an id not used before in the battle.
    void _add(const Record::UnitInfo& info) {
        EXPECT_TRUE(_tables.chess(info.chessid()));
        EXPECT_GT(info.hp(), 0);
        EXPECT_EQ(std::ranges::count(reserved_unit_ids, info.id()), 0);
        const bool left = info.ownerid() == _record.playerinfo(0).id();
        const Seen unit{left, info.hp(), info.hp(), info.loc().row(), info.loc().col()};
        EXPECT_TRUE(_units.emplace(info.id(), unit).second) << "unit " << info.id() << " twice";
    }

    Seen& _on_field(int id) {
        Seen& unit = _units.at(id);
        EXPECT_GT(unit.hp, 0) << "unit " << id << " is gone";
        EXPECT_LT(unit.col, 2) << "unit " << id << " is a reserve";
        return unit;
    }

    // Only living units of the same side block a cell, so a newcomer may take the place of a
    // fallen one.
    void _expect_vacant(bool left, const Record::UnitLoc& cell) const {
        EXPECT_LT(cell.col(), 2);
        for (const auto& [id, unit] : _units) {
            EXPECT_FALSE(unit.hp > 0 && unit.left == left && unit.row == cell.row() &&
                         unit.col == cell.col());
        }
    }

    void _expect_animation(int id) const {
        EXPECT_EQ(std::ranges::count(_tables.all().animation(), id, &client_game::MetaData_Animation::id), 1)
            << id;
    }

    // Deltas must be recorded as they take effect, already clipped: a unit with 30 of 100 hp that
    // takes a blow of 50 needs -30, and one with 80 that is healed by 50 needs +20. Reaching 0
    // notes the unit as just fallen, which a bomb or rebirth depends on.
    void _change_hp(int id, int delta) {
        Seen& unit = _on_field(id);
        EXPECT_NE(delta, 0) << "a zero must be left out";
        unit.hp += delta;
        EXPECT_GE(unit.hp, 0);
        EXPECT_LE(unit.hp, unit.full_hp);
        if (unit.hp == 0) _just_fallen.insert(id);
    }

    // Doesn't itself ask for a living unit, because a bomb's launcher is already dead when its
    // state is applied. Only a health delta demands one, through _change_hp.
    void _apply(const Record::State& state) {
        Seen& unit = _units.at(state.id());
        for (const Record::Additional& addition : state.adi()) {
            _audit.kinds.insert(Record::InformType_Name(addition.type()));
            if (addition.has_animationid()) _expect_animation(addition.animationid());
            if (addition.has_healthdelta()) _change_hp(state.id(), addition.healthdelta());
            if (addition.animationid() >= first_status_animation) _follow_status(unit, addition);
            if (!addition.has_effect()) continue;
            _audit.kinds.insert(Record::EffectType_Name(addition.effect()));
            if (addition.effect() == Record::ADD_TACTICS_POINT) _energy.at(unit.left) += addition.v1();
            // Counted rather than flagged, so with two freezes on a unit, lifting one still leaves
            // it held.
            if (addition.effect() == Record::FREEZE) unit.holds += addition.type() == Record::ADD ? 1 : -1;
        }
    }

    // ADD needs a loop that the unit doesn't wear yet; any other type needs one that it does. This
    // catches a loop started twice as well as one removed without having been started.
    static void _follow_status(Seen& unit, const Record::Additional& addition) {
        const int loop = addition.animationid();
        EXPECT_EQ(unit.loops.contains(loop), addition.type() != Record::ADD) << "loop " << loop;
        if (addition.type() == Record::DEL) {
            unit.loops.erase(loop);
        } else {
            unit.loops.insert(loop);
        }
    }

    // Checks the unit before and after, so a begin or end state, a blast or a reflection that
    // brings it to 0 hp is a failure.
    void _apply_to_living(const Record::State& state, const char* kind) {
        _audit.kinds.insert(kind);
        _on_field(state.id());
        _apply(state);
        _on_field(state.id());
    }

    void _play(const Record::Action& action) {
        _audit.kinds.insert(Record::Action::Type_Name(action.type()));
        // Takes the deaths of the previous action and starts an empty set for this one. If a unit
        // falls in the third action, only the fourth can be its bomb or rebirth.
        const std::set<int> fallen = std::exchange(_just_fallen, {});
        switch (action.type()) {
            case Record::Action::ATTACK: return _attack(action.s());
            case Record::Action::TRANS: {
                Seen& unit = _on_field(action.t().launcher().id());
                // A change back is valid only for a transformed unit, and a change only for one
                // that isn't, so the two must alternate.
                EXPECT_EQ(action.t().back(), unit.transformed);
                unit.transformed = !action.t().back();
                if (action.t().back()) _audit.kinds.insert("change back");
                return;
            }
            case Record::Action::BOMB:
                EXPECT_TRUE(fallen.contains(action.b().launcher().id()))
                    << "a bomb must follow its death at once";
                _apply(action.b().launcher());
                for (const Record::State& state : action.b().ts()) _apply_to_living(state, "blast");
                return;
            case Record::Action::REBIRTH: {
                EXPECT_TRUE(fallen.contains(action.r().launcher().id()))
                    << "a rebirth must follow its death at once";
                Seen& unit = _units.at(action.r().launcher().id());
                // The loops must have been deleted before the unit returns. Its hp is then
                // restored before the launcher's state is applied, since a delta in that state
                // needs a living unit.
                EXPECT_TRUE(unit.loops.empty());
                unit.hp = unit.full_hp;
                return _apply(action.r().launcher());
            }
            case Record::Action::NEWUNIT:
                ASSERT_EQ(action.n().adds_size(), 2);
                // Must run before the units are added, or the first newcomer would block its own
                // cell.
                _expect_vacant(action.n().adds(0).ownerid() == _record.playerinfo(0).id(),
                               action.n().adds(0).loc());
                for (const Record::UnitInfo& info : action.n().adds()) _add(info);
        }
    }

    void _attack(const Record::Attack& attack) {
        EXPECT_GT(attack.ts_size(), 0);
        // The flag must be left out when it is false: present and false fails just as a missing
        // true would.
        EXPECT_EQ(attack.has_critical(), attack.critical());
        if (attack.has_critical()) _audit.kinds.insert("critical");
        const int id = attack.launcher().id();
        if (id == left_guardian || id == right_guardian) {
            _audit.kinds.insert(id == left_guardian ? "left guardian" : "right guardian");
            EXPECT_TRUE(_tables.tactics_skill(attack.skillid()));
            // Firing empties the bar whatever it held, so a surplus is lost: 115 drops to 0, not
            // to 15.
            EXPECT_GE(std::exchange(_energy.at(id == left_guardian), 0), 100) << "the energy bar is not full";
        } else {
            const Seen& launcher = _on_field(id);
            EXPECT_EQ(launcher.holds, 0) << "unit " << id << " acts while held";
            // A skill id must be given exactly when it names an active skill; a normal attack
            // leaves it out.
            EXPECT_EQ(attack.has_skillid(), _tables.active_skill(attack.skillid()) != nullptr);
            _audit.kinds.insert(attack.has_skillid() ? "skill" : "normal attack");
            // Every attack by a unit earns its side 5 points, so a side at 80 is ready for its
            // guardian after four of them.
            _energy.at(launcher.left) += 5;
            _apply(attack.launcher());
        }
        for (const Record::BeAttack& target : attack.ts()) _take(target);
    }

    // The state is applied before the blow, so the target must still live after it to take the
    // health delta. The blow itself may kill. A dodge allows neither damage nor reflection.
    void _take(const Record::BeAttack& target) {
        _on_field(target.state().id());
        _apply(target.state());
        EXPECT_EQ(target.has_dodge(), target.dodge());
        if (target.has_dodge()) {
            _audit.kinds.insert("dodge");
            EXPECT_FALSE(target.has_healthdelta() || target.has_ref());
        }
        if (target.has_healthdelta()) _change_hp(target.state().id(), target.healthdelta());
        if (target.healthdelta() > 0) _audit.kinds.insert("heal");
        if (target.has_ref()) _expect_animation(target.ref().animationid());
        for (const Record::State& state : target.ref().s()) _apply_to_living(state, "reflection");
    }

    // The bonus goes out while the reserve is still in column 2, so a record that lists the
    // newcomer among its own allies fails in _on_field.
    void _step_in(const Record::CandidateShow& show) {
        Seen& reserve = _units.at(show.id());
        EXPECT_EQ(reserve.col, 2);
        _expect_vacant(reserve.left, show.newpos());
        _expect_animation(show.adnimationid());
        for (const int id : show.ts()) {
            _audit.kinds.insert("reserve bonus " + std::to_string(show.attr()));
            Seen& ally = _on_field(id);
            // Unlike a health delta, this bonus is clipped here: an ally with 90 of 100 hp who
            // gets 20 ends at 100 without a failure.
            if (show.attr() == 0) ally.hp = std::min(ally.full_hp, ally.hp + show.point());
        }
        reserve.row = show.newpos().row();
        reserve.col = show.newpos().col();
    }

    const Tables& _tables;
    const Record& _record;
    Audit _audit;
    std::map<int, Seen> _units;
    std::set<int> _just_fallen;
    std::array<int, 2> _energy{};  // the right side's, then the left's
};

}  // namespace

Audit audit(const Tables& tables, const Record& record) {
    return Viewer(tables, record).watch();
}

}  // namespace sandbox::battle
