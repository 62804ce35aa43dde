// The battle screen's walk through its record, one step whenever all units are at rest.
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/FightUnit.h"

// Does nothing while a unit is in action, so each call takes at most one step. A round gives its
// actions first, then its substitutes once, then its end. A cursor past the last round, which an
// empty record gives at once, leads to _dialog_after().
void FightUI::tick() {
    if (_ground.is_anyone_in_action()) return;
    if (_cursor.round >= _record.round_size()) return _dialog_after();

    const FightRecord::Round& round = _record.round(_cursor.round);
    if (const FightRecord::Action* const action = _next_action()) {
        // The cursor moves on before the action runs. While an action plays, _next_action()
        // therefore names the one after it, and FightUnit::_fall() relies on that to learn whether
        // a fallen unit is about to explode or be reborn.
        ++_cursor.action;
        // std::exchange sets the flag as it reads it, so the substitutes get one turn a round,
        // even when the round has none.
        _run_action(*action);
    } else if (!std::exchange(_cursor.candidates_shown, true)) {
        _show_candidates(round);
    } else {
        _end_round(round);
    }
}

const FightRecord::Action* FightUI::_next_action() const {
    if (_cursor.round >= _record.round_size()) return nullptr;
    const FightRecord::Round& round = _record.round(_cursor.round);
    return _cursor.action < round.actions_size() ? &round.actions(_cursor.action) : nullptr;
}

const FightRecord::Bomb* FightUI::get_unit_bomb_data(int id) const {
    const FightRecord::Action* const next = _next_action();
    return next && next->type() == FightRecord::Action::BOMB && next->b().launcher().id() == id ? &next->b()
                                                                                                : nullptr;
}

bool FightUI::check_unit_rebirth(int id) const {
    const FightRecord::Action* const next = _next_action();
    return next && next->type() == FightRecord::Action::REBIRTH && next->r().launcher().id() == id;
}

// Where the launcher is unknown, what the action does to others still happens.
void FightUI::_run_action(const FightRecord::Action& action) {
    switch (action.type()) {
        case FightRecord::Action::ATTACK:
            // process(Attack) has a branch for commanders, so this lookup is get() and not the
            // get_hero() of the other cases.
            if (FightUnit* const unit = _ground.get(action.s().launcher().id()))
                return unit->process(action.s());
            return _ground.placeholder(true).land_unseen(action.s());
        case FightRecord::Action::TRANS:
            if (FightUnit* const unit = _ground.get_hero(action.t().launcher().id()))
                unit->process(action.t());
            return;
        case FightRecord::Action::BOMB:
            for (const FightRecord::State& victim : action.b().ts()) _ground.apply(victim, 0);
            if (FightUnit* const unit = _ground.get_hero(action.b().launcher().id())) unit->vanish();
            return;
        case FightRecord::Action::REBIRTH:
            if (FightUnit* const unit = _ground.get_hero(action.r().launcher().id()))
                unit->process(action.r());
            return;
        case FightRecord::Action::NEWUNIT: return _new_add_chess(action.n());
    }
}

// The two units share a cell: the first stands behind its point, the second before it.
void FightUI::_new_add_chess(const FightRecord::NewUnit& summons) {
    // A wrong size is only logged. The loop still adds each unit, and those after the first all
    // take the second shift.
    if (summons.adds_size() != 2) engine::log::error("new adds fightunit size wrong");
    for (bool first = true; const FightRecord::UnitInfo& info : summons.adds()) {
        FightUnit& unit = _add_unit(info);
        const auto [col, row] = unit.cell();
        const float spread = unit.is_left() ? 30 : 25;
        const Vec2 shift = first ? Vec2{80, spread} : Vec2{50, -spread};
        // The constructor puts a hero beyond the screen edge, and this replaces that position. On
        // the left, the first stands at its cell's point plus (80, 30) with z row - 1, the second
        // at plus (50, -30) with z row + 1.
        unit.set_position(Ground::convert_pos(col, row, unit.is_left()) + shift)
            .set_z(first ? row - 1 : row + 1);
        unit.breath();
        update_sum_hp(unit.is_left(), unit.hp());
        first = false;
    }
}

// Substitutes step in a second apart.
void FightUI::_show_candidates(const FightRecord::Round& round) {
    for (int index = 0; index < round.candi_size(); ++index) {
        const FightRecord::CandidateShow& show = round.candi(index);
        // The delay follows the index and not the units found, so the third entry waits 2 seconds
        // even if an earlier id is missing.
        const auto delay = static_cast<float>(index);
        if (FightUnit* const unit = _ground.get_hero(show.id())) {
            unit->sub_show(Ground::cell_at(show.newpos()), delay);
            _side(unit->is_left()).release_substitute(unit->id(), _ground.first_sub(unit->is_left()));
        }
        for (const int id : show.ts()) {
            if (FightUnit* const ally = _ground.get_hero(id)) {
                ally->show_candi_buff_text(show.adnimationid(), show.attr(), show.point(), delay);
            }
        }
    }
}

void FightUI::_end_round(const FightRecord::Round& round) {
    _ground.round_end(round);
    // Naming only the round returns the cursor's other fields to their defaults. The finished
    // round had to be closed first, and the next one is opened only if it exists.
    _cursor = {.round = _cursor.round + 1};
    if (_cursor.round >= _record.round_size()) return;
    _ground.round_begin(_record.round(_cursor.round));
    // Rounds count from 0 and the label from 1, so the cursor's round 1 reads 2.
    _round_label->set_text(concat(_cursor.round + 1));
}
