#include "Engine/backend/ImageCodec.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(ImageCodecTest, AFileOfThreeBytesAPixelIsWidenedAndItsOneTransparentColourMadeClear) {
    // Three by two, unfiltered: rows of nine bytes, which the decoder pads to twelve.
    constexpr auto opaque =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08"
        "\x02"
        "\x00\x00\x00\x12\x16\xf1\x4d\x00\x00\x00\x1c\x49\x44\x41\x54\x78\xda\x63\xe0\x12\x91\xd3\x30\xb2\x71"
        "\x0b"
        "\x88\x62\x48\xc9\xab\x68\xea\x99\xb6\x60\xd5\x16\x00\x2e\x5e\x06\xaf\x49\xb8\x0a\x41\x00\x00\x00\x00"
        "\x49"
        "\x45\x4e\x44\xae\x42\x60\x82"sv;
    // The same size, with a tRNS chunk naming {10, 20, 30}, which three of the pixels are.
    constexpr auto keyed =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08"
        "\x02"
        "\x00\x00\x00\x12\x16\xf1\x4d\x00\x00\x00\x06\x74\x52\x4e\x53\x00\x0a\x00\x14\x00\x1e\xc5\x36\x29\xff"
        "\x00"
        "\x00\x00\x19\x49\x44\x41\x54\x78\xda\x63\xe0\x12\x91\xd3\x30\xb2\x01\x92\x0c\x29\x79\x15\x40\x6a\xc1"
        "\xaa"
        "\x2d\x00\x1e\xe6\x04\x93\x90\x28\x3b\x71\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
    const auto decoded = [](std::string_view bytes) {
        const auto bitmap = decode_image(bytes);
        EXPECT_TRUE(bitmap);
        EXPECT_EQ(bitmap ? std::pair(bitmap->width, bitmap->height) : std::pair(0, 0), std::pair(3, 2));
        return bitmap ? bitmap->pixels : std::vector<Color>{};
    };
    EXPECT_THAT(decoded(opaque),
                testing::ElementsAre(Color{10, 20, 30}, Color{40, 50, 60}, Color{70, 80, 90},
                                     Color{100, 110, 120}, Color{130, 140, 150}, Color{160, 170, 180}));
    constexpr Color key{10, 20, 30, 0};
    EXPECT_THAT(decoded(keyed), testing::ElementsAre(key, Color{40, 50, 60}, key, Color{100, 110, 120}, key,
                                                     Color{160, 170, 180}));
}

}  // namespace
}  // namespace engine
