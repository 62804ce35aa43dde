/*
 * Checks text from bytes to pixels: UTF-8 decoding, measuring and wrapping, the Text widget's
 * size, and when glyphs are rasterised or forgotten. The text tests run on baked fonts, which is
 * what lets them expect exact widths and line breaks. Fonts and the glyph atlas are single shared
 * instances, so the rasterising tests compare counts before and after a step instead of reading
 * totals.
 */
#include "Engine/widgets/Text.h"

#include <gmock/gmock.h>

#include <tuple>

#include "Engine/text/Fonts.h"
#include "Engine/text/GlyphAtlas.h"
#include "Engine/text/Utf8.h"
#include "tests/support/BakedFonts.h"
#include "tests/support/LogWatch.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Utf8, EachInvalidByteIsOneReplacedCharacter) {
    // Each byte that is not part of a valid character gives its own U+FFFD: E4 BA begins a
    // three-byte character that the a cuts short, so two bytes give two replacements. That literal
    // is in two pieces because the hex escape would otherwise take in the a as a digit.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé云😀", U"aé云😀"},
        {"\xE4\xBA"
         "a",
         U"\uFFFD\uFFFDa"},                                 // cut short
        {"a\xE4", U"a\uFFFD"},                              // cut by the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond the last character
        {"é\xA9", U"é\uFFFD"},
        {"\uFFFD", U"\uFFFD"},  // written as such
    };
    for (const auto& [bytes, characters] : cases) {
        EXPECT_EQ(utf8::decode(bytes), characters);
        std::string encoded;
        for (const char32_t character : characters) encoded += utf8::encode(character);
        // A replacement encodes to other bytes than the invalid one it stands for, so only valid
        // input comes back unchanged. A U+FFFD written as such does come back, so is_valid must
        // not take that character itself as a sign of damage.
        EXPECT_EQ(utf8::is_valid(bytes), encoded == bytes) << bytes;
        EXPECT_EQ(utf8::count(bytes), characters.size());
        // Stepping back must undo stepping forward from every boundary, invalid bytes included.
        for (std::size_t offset = 0; offset < bytes.size(); offset = utf8::next(bytes, offset)) {
            EXPECT_EQ(utf8::previous(bytes, utf8::next(bytes, offset)), offset);
        }
    }
    // The prefix is counted in characters: three of them are 1 + 2 + 3 = 6 bytes here.
    EXPECT_EQ(utf8::prefix("aé云😀", 3), "aé云");
    EXPECT_EQ(utf8::encode(U'a') + utf8::encode(U'é') + utf8::encode(U'云') + utf8::encode(U'😀'), "aé云😀");
}

class TextTest : public testing::Test {
protected:
    TextTest() { use_baked_fonts(); }

    static float width(std::string text) { return TextBlock(std::move(text)).size().width; }

    // Gives the characters of each laid-out line. The layout measures in multiples of the font
    // size, so the wrap width in points is divided by it.
    static std::vector<std::string> lines(std::string_view text, float wrap) {
        const TextLayout layout = lay_out_text(text, "", wrap / TextStyle{}.size);
        std::vector<std::string> result;
        for (const auto& line : layout.lines) {
            result.emplace_back();
            for (auto at = line.first; at < line.end; ++at)
                result.back() += utf8::encode(layout.letters[at].character);
        }
        return result;
    }

    // How many glyphs one frame has to rasterise.
    std::size_t draw(const TextBlock& block, float scale, Vec2 position = {100, 100}) {
        const std::size_t before = GlyphAtlas::instance().rasterised_count();
        list.begin({{}, design_size});
        block.draw(list, {list.view() * Affine::place(position, {scale, scale}, 0, {})}, {}, colors::white);
        return GlyphAtlas::instance().rasterised_count() - before;
    }

    LogWatch log;
    DrawList list;
};

