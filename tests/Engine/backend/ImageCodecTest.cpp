/*
 * Checks decode_image() against PNG files whose pixels are known beforehand. Most files come from
 * png_of(), which packs samples into rows and has libspng encode them; with_sides() then forges a
 * header where a lying file is needed. The tests compare the decoded pixels for each kind of PNG,
 * plain and interlaced, hold decoding at a density against halving or copying the whole picture,
 * and expect damaged or oversized files to be refused, the latter without touching much memory.
 */
#include "Engine/backend/ImageCodec.h"

#include <gmock/gmock.h>
#include <spng.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "Engine/scene/Density.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// What a PNG holds: its kind, its samples from the top left (palette indices for a palette), and its palette
// and transparency, if any.
struct Kind {
    std::uint8_t color_type;
    std::uint8_t bit_depth;
    // One entry per channel, pixel after pixel, at the file's own depth: two for each pixel of
    // grey and alpha, up to 65535 at 16 bits.
    std::vector<int> samples;
    std::vector<Color> palette;
    std::optional<spng_trns> transparency;
};

// Three columns leave the rows of the shallow depths short of a whole byte, so the padding at the
// end of a row is tested too.
constexpr int width = 3, height = 2;

// Written by the same library's encoder, interlaced or not: rows packed as the file holds them, with a
// compressed text of that many bytes if any.
std::string png_of(const Kind& kind, bool interlaced, int columns = width, int rows = height,
                   std::size_t text_bytes = 0) {
    // Derived rather than passed: 12 samples for 3 by 2 pixels make 2 channels. The samples must
    // therefore fill the picture exactly.
    const int channels = std::ssize(kind.samples) / (columns * rows);
    // Rounded up, as each row starts on a new byte: 3 columns of one 2-bit channel are 6 bits, and
    // (6 + 7) / 8 is 1 byte.
    const std::size_t row_bytes = (static_cast<std::size_t>(columns) * channels * kind.bit_depth + 7) / 8;
    // Starts out as zeros, which the |= below relies on.
    std::vector<std::uint8_t> image(row_bytes * rows);
    for (std::size_t at = 0; at < kind.samples.size(); ++at) {
        // Here x counts samples along the row, not pixels.
        const std::size_t y = at / (columns * channels), x = at % (columns * channels);
        std::uint8_t* const row = image.data() + y * row_bytes;
        if (kind.bit_depth == 16) {
            // Stored in the machine's own byte order, which SPNG_FMT_PNG expects; the encoder
            // turns it into the big-endian order of the file.
            const auto sample = static_cast<std::uint16_t>(kind.samples[at]);
            std::memcpy(row + 2 * x, &sample, sizeof sample);
        } else {
            const std::size_t bit = x * kind.bit_depth;
            // The leftmost sample takes the highest bits. At 2 bits, the sample at x = 1 starts at
            // bit 2 and moves left by 8 - 2 - 2 = 4; at 8 bits the shift is 0 and the sample fills
            // its byte.
            row[bit / 8] |= static_cast<std::uint8_t>(kind.samples[at] << (8 - kind.bit_depth - bit % 8));
        }
    }
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> owned(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                    &spng_ctx_free);
    spng_ctx* const context = owned.get();
    // Without this option there is no buffer for spng_get_png_buffer() to hand over.
    spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
    // The two zeros are the compression and filter methods, the only ones that PNG defines. The
    // last field is 1 for Adam7 interlacing.
    spng_ihdr header{static_cast<std::uint32_t>(columns),
                     static_cast<std::uint32_t>(rows),
                     kind.bit_depth,
                     kind.color_type,
                     0,
                     0,
                     static_cast<std::uint8_t>(interlaced)};
    spng_set_ihdr(context, &header);
    if (!kind.palette.empty()) {
        // A PLTE chunk holds no alpha, so the 255 given to its entries does not reach the file;
        // alphas for a palette go in through the transparency.
        spng_plte palette{.n_entries = static_cast<std::uint32_t>(kind.palette.size())};
        for (std::size_t at = 0; at < kind.palette.size(); ++at)
            palette.entries[at] = {kind.palette[at].r, kind.palette[at].g, kind.palette[at].b, 255};
        spng_set_plte(context, &palette);
    }
    if (kind.transparency) {
        // A copy, because the library takes a pointer to non-const and the kind is const.
        spng_trns transparency = *kind.transparency;
        spng_set_trns(context, &transparency);
    }
    // One repeated letter deflates to a tiny fraction of its length, which lets a small file carry
    // a huge text. The string has to live until the image is encoded.
    std::string text(text_bytes, 'a');
    spng_text chunk{.keyword = "Comment", .type = SPNG_ZTXT, .length = text.size(), .text = text.data()};
    if (text_bytes > 0) spng_set_text(context, &chunk, 1);
    // The image is passed in one call, and SPNG_ENCODE_FINALIZE adds the closing IEND chunk. On
    // failure the caller gets an empty string or a file that does not decode, besides the failed
    // expectation.
    EXPECT_EQ(spng_encode_image(context, image.data(), image.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE), 0);
    std::size_t size = 0;
    int error = 0;
    // The buffer now belongs to the caller and came from malloc, hence std::free. It is copied
    // into the string before it goes.
    const std::unique_ptr<void, decltype(&std::free)> bytes(spng_get_png_buffer(context, &size, &error),
                                                            &std::free);
    return bytes ? std::string(static_cast<const char*>(bytes.get()), size) : std::string();
}

