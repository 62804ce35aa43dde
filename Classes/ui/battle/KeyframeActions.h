// The squashes, strikes and shakes of a battle. All but Shake are flip-books of a few poses, and `left` is
// the side of the unit that acts.
#pragma once

#include "Engine/actions/Action.h"
#include "Engine/scene/Geometry.h"

// +1 for the left side, whose foes stand to the right, and -1 for the right side.
constexpr float facing(bool left) {
    return left ? 1.f : -1.f;
}

// An action that knows where its target stood when it began, and leaves it there.
class KeyframeAction : public engine::IntervalAction {
protected:
    KeyframeAction(float seconds, bool left) : IntervalAction(seconds), _facing(facing(left)) {}

    void start(engine::Node& target) override;
    void stop(engine::Node& target) override;
    // Changes the pivot without moving the picture. Gives the position that this takes.
    engine::Vec2 pivot_on(engine::Node& target, engine::Vec2 anchor) const;

    float _facing;
    engine::Vec2 _position;
    engine::Vec2 _anchor;
};

// A strike that stretches up, then out.
class ShakeAttack : public engine::IntervalAction {
public:
    explicit ShakeAttack(float seconds) : IntervalAction(seconds) {}

private:
    void update(engine::Node& target, float t) override;
};

// A lunge from the back foot.
class HitAttack : public KeyframeAction {
public:
    HitAttack(float seconds, bool left) : KeyframeAction(seconds, left) {}

private:
    void start(engine::Node& target) override;
    void update(engine::Node& target, float t) override;
};

// A leap that tips forward over the front foot.
class TailUpAttack : public KeyframeAction {
public:
    TailUpAttack(float seconds, bool left) : KeyframeAction(seconds, left) {}

private:
    void start(engine::Node& target) override;
    void update(engine::Node& target, float t) override;

    engine::Vec2 _base;
};

// A jolt in the direction of a blow.
class HitShake : public KeyframeAction {
public:
    HitShake(float seconds, bool left) : KeyframeAction(seconds, left) {}

private:
    void update(engine::Node& target, float t) override;
};

// A jitter that grows to `strength` points.
class Shake : public KeyframeAction {
public:
    Shake(float seconds, float strength) : KeyframeAction(seconds, true), _strength(strength) {}

private:
    void update(engine::Node& target, float t) override;

    float _strength;
};

// The wind-up: a wobble which, with `shift`, ends in a small step back.
class PreAttack : public KeyframeAction {
public:
    PreAttack(float seconds, bool shift, bool left) : KeyframeAction(seconds, left), _shift(shift) {}

private:
    void update(engine::Node& target, float t) override;
    void stop(engine::Node& target) override;

    bool _shift;
};
