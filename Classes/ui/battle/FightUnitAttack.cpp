// A hero's attack, from the wind-up to the targets' reactions.
#include <numbers>

#include "Classes/data/MetaData.h"
#include "Classes/ui/battle/DamageSplit.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Classes/ui/battle/KeyframeActions.h"
#include "Shared/ReservedIds.h"

using engine::ActionPtr;

namespace {

constexpr int energy_an_attack = 5;
constexpr float hit_spacing = 0.1f;
constexpr Color skill_gloom{0, 0, 0, 200};

// The values of a view's `launcherActionType`. Any other shows only the wind-up and the effects.
namespace launcher_action {
enum : int { squash = 1, lunge, tail_up, last_melee = 10, in_place, bullets };
}
// A view's `aimType`.
namespace aim_type {
enum : int { each_target, whole_side };
}
// The values of a skill's `rangeType` that are not aimed at the first target.
namespace range_type {
enum : int { front_column = 2, back_column = 4, row = 7 };
}

// For an attack whose view is unknown: it lands at once, as one hit.
constexpr ActionView plain_view{.hpSplitTimes = 1};

bool is_melee(const ActionView& view) {
    // Types 1 to 10 are melee. Of these, 4 to 10 have no movement of their own in strike(): the
    // unit hops over, waits and hops back. In place is 11 and bullets 12.
    return view.launcherActionType >= launcher_action::squash &&
           view.launcherActionType <= launcher_action::last_melee;
}

// The length of a single strike. Both strike() and the schedule in _move_action() take it from
// here, so that the movement and the wait for it agree.
float strike_seconds(const ActionView& view) {
    switch (view.launcherActionType) {
        case launcher_action::squash: return 0.21f;
        case launcher_action::lunge: return 0.15f;
        case launcher_action::tail_up: return 0.4f;
        default: return 0;
    }
}

ActionPtr strike(const ActionView& view, bool left) {
    const float seconds = strike_seconds(view);
    switch (view.launcherActionType) {
        case launcher_action::squash: return std::make_unique<ShakeAttack>(seconds);
        case launcher_action::lunge: return std::make_unique<HitAttack>(seconds, left);
        case launcher_action::tail_up: return std::make_unique<TailUpAttack>(seconds, left);
        default: return act::delay(seconds);
    }
}

// The longer the way, the higher the hop.
Vec2 arc_for(float distance) {
    constexpr float between_fronts = Ground::r_00.x - Ground::l_00.x;
    // The sign is dropped because the height of the hop depends on the distance alone. The caller
    // turns the arc's x towards the flight.
    const float whole = std::trunc(std::abs(distance));
    if (whole <= between_fronts + 10) return {10, 30};
    if (whole <= between_fronts + 145) return {20, 50};
    return {30, 80};
}

ActionPtr heavy_shake() {
    return std::make_unique<Shake>(0.8f, 4.f);
}

ActionPtr there_and_back(Vec2 offset, float out_seconds, float back_seconds) {
    return act::sequence(act::move_by(out_seconds, offset), act::move_by(back_seconds, -offset));
}

}  // namespace

void FightUnit::process(const FightRecord::Attack& attack) {
    if (_is_commander()) {
        // The points are spent before the attack is shown.
        _ground.screen().empty_tac_points(_left);
        _process_global(attack);
    } else {
        _process_single(attack);
    }
}

void FightUnit::land_unseen(const FightRecord::Attack& attack) {
    _land(attack, plain_view, 0);
}