// The same file with other sides in its header, whose CRC is made anew.
std::string with_sides(std::string file, std::uint32_t columns, std::uint32_t rows) {
    // The width is at 16, after 8 bytes of signature, 4 of length and 4 of chunk type, and the
    // height follows at 20. Both are big-endian: 20000 is 0x4e20, written as 00 00 4e 20.
    for (int at = 0; at < 4; ++at) {
        file[16 + at] = static_cast<char>(columns >> (24 - 8 * at));
        file[20 + at] = static_cast<char>(rows >> (24 - 8 * at));
    }
    // The CRC covers the chunk's type and its 13 bytes of data, 17 bytes from offset 12, but not
    // its length. It starts as all ones, is inverted at the end and is stored right after the
    // data, at 12 + 17 = 29.
    std::uint32_t crc = ~0u;
    for (const char byte : file.substr(12, 17)) {
        crc ^= static_cast<std::uint8_t>(byte);
        // One bit at a time, lowest first, with the CRC-32 polynomial in its reflected form.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320u : 0);
    }
    for (int at = 0; at < 4; ++at) file[29 + at] = static_cast<char>(~crc >> (24 - 8 * at));
    return file;
}

// Of this thread.
long page_faults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    // Minor faults, those served without reading from disk. First touching a fresh page costs one,
    // so the count grows with memory written, not with memory merely reserved.
    return usage.ru_minflt;
}

// A file of that kind, and the pixels that it decodes to.
struct KindAndPixels {
    const char* name;
    Kind kind;
    std::vector<Color> pixels;
};

// The alphas belong to the palette's first entries, in order. There may be at most 256, the size
// of the array that they are copied into.
spng_trns palette_alphas(std::initializer_list<std::uint8_t> alphas) {
    spng_trns transparency{.n_type3_entries = static_cast<std::uint32_t>(alphas.size())};
    std::ranges::copy(alphas, transparency.type3_alpha);
    return transparency;
}

