// A commander's tactics skill: the side huddles, and its guardian spirit crosses a black sky.
#include "Classes/data/MetaData.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Classes/ui/battle/KeyframeActions.h"
#include "Classes/ui/kit/Effects.h"

namespace {

// A tactics skill's `area` and `aimType`.
constexpr int area_foes = 1;
constexpr int aim_whole_side = 1;

constexpr float fire_delay = 0.2f;
constexpr float damage_delay = 0.4f;

}  // namespace

// Everything is timed from this call. With an onTargetEffectDelay of 1, the skill fires at 0.2 s,
// its effects and states land at 1.2 s, and the hp numbers and the reeling follow at 1.6 s.
void FightUnit::_process_global(const FightRecord::Attack& attack) {
    const MetaTacticsSkill* const skill = MetaData::instance()->get_tactics_skill(attack.skillid());
    // Without its row the skill has no timings or pictures, so the blows are handed to
    // land_unseen() and the show is left out.
    if (!skill) {
        engine::log::warning("a battle names the unknown tactics skill ", attack.skillid());
        return land_unseen(attack);
    }
    _run_busy(act::delay(skill->totalDuration));
    _ground.screen().add_color_layer(colors::black, skill->totalDuration);
    _ground.screen().add_tac_name_pic(skill->iconId, skill->totalDuration);
    _gather_action(0.9f);
    flash_armature(*this, "TXL", screen_center).set_scale({facing(_left), 1});
    add_to_play_queue(_parse_animation(skill->fireAnimationId).at(screen_center), fire_delay);

    const float effect_time = fire_delay + skill->onTargetEffectDelay;
    const bool hostile = skill->area == area_foes;
    const bool plays_once = skill->aimType == aim_whole_side;
    if (plays_once) {
        // A hostile skill plays on the other side from the caster, and any other on the caster's
        // own.
        const Vec2 point = Ground::single_play_point(hostile ? !_left : _left);
        add_to_play_queue(_parse_animation(skill->onTargetAnimationId).at(point), effect_time);
    }
    for (const FightRecord::BeAttack& blow : attack.ts()) {
        // This looks among the heroes and not the commanders. A target who has left the ground is
        // skipped, and the others still get their blows.
        FightUnit* const target = _ground.get_hero(blow.state().id());
        if (!target) continue;
        if (!plays_once)
            target->add_to_play_queue(target->_parse_animation(skill->onTargetAnimationId), effect_time);
        if (blow.has_healthdelta())
            target->add_to_hp_queue(blow.healthdelta(), effect_time + damage_delay, false);
        // A change of hp from a skill that isn't hostile shows its number, but nobody reels.
        if (blow.has_healthdelta() && hostile) {
            // The whole unit reels, with its bar and its statuses.
            target->after("be_attack", effect_time + damage_delay, [target] {
                target->_figure.flash();
                target->run(target->_reel());
            });
        }
        target->apply(blow.state(), effect_time);
    }
}

// The three moves add up to nothing, so each unit ends where it began. For the left side's front
// unit in row 0, they are (12, 15), (-47, -60) and (35, 45). With a hold of 0.9 the whole takes
// 1.05 s.
void FightUnit::_gather_action(float hold) const {
    constexpr float step_seconds = 0.05f;
    for (FightUnit* const unit : _ground.units_without_backup(_left)) {
        // The way out from the middle of the formation.
        const float out_x = facing(_left) * (unit->_cell.col == Ground::front_column ? 1 : -1);
        // Row 0 gives 1, row 1 gives 0 and row 2 gives -1, so the middle row moves sideways only.
        const float out_y = static_cast<float>(1 - unit->_cell.row);
        const Vec2 spread{12 * out_x, 15 * out_y};
        const Vec2 huddle{-35 * out_x, -45 * out_y};
        unit->run(act::sequence(act::move_by(step_seconds, spread),
                                act::move_by(step_seconds, huddle - spread), act::delay(hold),
                                act::move_by(step_seconds, -huddle)));
    }
}