void FightUnit::_process_single(const FightRecord::Attack& attack) {
    // The first target is read by index below, so an attack without targets ends here, before it
    // earns tactics points or shows a wind-up.
    if (attack.ts().empty()) return engine::log::debug("no target skill");
    FightUI& screen = _ground.screen();
    if (_owner_id != no_tactics_owner_id) screen.add_tac_point(_left, energy_an_attack);

    const MetaActiveSkill* const skill =
        attack.has_skillid() ? MetaData::instance()->get_active_skill(attack.skillid()) : nullptr;
    const FightUnit* const first_target = _ground.get_hero(attack.ts(0).state().id());
    // Without a first target there is nothing to aim at, so the plain view replaces the attack's
    // own. The other targets are still served by _land().
    const ActionView& view = first_target ? _view_of(attack, skill) : plain_view;
    const Aim aim = first_target ? _aim_at(*first_target, skill) : Aim{};

    if (attack.has_skillid()) screen.add_color_layer(skill_gloom, view.preAttackTime);
    pre_attack(view, skill);
    // The moment of impact, counted from now; effects, statuses, shakes and hp numbers are all
    // scheduled by it. With a wind-up of 0.5, a move of 0.3 and an attack time of 0.2, a melee
    // blow lands at 1.0. With the same wind-up and a flight of 0.4, a bullet lands at 0.9.
    float hit_time = view.preAttackTime;
    if (is_melee(view)) {
        hit_time += view.movingTime + view.attackTime;
        _move_action(view, aim, attack.has_critical());
    } else {
        hit_time += view.bulletFlyTime;
        const bool shoots = view.launcherActionType == launcher_action::bullets;
        if (shoots) _shoot(attack, view, aim);
        // Views of any other type make no busy action here, so the battle waits only for the
        // queues they fill.
        if (shoots || view.launcherActionType == launcher_action::in_place) {
            _run_busy(act::delay(view.preAttackTime + view.attackTime));
        }
    }

    apply(attack.launcher(), hit_time);
    if (attack.has_critical()) screen.shake(hit_time, heavy_shake());
    if (view.aimType == aim_type::whole_side) {
        // The effect belongs to a place on the screen and not to a unit. The commander stands at
        // the origin, so the point can be used as it is. A missing first target cannot reach this
        // line's use of it, since it brings plain_view, which sets no aimType.
        FightUnit& commander = _ground.placeholder(_left);
        const Vec2 point = Ground::single_play_point(first_target->_left);
        commander.add_to_play_queue(commander._parse_animation(view.onTargetAnimationId).at(point),
                                    hit_time + view.onTargetDelay);
    }
    _land(attack, view, hit_time);
}

const ActionView& FightUnit::_view_of(const FightRecord::Attack& attack, const MetaActiveSkill* skill) const {
    // An attack that names no skill is a normal attack and takes its view from the hero's row. A
    // named skill that is unknown does not fall back to that.
    if (attack.has_skillid() && !skill) {
        engine::log::warning("a battle names the unknown skill ", attack.skillid());
        return plain_view;
    }
    const int id = skill ? skill->displayId : _hero.normalAttackDisplayId;
    if (const ActionView* const view = MetaData::instance()->get_action_view(id)) return *view;
    engine::log::error(
        "display id ", id, " don't exist! refer by ",
        skill ? concat("skill ", attack.skillid()) : concat("chess ", _hero.id, " normal attack"));
    return plain_view;
}

FightUnit::Aim FightUnit::_aim_at(const FightUnit& first_target, const MetaActiveSkill* skill) const {
    constexpr int middle_row = 1;
    Ground::Cell cell = first_target._cell;
    // Skills that cover a column are aimed at its middle row, and those that cover a row at its
    // front cell. For a target in row 2, rangeType 7 gives the front cell of row 2 and z 3, while
    // rangeType 2 gives row 1 and z 2. As a hero's z is its row, the extra 1 draws the attacker
    // before the units there.
    switch (skill ? skill->rangeType : 0) {
        case range_type::front_column: cell = {Ground::front_column, middle_row}; break;
        case range_type::back_column: cell = {Ground::back_column, middle_row}; break;
        case range_type::row: cell.col = Ground::front_column; break;
        default: break;
    }
    return {Ground::convert_pos(cell.col, cell.row, first_target._left), cell.row + 1};
}

void FightUnit::pre_attack(const ActionView& view, const MetaActiveSkill* skill) {
    // The wind-up returns the body to where it finds it, so it must not find it reeling.
    _figure.settle();
    _figure.stop_breath();
    // Breathing stops for the wind-up and starts again when it is over, so the two do not move the
    // body at once.
    _figure.body().run(act::sequence(std::make_unique<PreAttack>(view.preAttackTime, is_melee(view), _left),
                                     [this] { breath(); }));
    add_to_play_queue(_parse_animation(view.preAttackAnimationId), 0);
    if (!skill || !skill->base) return;

    Node& tag = add_child(sign::skill_tag(*skill->base));
    tag.set_position(_hp_bar.position() + Vec2{0, 20});
    tag.run(act::sequence(act::delay(view.preAttackTime), act::remove_self()));
    sign::keep_on_screen(tag);
}

// ---- Melee

