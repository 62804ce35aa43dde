/*
 * Masks each byte by its index, so pass whole bodies.
 */
#include "Shared/Scrambler.h"

#include <cstddef>

void scramble_body(std::span<char> body) {
    for (std::size_t i = 0; i < body.size(); ++i) body[i] ^= static_cast<char>((167 * i + 13) % 256);
}
