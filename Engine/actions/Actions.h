// The ready-made actions. A plain callable may stand for a step of a sequence:
//
//     label.run(act::sequence(act::move_by(1.5f, {0, 28}, ease::elastic_out), act::fade_out(0.3f),
//                             [this] { next(); }, act::remove_self()));
#pragma once

#include <functional>
#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/scene/Geometry.h"

namespace engine::act {

// ---- Instant

ActionPtr call(std::function<void()> callback);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr remove_self();

// ---- Over time

ActionPtr delay(float seconds);
ActionPtr move_to(float seconds, Vec2 position, Ease ease = ease::linear);
// Adds to whatever else moves the node meanwhile.
ActionPtr move_by(float seconds, Vec2 offset, Ease ease = ease::linear);
// A cubic curve from where the node stands; the three points are in its parent's coordinates.
ActionPtr bezier_to(float seconds, Vec2 control_1, Vec2 control_2, Vec2 end, Ease ease = ease::linear);
ActionPtr scale_to(float seconds, Vec2 scale, Ease ease = ease::linear);
ActionPtr scale_to(float seconds, float scale, Ease ease = ease::linear);
// Takes the shorter way round.
ActionPtr rotate_to(float seconds, float degrees, Ease ease = ease::linear);
ActionPtr rotate_by(float seconds, float degrees, Ease ease = ease::linear);
// About the vertical axis, like a card being turned over.
ActionPtr turn(float seconds, float from_degrees, float to_degrees);
ActionPtr fade_to(float seconds, float opacity, Ease ease = ease::linear);
ActionPtr fade_in(float seconds);
ActionPtr fade_out(float seconds);
// Hands a number that runs between two values to `apply`.
ActionPtr tween(float seconds, float from, float to, std::function<void(Node&, float)> apply,
                Ease ease = ease::linear);

// ---- Combined

// Time that a step leaves over goes to the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
// Lasts as long as its longest part.
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

template <class... Steps>
std::vector<ActionPtr> list(Steps&&... steps) {
    std::vector<ActionPtr> actions;
    const auto append = [&actions]<class Step>(Step&& step) {
        if constexpr (std::is_invocable_v<Step>) {
            actions.push_back(call(std::forward<Step>(step)));
        } else {
            actions.push_back(std::forward<Step>(step));
        }
    };
    (append(std::forward<Steps>(steps)), ...);
    return actions;
}

template <class First, class Second, class... Rest>
ActionPtr sequence(First&& first, Second&& second, Rest&&... rest) {
    return sequence(
        list(std::forward<First>(first), std::forward<Second>(second), std::forward<Rest>(rest)...));
}

template <class First, class Second, class... Rest>
ActionPtr together(First&& first, Second&& second, Rest&&... rest) {
    return together(
        list(std::forward<First>(first), std::forward<Second>(second), std::forward<Rest>(rest)...));
}

}  // namespace engine::act
