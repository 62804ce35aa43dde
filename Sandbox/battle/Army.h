// One side in the course of a battle: its fighters, who stands where, and its guardian spirit.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Sandbox/battle/Fighter.h"

namespace sandbox::battle {

class Army {
public:
    // Musters the side with its bonds and its tactic's bonuses. Each side has unit ids of its own.
    Army(const Tables& tables, const Side& side, bool left);

    const std::string owner_id;
    const bool left;
    // Both are null for a side without a guardian spirit.
    const TacticsRow* const tactic;
    const ActiveSkillRow* const guardian_skill;
    int energy = 0;

    std::deque<Fighter>& fighters() { return _fighters; }
    const std::deque<Fighter>& fighters() const { return _fighters; }
    std::vector<Fighter*> field();
    bool defeated() const;
    bool vacant(Cell cell) const;
    std::optional<Cell> gap_in_front() const;

    // Whom an attack from `from_row` reaches on this side. Empty only if the field is.
    std::vector<Fighter*> within(Reach reach, int from_row);

    Fighter& enlist(const ChessRow& hero, const ActiveSkillRow* skill, const Unit& unit);
    void describe(const Fighter& fighter, Record::UnitInfo& info) const;

private:
    std::deque<Fighter> _fighters;  // a deque, so that a summons moves nobody
};

}  // namespace sandbox::battle
