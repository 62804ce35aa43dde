#include "Engine/actions/Action.h"

#include <algorithm>
#include <utility>

namespace engine {

std::optional<float> IntervalAction::step(const ActionRun& run, float seconds) {
    // Frame times that add up to the duration must end the action, however their floats round.
    constexpr double tolerance = 1e-5;

    if (!std::exchange(_target, &run.target)) {
        _elapsed = 0;
        start(run.target);
    }
    _elapsed += seconds;
    if (_elapsed < _duration - tolerance) {
        update(run.target, _ease(static_cast<float>(_elapsed / _duration)));
        return std::nullopt;
    }
    update(run.target, 1);
    interrupt();
    return static_cast<float>(std::clamp<double>(_elapsed - _duration, 0, seconds));
}

void IntervalAction::interrupt() {
    if (Node* const target = std::exchange(_target, nullptr)) stop(*target);
}

}  // namespace engine