TEST(ImageCodecTest, EveryKindOfPngDecodesToItsPixelsInterlacedOrNot) {
    using enum spng_color_type;
    const std::vector<Color> palette{{200, 10, 20}, {30, 220, 40}, {50, 60, 240}, {7, 8, 9}};
    // A 16-bit channel comes as its high byte, so each such sample has a low byte of its own, and either
    // depth of a kind gives the same pixels.
    const std::vector<Color> grey_and_alpha{{10, 10, 10, 0}, {20, 20, 20, 128}, {30, 30, 30, 255},
                                            {40, 40, 40, 1}, {50, 50, 50, 2},   {60, 60, 60, 3}};
    const std::vector<Color> colour_and_alpha{{1, 2, 3, 0},      {4, 5, 6, 64},   {7, 8, 9, 255},
                                              {10, 11, 12, 128}, {13, 14, 15, 1}, {16, 17, 18, 254}};
    // Shallow grey is stretched over the full range: 1 bit by 255, 2 bits by 85, 4 bits by 17, so
    // 14 of 15 becomes 238. Grey of 16 bits is cut, not rounded: 0x12ff gives 0x12, which is 18,
    // and 0x0080 gives 0.
    const KindAndPixels cases[] = {
        {"grey of 1 bit",
         {SPNG_COLOR_TYPE_GRAYSCALE, 1, {0, 1, 1, 1, 0, 0}},
         {{0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}}},
        {"grey of 2 bits",
         {SPNG_COLOR_TYPE_GRAYSCALE, 2, {0, 1, 2, 3, 2, 1}},
         {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}, {170, 170, 170}, {85, 85, 85}}},
        {"grey of 4 bits",
         {SPNG_COLOR_TYPE_GRAYSCALE, 4, {0, 5, 15, 1, 10, 14}},
         {{0, 0, 0}, {85, 85, 85}, {255, 255, 255}, {17, 17, 17}, {170, 170, 170}, {238, 238, 238}}},
        {"grey of 8 bits",
         {SPNG_COLOR_TYPE_GRAYSCALE, 8, {0, 128, 255, 1, 2, 3}},
         {{0, 0, 0}, {128, 128, 128}, {255, 255, 255}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}},
        {"grey of 16 bits",
         {SPNG_COLOR_TYPE_GRAYSCALE, 16, {0x12ff, 0xab00, 0xffff, 0x0080, 0x7f7f, 0x8001}},
         {{18, 18, 18}, {171, 171, 171}, {255, 255, 255}, {0, 0, 0}, {127, 127, 127}, {128, 128, 128}}},
        {"grey and alpha of 8 bits",
         {SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, 8, {10, 0, 20, 128, 30, 255, 40, 1, 50, 2, 60, 3}},
         grey_and_alpha},
        {"grey and alpha of 16 bits",
         {SPNG_COLOR_TYPE_GRAYSCALE_ALPHA,
          16,
          {0x0aff, 0x00ff, 0x1400, 0x80ff, 0x1e01, 0xff00, 0x2810, 0x0101, 0x32ee, 0x0202, 0x3c3c, 0x0303}},
         grey_and_alpha},
        {"colour of 16 bits",
         {SPNG_COLOR_TYPE_TRUECOLOR,
          16,
          {0x0aff, 0x14ff, 0x1e00, 0x2801, 0x3210, 0x3c20, 0x4630, 0x5040, 0x5a50, 0x6460, 0x6e70, 0x7880,
           0x8290, 0x8ca0, 0x96b0, 0xa0c0, 0xaad0, 0xb4e0}},
         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120}, {130, 140, 150}, {160, 170, 180}}},
        {"colour and alpha of 8 bits",
         {SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8, {1,  2,  3,  0,   4,  5,  6,  64, 7,  8,  9,  255,
                                               10, 11, 12, 128, 13, 14, 15, 1,  16, 17, 18, 254}},
         colour_and_alpha},
        {"colour and alpha of 16 bits",
         {SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
          16,
          {0x01ff, 0x0200, 0x0380, 0x00ff, 0x0401, 0x0502, 0x0603, 0x4004, 0x0705, 0x0806, 0x0907, 0xff08,
           0x0a09, 0x0b0a, 0x0c0b, 0x800c, 0x0d0d, 0x0e0e, 0x0f0f, 0x0110, 0x1011, 0x1112, 0x1213, 0xfe14}},
         colour_and_alpha},
        {"a palette of 1 bit",
         {SPNG_COLOR_TYPE_INDEXED, 1, {0, 1, 1, 0, 0, 1}, {palette[0], palette[1]}},
         {palette[0], palette[1], palette[1], palette[0], palette[0], palette[1]}},
        {"a palette of 2 bits",
         {SPNG_COLOR_TYPE_INDEXED, 2, {0, 1, 2, 3, 2, 1}, palette},
         {palette[0], palette[1], palette[2], palette[3], palette[2], palette[1]}},
        {"a palette of 4 bits",
         {SPNG_COLOR_TYPE_INDEXED, 4, {3, 2, 1, 0, 1, 2}, palette},
         {palette[3], palette[2], palette[1], palette[0], palette[1], palette[2]}},
        // Alphas for fewer entries than the palette has: the rest are opaque.
        {"a palette of 8 bits with alphas",
         {SPNG_COLOR_TYPE_INDEXED, 8, {0, 1, 2, 3, 2, 1}, palette, palette_alphas({0, 128})},
         {{200, 10, 20, 0}, {30, 220, 40, 128}, palette[2], palette[3], palette[2], {30, 220, 40, 128}}},
    };
    for (const auto& [name, kind, pixels] : cases) {
        // Interlacing changes the order of the pixels in the file, never the picture, so both runs
        // share one expectation.
        for (const bool interlaced : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (interlaced ? ", interlaced" : ""));
            const auto bitmap = decode_image(png_of(kind, interlaced));
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(width, height));
            EXPECT_EQ(bitmap->pixels, pixels);
        }
    }
}

