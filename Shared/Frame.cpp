/*
 * Builds and reads the frames that travel on the links. `encode_frame` puts an encoded header
 * before the body and scrambles the body alone, so a receiver can decode the length and command
 * first.
 */
#include "Shared/Frame.h"

#include <boost/endian/conversion.hpp>

#include "Shared/Scrambler.h"

namespace {

constexpr std::size_t command_offset = sizeof(FrameHeader::body_length);

}  // namespace

FrameHeader FrameHeader::decode(std::span<const char, size> bytes) {
    // Bytes 05 00 00 00 0a 00 give a body length of 5 and command 10, whatever the byte order of
    // the machine.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return {.body_length = boost::endian::load_little_u32(data),
            .command = boost::endian::load_little_u16(data + command_offset)};
}

FrameHeader::Bytes FrameHeader::encode() const {
    Bytes bytes;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    boost::endian::store_little_u32(data, body_length);
    boost::endian::store_little_u16(data + command_offset, command);
    return bytes;
}

std::string encode_frame(CommandNumber command, std::string_view body) {
    const FrameHeader header{.body_length = static_cast<std::uint32_t>(body.size()),
                             .command = command.value()};
    const FrameHeader::Bytes header_bytes = header.encode();

    std::string frame;
    frame.reserve(FrameHeader::size + body.size());
    frame.append(header_bytes.begin(), header_bytes.end()).append(body);
    // The subspan skips the header, which must stay readable.
    scramble_body(std::span(frame).subspan(FrameHeader::size));
    return frame;
}
