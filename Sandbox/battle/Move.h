// A normal attack or a skill, aimed and ready to be carried out by a fighter or by a guardian spirit.
#pragma once

#include <vector>

#include "Sandbox/Random.h"
#include "Sandbox/battle/Army.h"

namespace sandbox::battle {

class Move {
public:
    // A null `skill` is the normal attack. A null `launcher` is the guardian spirit of `allies`.
    Move(Fighter* launcher, const ActiveSkillRow* skill, Army& allies, Army& foes);

    // False if there is nobody to hit, or nobody who needs the help.
    bool worthwhile() const;

    // Returns the fighter whom the move felled and who must now explode or rise again, if any. There is at
    // most one, because the client looks for that only in the very next action.
    Fighter* carry_out(Random& random, Record::Attack& attack);

private:
    bool _hostile() const;
    int _power(Random& random) const;
    void _help(Fighter& ally, int power, Record::BeAttack& entry) const;
    int _hit(Fighter& foe, int power, Record::BeAttack& entry);
    void _afflict(Fighter& foe, int damage, Random& random, Record::State& state) const;
    void _recoil(Record::Attack& attack) const;

    Fighter* _launcher;
    const ActiveSkillRow* _skill;
    Effect _effect;
    int _launcher_id;
    int _attack;
    std::vector<Fighter*> _targets;
    Fighter* _last_word = nullptr;
};

}  // namespace sandbox::battle