TEST_F(TextTest, MeasuresWithKerningAndFallbackButNotControlCodes) {
    EXPECT_LT(width("AV"), width("A") + width("V") - 0.2f);
    EXPECT_NEAR(width("云海"), 40, 0.1);
    // The length is given because the NUL would otherwise end the string early: one byte, two
    // letters, the return, the NUL and three bytes for U+202E make 8.
    EXPECT_FLOAT_EQ(width(std::string("\x01"
                                      "ab\r\0\u202E",
                                      8)),
                    width("ab"));
    EXPECT_GT(width("ab "), width("ab"));
    EXPECT_EQ(TextBlock("").size(), (Size{0, 24}));
}

TEST_F(TextTest, WrapsAtBlanksBetweenIdeographsAndInsideOverlongWords) {
    // The blank at the break stays on its line and may hang over the wrap width.
    EXPECT_THAT(lines("sea of mist", width("sea of")), ElementsAre("sea of ", "mist"));
    EXPECT_THAT(lines("a mmmmm", width("mmm")), ElementsAre("a ", "mmm", "mm"));
    // An ideograph is 20 wide, so three would fit in 61. The comma may not begin a line, however,
    // and takes the ideograph before it along.
    EXPECT_THAT(lines("云海仙，山", 61), ElementsAre("云海", "仙，山"));
    // No letter fits in 1, yet each line must take at least one for the layout to get on.
    EXPECT_THAT(lines("ab", 1), ElementsAre("a", "b"));
    // A width of 0 means no wrapping. A newline belongs to the line it ends, and a final one opens
    // an empty line.
    EXPECT_THAT(lines("a\n\nb\n", 0), ElementsAre("a\n", "\n", "b\n", ""));
}

TEST_F(TextTest, AMissingFontIsLoggedAndGivesTheDefault) {
    EXPECT_EQ(TextBlock("Crane", {.font = "fonts/none.ttf"}).size(), TextBlock("Crane").size());
    EXPECT_TRUE(log.take("fonts/none.ttf"));
}

TEST_F(TextTest, CaretsStandBetweenCharacters) {
    // Offsets count bytes: the letter is 1, the ideograph 3 and the blank 1, so carets stand at 0,
    // 1, 4 and 5.
    const TextBlock block("a云 ");
    EXPECT_FLOAT_EQ(block.caret_x(1), width("a"));
    EXPECT_FLOAT_EQ(block.caret_x(5), block.size().width);
    for (const std::size_t offset : {0, 1, 4, 5})
        EXPECT_EQ(block.offset_at(block.caret_x(offset) + 1), offset);
}

TEST_F(TextTest, TheWidgetFollowsItsTextUnlessItHasABox) {
    Text text("sea of clouds");
    EXPECT_EQ(text.size(), (Size{width("sea of clouds"), 24}));
    // Wrapped, the widget is as wide as the wrap width, not as its longest line, and two lines of
    // 24 make 48.
    text.set_wrap(70);
    EXPECT_EQ(text.size(), (Size{70, 48}));
    text.set_wrap(0).set_fit(60);
    EXPECT_NEAR(text.size().width, 60, 0.01);
    // Fitting only shrinks: a text narrower than 60 keeps its natural size.
    text.set_text("sea");
    EXPECT_EQ(text.size(), (Size{width("sea"), 24}));

    // A size set by hand is a box that new text no longer changes; the text wraps inside it, as
    // text_size shows.
    text.set_fit(0).set_size({70, 100});
    text.set_text("sea of clouds");
    EXPECT_EQ(text.size(), (Size{70, 100}));
    EXPECT_EQ(text.text_size().height, 48);
}

