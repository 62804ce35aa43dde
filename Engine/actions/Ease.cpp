/*
 * Computes easing curves for progress from 0 to 1; the ease-out forms of the quadratic and
 * exponential curves mirror their ease-in forms through 1 - f(1 - t).
 */
#include "Engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::ease {

float linear(float t) {
    return t;
}

float in(float t) {
    return t * t;
}

float out(float t) {
    return 1 - in(1 - t);
}

float in_out(float t) {
    return t * t * (3 - 2 * t);
}

// Passes its goal before settling: at t = 0.5 it gives 1 - 0.25 * (0.5 - 0.85) = 1.0875.
float back_out(float t) {
    constexpr float overshoot = 1.7f;
    const float rest = 1 - t;
    return 1 - rest * rest * (rest + overshoot * (rest - 1));
}

// The formula alone would give 2^-10 at t = 0, hence the separate case for zero.
float exponential_in(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float exponential_out(float t) {
    return 1 - exponential_in(1 - t);
}

float elastic_out(float t) {
    constexpr float period = 0.3f;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / period);
}

}  // namespace engine::ease