void FightUnit::_move_action(const ActionView& view, Aim aim, bool critical) {
    constexpr float reach = 89.1f;
    const float wind_up = view.preAttackTime;
    const float hop = view.movingTime;
    const Vec2 start = position();
    // The unit stops 89.1 short of the aim, on its own side. From x = 100 towards an aim at 500, a
    // left unit lands at 410.9, and arc_for() judges a distance of 310.
    const Vec2 point = aim.point - Vec2{facing(_left) * reach, 0};
    const Vec2 arc = arc_for(point.x - start.x);
    const int hits = std::max(view.hpSplitTimes, 1);

    // This runs long after the call, so the view is held by reference to a table row or
    // plain_view, both of which outlast it, while the hit count is copied.
    const auto strike_out = [this, &view, hits] {
        _figure.stop_breath();
        _figure.body().run(act::sequence(act::repeat(hits, strike(view, _left)), [this] { breath(); }));
    };
    // The battle waits for the whole trip. With a wind-up of 0.5, hops of 0.3, three lunges of
    // 0.15 and an attack time of 0.2, that is 0.5 + 0.3 + 0.65 + 0.3 = 1.75 seconds. The way back
    // mirrors the arc's x and keeps its height.
    _run_busy(act::sequence(act::delay(wind_up), _hop(start, point, {facing(_left) * arc.x, arc.y}, hop),
                            strike_out, act::delay(hits * strike_seconds(view) + view.attackTime),
                            _hop(point, start, {-facing(_left) * arc.x, arc.y}, hop)));
    // Runs beside the trip. The drawing order changes in mid-hop, and the unit's own row is
    // restored at the end. The second delay counts from the first change, not from the start.
    run(act::sequence(
        act::delay(wind_up + hop / 2), [this, aim] { set_z(aim.z); },
        act::delay(hop + view.attackTime + 0.3f), [this] { set_z(_cell.row); }));

    // The effect starts 0.2 seconds before the first strike ends. With the times above, that is
    // 0.5 + 0.3 - 0.2 + 0.15 = 0.75.
    add_to_play_queue(_parse_animation(view.attackAnimationId), wind_up + hop - 0.2f + strike_seconds(view));
    // A critical attack already has its heavier shake from _process_single().
    if (!critical) _ground.screen().shake(wind_up + hop + 0.15f, std::make_unique<HitShake>(0.4f, _left));
}

// The unit's numbers go along with it. Were they sent after it once it had landed, a leg that ends where it
// began would carry them out and back across the field.
ActionPtr FightUnit::_hop(Vec2 from, Vec2 to, Vec2 arc, float seconds) {
    return act::sequence(
        [this] {
            _figure.move_pic();
            _hopping = true;
        },
        act::bezier_to(seconds, from + arc, to, to, ease::exponential_in),
        [this] {
            _hopping = false;
            // With _hopping off, update() no longer moves the numbers' node, so it is set to the
            // landing point here.
            _ground.get_hp_node(_id).set_position(position());
            _figure.stand_pic();
        });
}

// ---- Bullets

void FightUnit::_shoot(const FightRecord::Attack& attack, const ActionView& view, Aim aim) {
    // An attack on a whole side sends one bullet to the common aim. Otherwise each target found
    // gets its own, and one that dodges is shot at slightly off its place. All of them keep the
    // drawing order of the first aim.
    if (view.aimType != aim_type::each_target) return fire_bullets(view, {aim.point + Vec2{0, 30}, aim.z});
    for (const FightRecord::BeAttack& blow : attack.ts()) {
        if (const FightUnit* const target = _ground.get_hero(blow.state().id())) {
            fire_bullets(view, {target->position() + (blow.has_dodge() ? Vec2{20, 30} : Vec2{0, 20}), aim.z});
        }
    }
}

void FightUnit::fire_bullets(const ActionView& view, Aim aim) {
    FightUI& screen = _ground.screen();
    // The bullet is a child of the screen and not of the unit, so its start is converted from the
    // unit's coordinates to the screen's.
    const Vec2 start = screen.to_local(to_world({0, _hero.bulletGenPos.y}));
    const Vec2 back = start - aim.point;
    // The angle is measured as if the flight always went the same way along x, which keeps it
    // within 90 degrees, and the sign is chosen below. From (100, 200) to (500, 100) the way back
    // is (-400, 100), which gives about 14 degrees. The mirrored flight to the left gets -14.
    const float angle = std::atan2(back.y, std::trunc(std::abs(back.x))) * 180 / std::numbers::pi_v<float>;

    Armature& bullet = screen.add<Armature>(std::to_string(view.bulletId));
    bullet.set_position(start).set_rotation(back.x > 0 ? -angle : angle).set_z(aim.z).set_visible(false);
    bullet.run(act::sequence(act::delay(view.preAttackTime), act::move_to(view.bulletFlyTime, aim.point),
                             act::remove_self()));
    // The queue shows the bullet after the same delay its own sequence waits, so it appears as it
    // sets off. The queue also mirrors it for the right side.
    add_to_play_queue({.upper = bullet}, view.preAttackTime);
}