TEST_F(TextTest, RasterisesForAScaleAtRestButNotForMotion) {
    const TextBlock block("Crane",
                          {.outline = TextStyle::Outline{}, .shadow = TextStyle::Shadow{.blur = 255}});
    EXPECT_EQ(draw(block, 1, {5000, 0}), 0u) << "out of sight";
    EXPECT_GT(draw(block, 1), 0u);
    EXPECT_EQ(list.batches().size(), 1u);

    // A shift by a fraction of a pixel needs no new glyphs, because the corners are rounded to
    // whole pixels.
    EXPECT_EQ(draw(block, 1, {100.3f, 57.6f}), 0u);
    for (const Vertex& vertex : list.vertices()) {
        EXPECT_EQ(vertex.position, (Vec2{std::round(vertex.position.x), std::round(vertex.position.y)}));
    }
    // Each scale differs from the one before, so the text counts as moving and is drawn with the
    // glyphs it already has.
    for (float scale = 0; scale < 1.2f; scale += 0.07f) EXPECT_EQ(draw(block, scale), 0u) << scale;

    // A popup springing open turns back at its largest, where two drawings can be alike.
    for (const float scale : {1.1f, 1.2f, 1.2f, 1.1f, 1.f}) EXPECT_EQ(draw(block, scale), 0u) << scale;

    // The third drawing in a row at one scale counts as rest and rasterises; the fourth finds the
    // glyphs made. Two alike are not enough, or the turn at 1.2 above would rasterise too.
    EXPECT_EQ(draw(block, 0.8f), 0u);
    EXPECT_EQ(draw(block, 0.8f), 0u);
    EXPECT_GT(draw(block, 0.8f), 0u);
    EXPECT_EQ(draw(block, 0.8f), 0u);
}

// A letter's shape is kept for its other shifts and coats, and one made again once the kept shapes have been
// let go is the same as the first.
TEST_F(TextTest, ALettersShapeIsKeptAndMadeAgainAlike) {
    FontFace& face = *Fonts::instance().face("");
    const int size = 16 * FontFace::size_steps_per_pixel;
    // Returns the shape by value. A reference into the face's store might not outlast the large
    // letters requested below.
    const auto copy = [&](char32_t character, int steps) { return face.shape(character, steps); };
    const auto same = [](const Coverage& a, const Coverage& b) {
        return std::tie(a.left, a.top, a.width, a.height, a.values) ==
               std::tie(b.left, b.top, b.width, b.height, b.values);
    };
    const std::vector<Coverage> shapes{copy(U'a', size), copy(U'a', size + FontFace::size_steps_per_pixel),
                                       copy(U'b', size)};
    EXPECT_FALSE(same(shapes[0], shapes[1]));
    EXPECT_FALSE(same(shapes[0], shapes[2]));
    // The same address means the second request was answered from the kept shape.
    EXPECT_EQ(&face.shape(U'a', size), &face.shape(U'a', size));

    // Large letters soon weigh more than what is kept.
    for (int step = 0; step < 50; ++step) face.shape(U'W', 200 * FontFace::size_steps_per_pixel + step);
    EXPECT_TRUE(same(copy(U'a', size), shapes[0]));
    EXPECT_TRUE(same(copy(U'a', size + FontFace::size_steps_per_pixel), shapes[1]));
    EXPECT_TRUE(same(copy(U'b', size), shapes[2]));
}

TEST_F(TextTest, AFullAtlasForgetsTheGlyphsOfItsLeastRecentlyUsedPage) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    FontFace* const face = Fonts::instance().face("");
    // Gives 1 if the glyph had to be made and 0 if the atlas still had it.
    const auto rasterised = [&](const GlyphAtlas::Key& key) {
        const std::size_t before = atlas.rasterised_count();
        EXPECT_TRUE(atlas.get(key).page);
        return atlas.rasterised_count() - before;
    };
    // A few dozen fill a page.
    const int large = 200 * FontFace::size_steps_per_pixel;
    const GlyphAtlas::Key idle{face, U'M', large, 0, 0, 0};
    const GlyphAtlas::Key in_use{face, U'W', large, 0, 0, 0};
    rasterised(idle);

    // Many more pages than the atlas keeps, and one glyph made on a later page and asked for all along.
    std::size_t made = 0;
    for (int step = 1; step <= 500; ++step) {
        made += rasterised({face, U'W', large + step, 0, 0, 0});
        // Starts only at step 100, so that this glyph lands on a later page than idle; on the same
        // page, its use would keep idle alive too.
        if (step >= 100) made += rasterised(in_use);
    }
    // 500 sizes and in_use once. Were pages dropped by age instead of last use, in_use would be
    // made again and the count would be higher.
    EXPECT_EQ(made, 501u);
    EXPECT_EQ(rasterised(idle), 1u);
}

}  // namespace
}  // namespace engine
