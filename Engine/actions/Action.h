// Something that happens to a node over time. Actions.h has the ready-made ones; a game's own derive from
// IntervalAction.
#pragma once

#include <memory>
#include <optional>

#include "Engine/actions/Ease.h"

namespace engine {

class Node;

// One run of an action on a node.
struct ActionRun {
    Node& target;
    const bool& stopped;  // may become true during a step, when a callback stops its own action
};

class Action {
public:
    virtual ~Action() = default;

    // Moves the action on; the first step starts it. When it is over, gives the seconds that it did not
    // use, and a further step starts it afresh.
    virtual std::optional<float> step(const ActionRun& run, float seconds) = 0;
    // Ends the action before its time.
    virtual void interrupt() {}
};

using ActionPtr = std::unique_ptr<Action>;

// An action of a fixed duration, driven by t from 0 to 1. The last update is always exactly t = 1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds, Ease ease = ease::linear) : _duration(seconds), _ease(ease) {}

    std::optional<float> step(const ActionRun& run, float seconds) final;
    void interrupt() final;

protected:
    virtual void start(Node& /*target*/) {}
    virtual void update(Node& target, float t) = 0;
    // After the last update, or when the action is stopped half-way.
    virtual void stop(Node& /*target*/) {}

private:
    float _duration;
    Ease _ease;
    double _elapsed = 0;
    Node* _target = nullptr;  // while the action runs
};

}  // namespace engine
