// The transform that every frame body passes through. It obscures; it does not encrypt.
#pragma once

#include <span>

// Works in place and is its own inverse. A deployment replaces it together with its servers'.
void scramble_body(std::span<char> body);
