// Curves that reshape an action's time. Each maps 0 to 0 and 1 to exactly 1.
#pragma once

namespace engine {

using Ease = float (*)(float t);

namespace ease {

float linear(float t);
float in(float t);
float out(float t);
float in_out(float t);
float back_out(float t);
float exponential_in(float t);
float exponential_out(float t);
float elastic_out(float t);

}  // namespace ease
}  // namespace engine