// Only the pixels of the one transparent grey or colour, matched at the file's depth, come out clear.
TEST(ImageCodecTest, APngsOneTransparentGreyOrColourComesOutClear) {
    using enum spng_color_type;
    constexpr Color grey{128, 128, 128}, white{255, 255, 255};
    // The match is made before samples are widened or cut. At 2 bits the key is 3, not the 255
    // that it becomes. At 16 bits 0x8012 and 0x8034 both decode to 128, yet only the key 0x8034
    // comes out clear. A clear pixel keeps its colour and loses only its alpha.
    const KindAndPixels cases[] = {
        {"grey of 8 bits",
         {SPNG_COLOR_TYPE_GRAYSCALE, 8, {0, 128, 255, 128, 0, 128}, {}, spng_trns{.gray = 128}},
         {{0, 0, 0}, {128, 128, 128, 0}, white, {128, 128, 128, 0}, {0, 0, 0}, {128, 128, 128, 0}}},
        {"grey of 2 bits",
         {SPNG_COLOR_TYPE_GRAYSCALE, 2, {0, 1, 3, 1, 0, 3}, {}, spng_trns{.gray = 3}},
         {{0, 0, 0}, {85, 85, 85}, {255, 255, 255, 0}, {85, 85, 85}, {0, 0, 0}, {255, 255, 255, 0}}},
        {"grey of 16 bits, whose high byte alone does not match",
         {SPNG_COLOR_TYPE_GRAYSCALE,
          16,
          {0x8012, 0x8034, 0xffff, 0x8034, 0x8000, 0x8034},
          {},
          spng_trns{.gray = 0x8034}},
         {grey, {128, 128, 128, 0}, white, {128, 128, 128, 0}, grey, {128, 128, 128, 0}}},
        {"colour of 16 bits, whose high bytes alone do not match",
         {SPNG_COLOR_TYPE_TRUECOLOR,
          16,
          {0x0a12, 0x1456, 0x1e9a, 0x0a00, 0x1400, 0x1e00, 0x0aff, 0x14ff, 0x1eff, 0x0a00, 0x1400, 0x1e00,
           0x0012, 0x0056, 0x009a, 0x0a00, 0x1400, 0x1e00},
          {},
          spng_trns{.red = 0x0a00, .green = 0x1400, .blue = 0x1e00}},
         {{10, 20, 30}, {10, 20, 30, 0}, {10, 20, 30}, {10, 20, 30, 0}, {0, 0, 0}, {10, 20, 30, 0}}},
        {"a palette with one clear entry",
         {SPNG_COLOR_TYPE_INDEXED,
          2,
          {0, 1, 2, 3, 2, 1},
          {{200, 10, 20}, {30, 220, 40}, {1, 2, 3}, {4, 5, 6}},
          palette_alphas({255, 255, 0})},
         {{200, 10, 20}, {30, 220, 40}, {1, 2, 3, 0}, {4, 5, 6}, {1, 2, 3, 0}, {30, 220, 40}}},
    };
    for (const auto& [name, kind, pixels] : cases) {
        SCOPED_TRACE(name);
        const auto bitmap = decode_image(png_of(kind, false));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->pixels, pixels);
    }
}

