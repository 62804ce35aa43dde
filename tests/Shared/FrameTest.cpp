/*
 * Pins the frame layout byte by byte, and checks that scrambling is its own inverse.
 */
#include "Shared/Frame.h"

#include <gmock/gmock.h>

#include "Shared/Scrambler.h"

using namespace std::string_literals;

TEST(Frame, HasTheBytesThatServersExpect) {
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    EXPECT_EQ(encode_frame(KEEP_ALIVE_CMD), "\x00\x00\x00\x00\x30\x75"s);
    EXPECT_EQ(encode_frame(GameCommand::join_activity, "\x00\x00\xff"s),
              "\x03\x00\x00\x00\x2c\x01\x0d\xb4\xa4"s);
}

TEST(Frame, HeaderBytesAreUnsigned) {
    // Each byte is above 0x7f, so sign extension in decode would spoil the numbers. The lowest
    // byte comes first.
    const FrameHeader::Bytes bytes = {'\x81', '\x82', '\x83', '\x84', '\xfe', '\xff'};
    const FrameHeader header = FrameHeader::decode(bytes);
    EXPECT_EQ(header.body_length, 0x84838281);
    EXPECT_EQ(header.command, 0xfffe);
    EXPECT_EQ(header.encode(), bytes);
}

TEST(Frame, ScramblingTwiceRestoresTheBody) {
    const std::string clear(1000, 'x');
    std::string body = clear;
    scramble_body(body);
    EXPECT_NE(body, clear);
    scramble_body(body);
    EXPECT_EQ(body, clear);
}
