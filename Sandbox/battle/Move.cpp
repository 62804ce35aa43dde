/*
 * Carries out one attack or skill, by a fighter or, without a launcher, by a side's guardian. The
 * constructor fixes the attack value and the targets, worthwhile() tells whether the move would
 * achieve something, and carry_out() applies it and fills the record. It returns the one felled
 * fighter whose rebirth or explosion the caller must then play out.
 */
#include "Sandbox/battle/Move.h"

#include <algorithm>

#include "Shared/ReservedIds.h"

namespace sandbox::battle {
namespace {

constexpr int spread_percent = 5;
constexpr int critical_percent = 150;
constexpr int needs_healing_percent = 75;
constexpr int finishing_percent = 50;
constexpr int drain_divisor = 3;
constexpr int bite_percent = 30;
constexpr int hold_chance = 300;
constexpr int burn_rounds = 2;
constexpr int poison_rounds = 3;
constexpr int boon_rounds = 2;

int mean_attack(Army& army) {
    const std::vector<Fighter*> field = army.field();
    int sum = 0;
    for (const Fighter* fighter : field) sum += fighter->attack();
    // An empty field would otherwise mean a division by zero.
    return field.empty() ? 1 : sum / static_cast<int>(field.size());
}

}  // namespace

Move::Move(Fighter* launcher, const ActiveSkillRow* skill, Army& allies, Army& foes)
    : _launcher(launcher),
      _skill(skill),
      _effect(skill ? static_cast<Effect>(skill->area()) : Effect::strike),
      _launcher_id(launcher ? launcher->id : (allies.left ? left_commander_id : right_commander_id)),
      _attack(launcher ? launcher->attack() : mean_attack(allies)) {
    const Reach reach = skill ? static_cast<Reach>(skill->rangetype()) : Reach::one;
    _targets = (_hostile() ? foes : allies).within(reach, launcher ? launcher->cell.row : 0);
}

bool Move::worthwhile() const {
    // False as well when there are no targets. For helpful effects one ally in need is enough; a
    // harmful one needs only a target.
    return std::ranges::any_of(_targets, [&](const Fighter* target) {
        switch (_effect) {
            case Effect::heal: return target->hp_percent() < needs_healing_percent;
            case Effect::shield: return !target->is(Status::shielded);
            case Effect::enrage: return !target->is(Status::enraged);
            default: return true;
        }
    });
}

Fighter* Move::carry_out(Random& random, Record::Attack& attack) {
    attack.mutable_launcher()->set_id(_launcher_id);
    if (_skill) attack.set_skillid(_skill->id());
    // Drawn once for the whole move, while the power and the dodge are drawn for each target.
    // Guardians have no critical hits and cannot be dodged.
    const bool critical = _launcher && _hostile() && random.chance(_launcher->critical_chance());

    int dealt = 0;
    for (Fighter* target : _targets) {
        Record::BeAttack& entry = *attack.add_ts();
        entry.mutable_state()->set_id(target->id);
        const int power = percent_of(_power(random), critical ? critical_percent : 100);
        if (!_hostile()) {
            _help(*target, power, entry);
        } else if (_launcher && random.chance(target->dodge_chance())) {
            entry.set_dodge(true);
        } else {
            const int damage = _hit(*target, power, entry);
            // A felled target has just lost its statuses and must not gain a new one.
            if (target->alive()) _afflict(*target, damage, random, *entry.mutable_state());
            dealt += damage;
        }
    }
    if (critical && dealt > 0) attack.set_critical(true);

    if (_launcher) {
        // The client applies the launcher's own changes before any reflection, and full health caps a heal.
        if (_effect == Effect::drain)
            note_health(*attack.mutable_launcher(), _launcher->heal(dealt / drain_divisor));
        _recoil(attack);
    }
    return _last_word;
}

bool Move::_hostile() const {
    return _effect != Effect::heal && _effect != Effect::shield && _effect != Effect::enrage;
}

int Move::_power(Random& random) const {
    const int power =
        _skill ? static_cast<int>(static_cast<float>(_attack) * _skill->ratio()) + _skill->delta() : _attack;
    return percent_of(power, 100 + random.between(-spread_percent, spread_percent));
}

void Move::_help(Fighter& ally, int power, Record::BeAttack& entry) const {
    // Shields and rage heal by the move's power too, before the status is given.
    if (const int gained = ally.heal(power)) entry.set_healthdelta(gained);
    if (_effect == Effect::shield) ally.gain(Status::shielded, boon_rounds, 0, *entry.mutable_state());
    if (_effect == Effect::enrage) ally.gain(Status::enraged, boon_rounds, 0, *entry.mutable_state());
}

int Move::_hit(Fighter& foe, int power, Record::BeAttack& entry) {
    // Judged by the health before this blow: with strength 40, a power of 100 becomes 140 against
    // a foe below half.
    if (_launcher && foe.hp_percent() < finishing_percent) {
        power = percent_of(power, 100 + _launcher->strength(Talent::finisher));
    }
    const int damage = foe.soften(power, _attack);
    // Must be read before the blow, as it decides between graze() and hurt().
    const bool will_rise = foe.has(Talent::rebirth) && !foe.talent_spent;
    // With the one last word taken, a fighter that would rise again clings on instead of losing its talent.
    const int lost = will_rise && _last_word ? foe.graze(damage) : foe.hurt(damage);
    if (lost > 0) entry.set_healthdelta(-lost);
    if (!foe.alive()) {
        foe.lose_statuses(*entry.mutable_state());
        // The first claim wins; a later exploder in the same move falls without a blast.
        if (!_last_word && (will_rise || foe.has(Talent::explode))) _last_word = &foe;
    }
    return lost;
}

void Move::_afflict(Fighter& foe, int damage, Random& random, Record::State& state) const {
    // Taken from the health really lost: 50 gives a bite of 15, while 3 rounds down to 0.
    const int bite = percent_of(damage, bite_percent);
    switch (_effect) {
        case Effect::burn: return foe.gain(Status::burning, burn_rounds, bite, state);
        case Effect::poison: return foe.gain(Status::poisoned, poison_rounds, bite, state);
        case Effect::freeze:
        case Effect::stun:
            // A held foe cannot be held anew, and no chance is drawn for it.
            if (!foe.held() && random.chance(hold_chance)) {
                foe.gain(_effect == Effect::freeze ? Status::frozen : Status::stunned, 1, 0, state);
            }
            return;
        default: return;
    }
}

void Move::_recoil(Record::Attack& attack) const {
    if (!_hostile()) return;
    for (int i = 0; i < attack.ts_size(); ++i) {
        // Relies on carry_out() adding one entry for each target, in the same order.
        const Fighter& foe = *_targets[static_cast<std::size_t>(i)];
        if (!foe.alive()) continue;
        Record::BeAttack& entry = *attack.mutable_ts(i);
        // A loss of 80 with thorns of 25 reflects 20. A dodge has no health change and reflects
        // nothing. graze() keeps the launcher alive, so its turn can go on after the move.
        const int lost = _launcher->graze(percent_of(-entry.healthdelta(), foe.strength(Talent::thorns)));
        if (lost == 0) continue;
        entry.mutable_ref()->set_animationid(animation::mirror);
        Record::State& state = *entry.mutable_ref()->add_s();
        state.set_id(_launcher_id);
        note_health(state, -lost);
    }
}

}  // namespace sandbox::battle