// The pixels of every file of odd sides, each row given as it is decoded, copied or halved as a whole decoded
// file would be.
TEST(ImageCodecTest, APngAtADensityIsTheFileAtThatDensity) {
    // Sides of one pixel, both odd, and one even with one odd: the cases where halving has a last
    // column or row without a partner.
    for (const auto& [columns, rows] : {std::pair(1, 1), std::pair(5, 3), std::pair(6, 7)}) {
        Kind kind{SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8, {}};
        // 37 is odd, so the values repeat only after 256 samples. The largest picture has 4 * 6 *
        // 7 = 168, all different, and a pixel taken from the wrong place shows.
        for (int at = 0; at < 4 * columns * rows; ++at) kind.samples.push_back(at * 37 % 256);
        for (const bool interlaced : {false, true}) {
            const std::string bytes = png_of(kind, interlaced, columns, rows);
            const std::optional<Bitmap> file = decode_image(bytes);
            ASSERT_TRUE(file);
            for (const int density : {low_density, high_density}) {
                SCOPED_TRACE(testing::Message() << columns << "x" << rows
                                                << (interlaced ? ", interlaced" : "") << " at " << density);
                const auto decoded = decode_image(bytes, density);
                ASSERT_TRUE(decoded);
                // These are the sides of the file itself, whatever the density; those of the
                // result are compared next.
                EXPECT_EQ(std::pair(decoded->file_width, decoded->file_height), std::pair(columns, rows));
                // The reference takes the long way: the whole file decoded first, then brought to
                // the density.
                const Bitmap expected = at_density(rows_of(*file), density);
                EXPECT_EQ(std::pair(decoded->pixels.width, decoded->pixels.height),
                          std::pair(expected.width, expected.height));
                EXPECT_EQ(decoded->pixels.pixels, expected.pixels);
            }
        }
    }
}

TEST(ImageCodecTest, APngCutShortOrDamagedIsNoPicture) {
    Kind kind{SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8, {}};
    // 4 * 9 * 7 is 252 samples, fewer than the 256 after which the values would repeat.
    for (int at = 0; at < 4 * 9 * 7; ++at) kind.samples.push_back(at * 13 % 256);
    const std::string whole = png_of(kind, false, 9, 7);
    ASSERT_TRUE(decode_image(whole));
    // An IEND chunk has no data: 4 bytes of length, 4 of type and 4 of CRC.
    constexpr std::size_t end_chunk = 12;
    // Cut anywhere before its end (IEND), which may be missing, as it may today.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(decode_image(whole.substr(0, size)).has_value(), size >= whole.size() - end_chunk) << size;
    // Any byte of a chunk changed, that chunk's CRC included, and the file is damaged.
    for (std::size_t at = 8; at < whole.size() - end_chunk; ++at) {
        // Flips a single bit of one byte in a fresh copy, so each round tests one fault alone. The
        // loop starts at 8, after the signature, which belongs to no chunk.
        std::string damaged = whole;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        EXPECT_FALSE(decode_image(damaged)) << at;
    }
    // A header that claims more pixels than a surface may hold, before the same data.
    ASSERT_EQ(with_sides(whole, 9, 7), whole);
    // The assertion above shows that with_sides() writes a right CRC, so it is the sides that are
    // refused here: 40000 * 20000 is 800 million pixels.
    EXPECT_FALSE(decode_image(with_sides(whole, 40000, 20000)));
}

// A file that claims more than it holds is refused before it takes memory of that size: a header that lies
// about its sides, interlaced or not, or a compressed text that inflates to many times the file.
TEST(ImageCodecTest, ASmallFileTakesNoLargeMemory) {
    Kind kind{SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8, {}};
    for (int at = 0; at < 4 * 9 * 7; ++at) kind.samples.push_back(at * 13 % 256);
    // At four bytes a pixel, the forged sides claim 1.6 GB. The last file has honest sides, and
    // only its text is out of proportion.
    const std::pair<const char*, std::string> cases[] = {
        {"sides of 20000 by 20000", with_sides(png_of(kind, false, 9, 7), 20000, 20000)},
        {"sides of 20000 by 20000, interlaced", with_sides(png_of(kind, true, 9, 7), 20000, 20000)},
        {"a text of 64 MiB", png_of(kind, false, 9, 7, 64 << 20)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Shows that the files really are small, under 1 MiB, so their own bytes cannot account
        // for the faults counted next.
        EXPECT_LT(bytes.size(), 1 << 20);
        const long before = page_faults();
        EXPECT_FALSE(decode_image(bytes, low_density));
        // The limit is 32 MiB in pages of 4096 bytes, 8192 faults. That is half of what writing
        // out the inflated text would take.
        EXPECT_LT(page_faults() - before, (32 << 20) / 4096);
    }
    // A text of a few kilobytes is no reason to refuse the picture.
    EXPECT_TRUE(decode_image(png_of(kind, false, 9, 7, 4096)));
}

// The bytes are spelled out here instead of coming from png_of(), so this test does not depend on
// the encoder.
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
    // ASSERT_TRUE needs a function that returns void. This one returns pixels, so a failed decode
    // yields an empty list, which then fails the comparison as well.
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
