/*
 * Draws each action from its progress t, which runs from 0 to 1 whatever the length in seconds.
 * start() notes the target's place and pivot, update() sets a pose measured from them, and stop()
 * puts them back. As poses are set outright and not added up, skipped frames leave no error
 * behind.
 */
#include "Classes/ui/battle/KeyframeActions.h"

#include <cstdlib>

#include "Engine/scene/Node.h"

using engine::Node, engine::Vec2;

namespace {

// A pose holds from its moment until the next one's.
template <class Pose>
struct Key {
    // In shares of the action's length. A table must begin at 0 and rise, or pose_at() would step
    // back past its start or find the wrong pose.
    float from;
    Pose pose;
};

template <class Pose, std::size_t count>
const Pose& pose_at(const Key<Pose> (&keys)[count], float t) {
    return std::prev(std::ranges::upper_bound(keys, t, {}, &Key<Pose>::from))->pose;
}

// From -1 up to 1.
float jitter() {
    // lrand48 gives 0 to 2^31 - 1, which becomes 0 to 2 before the 1 is taken off.
    return static_cast<float>(std::ldexp(lrand48(), -30) - 1);
}

}  // namespace

void KeyframeAction::start(Node& target) {
    _position = target.position();
    _anchor = target.anchor();
}

void KeyframeAction::stop(Node& target) {
    target.set_anchor(_anchor).set_position(_position);
}

// On a picture 100 wide, moving the pivot from 0.5 to 0.1 takes the position 40 points left. It
// relies on what start() noted.
Vec2 KeyframeAction::pivot_on(Node& target, Vec2 anchor) const {
    return target.set_anchor(anchor).set_position(_position + target.size().at(anchor - _anchor)).position();
}

void ShakeAttack::update(Node& target, float t) {
    static constexpr Key<Vec2> scales[] = {{0, {1, 1}}, {0.2f, {1, 1.2f}}, {0.3f, {1.2f, 1}}, {0.4f, {1, 1}}};
    target.set_scale(pose_at(scales, t));
}

void HitAttack::start(Node& target) {
    KeyframeAction::start(target);
    // The pivot is near the edge away from the foe, so the stretch reaches towards the foe.
    pivot_on(target, {_facing > 0 ? 0.1f : 0.9f, _anchor.y});
}

void HitAttack::update(Node& target, float t) {
    constexpr float lunge_ends = 0.24f;
    static constexpr Key<Vec2> scales[] = {{0, {1, 1}}, {0.12f, {1.3f, 1}}, {lunge_ends, {1, 1}}};
    target.set_scale(pose_at(scales, t));
    // The pivot goes back as soon as the lunge is over, not at the action's end.
    if (t >= lunge_ends) stop(target);
}

void TailUpAttack::start(Node& target) {
    KeyframeAction::start(target);
    // The leap is measured from here and not from _position, which belongs to the old pivot.
    _base = pivot_on(target, {_facing > 0 ? 0.9f : 0.1f, 0.1f});
}

void TailUpAttack::update(Node& target, float t) {
    struct Leap {
        float tilt;
        float reach;
    };
    constexpr float landed = 0.4f;
    static constexpr Key<Leap> leaps[] = {{0, {0, 0}}, {0.1f, {30, 40}}, {0.2f, {15, 20}}, {0.3f, {0, 10}}};
    const auto [tilt, reach] = pose_at(leaps, t);
    target.set_rotation(tilt * _facing).set_position(_base + Vec2{reach * _facing, reach});
    // The tilt is already 0 from 0.3 on, so only the place and the pivot are left to restore.
    if (t >= landed) stop(target);
}

void HitShake::update(Node& target, float t) {
    static constexpr Key<float> offsets[] = {{0, 8}, {0.08f, 24}, {0.16f, 0}, {0.24f, 5}, {0.32f, 0}};
    target.set_position(_position + Vec2{pose_at(offsets, t) * _facing, 0});
}

void Shake::update(Node& target, float t) {
    // With a strength of 6, the picture strays up to 3 points each way at half time.
    target.set_position(_position + Vec2{jitter(), jitter()} * (t * _strength));
}

void PreAttack::update(Node& target, float t) {
    constexpr float steps_back = 0.75f;
    constexpr float step = 5;
    static constexpr Key<Vec2> scales[] = {
        {0, {1, 1}},         {0.125f, {0.94f, 1.06f}}, {0.25f, {1.06f, 1}},
        {0.5f, {1, 1}},      {0.625f, {0.97f, 1.03f}}, {steps_back, {1, 1}},
        {0.875f, {1, 1.01f}}};
    target.set_scale(pose_at(scales, t));
    if (_shift && t >= steps_back) target.set_position(_position - Vec2{step * _facing, 0});
}

// The last pose is 1.01 tall, so the scale must be reset too. The step back also ends here.
void PreAttack::stop(Node& target) {
    KeyframeAction::stop(target);
    target.set_scale(1);
}