// ---- The targets

void FightUnit::_land(const FightRecord::Attack& attack, const ActionView& view, float hit_time) {
    // Two passes: the states of all targets are queued before any blow's hp. If a state and a blow
    // both hurt a target at 1.0, the state's number keeps 1.0 and add_to_hp_queue() moves the
    // blow's to 1.1. Targets that are not found are left out of both.
    std::vector<std::pair<FightUnit*, const FightRecord::BeAttack*>> blows;
    for (const FightRecord::BeAttack& blow : attack.ts()) {
        FightUnit* const target = _ground.get_hero(blow.state().id());
        if (!target) continue;
        blows.emplace_back(target, &blow);
        if (view.aimType == aim_type::each_target) {
            target->add_to_play_queue(target->_parse_animation(view.onTargetAnimationId),
                                      hit_time + view.onTargetDelay);
        }
        target->apply(blow.state(), hit_time);
    }
    for (const auto& [target, blow] : blows) {
        // Only a target of the other side recoils, so help for an ally changes its hp without a
        // flinch.
        target->_receive(*blow, view.hpSplitTimes, attack.has_critical(), target->_left != _left, hit_time);
    }
}

void FightUnit::_receive(const FightRecord::BeAttack& blow, int hits, bool critical, bool hostile,
                         float hit_time) {
    // A dodge ends the matter: neither the blow's hp change nor its ref is applied. The target's
    // state has already been applied by _land().
    if (blow.has_dodge()) return after("dodge", hit_time, [this] { dodge(); });
    if (blow.has_healthdelta()) {
        // The split works with the hp at the time of queuing, not at impact. Three parts of a blow
        // at 1.0 are queued for 1.0, 1.1 and 1.2.
        for (int hit = 0; const int part : split_hp_change(blow.healthdelta(), hits, _hp)) {
            add_to_hp_queue(part, hit_time + hit_spacing * hit++, critical);
        }
        // One reaction for the whole blow, not one for each part; be_attack() gets the hit count
        // and adapts to it.
        if (hostile) after("be_attack", hit_time, [this, hits] { be_attack(hits); });
    }
    if (!blow.has_ref()) return;
    add_to_play_queue(_parse_animation(blow.ref().animationid()), hit_time);
    for (const FightRecord::State& state : blow.ref().s()) _ground.apply(state, hit_time);
}

ActionPtr FightUnit::_knock_back() const {
    return there_and_back({-facing(_left) * 15, 0}, 0.1f, 0.1f);
}

ActionPtr FightUnit::_reel() const {
    const auto sway = [this](float degrees, float seconds) {
        // The rotations are absolute and end at 0, so the body finishes upright. The three sways
        // take 0.1, 0.2 and 0.2 seconds, while the knock-back beside them is over after 0.2.
        return act::sequence(act::rotate_to(seconds, -facing(_left) * degrees), act::rotate_to(seconds, 0));
    };
    return act::together(act::sequence(sway(30, 0.05f), sway(10, 0.1f), sway(2, 0.1f)), _knock_back());
}

void FightUnit::be_attack(int hits) {
    _figure.flash();
    // A single hit gets the reel. Several hits get the screen shake, the swelling and the jolts
    // below instead.
    if (hits <= 1) return _figure.react(_reel());

    const Vec2 jolt{-facing(_left) * 15, 0};
    _ground.screen().shake(0, heavy_shake());
    _figure.stop_breath();
    _figure.react(
        act::sequence(act::scale_to(0, 1.2f), act::delay(0.36f), act::scale_to(0, 1), [this] { breath(); }));
    _figure.react(act::repeat(
        static_cast<int>(hits * 2.5),
        act::sequence(act::move_by(0, jolt), act::delay(0.03f), act::move_by(0, -jolt), act::delay(0.03f))));
    _figure.react(_knock_back());
}

void FightUnit::dodge() {
    const float away = -facing(_left);
    add<Image>("miss.png")
        .set_position(_hero.hpNumPos)
        .run(act::sequence(act::move_by(1, Vec2{15, 15} * away, ease::elastic_out), act::remove_self()));
    // The target slips 30 away from the enemy in 0.1 seconds and returns more slowly, in 0.3, to
    // where it stood.
    _figure.react(there_and_back({30 * away, 0}, 0.1f, 0.3f));
}
