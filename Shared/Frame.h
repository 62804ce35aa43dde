// The frame of all three links: body length (32 bits) and command (16 bits), both little-endian, then the
// scrambled body. Frames follow each other directly on the stream.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Shared/Commands.h"

// A receiver closes a link whose peer announces more.
inline constexpr std::uint32_t max_body_length = 8 * 1024 * 1024;

struct FrameHeader {
    static constexpr std::size_t size = 6;
    using Bytes = std::array<char, size>;

    static FrameHeader decode(std::span<const char, size> bytes);
    Bytes encode() const;

    std::uint32_t body_length = 0;
    std::uint16_t command = 0;
};

// A whole frame as it goes on the wire, from a body in the clear.
std::string encode_frame(CommandNumber command, std::string_view body = {});
