#include <thread>

#include "Engine/backend/ImageCodec.h"
#include "Engine/widgets/Spotlight.h"
#include "tests/Engine/AssetStage.h"

namespace engine {
namespace {

using PicturesTest = AssetStage;

TEST_F(PicturesTest, AnImageTakesItsPicturesSizeAndKeepsItThroughADrop) {
    pictures.load_sheet("dots.plist");
    Image& image = scene().add<Image>("green.png");
    image.set_position({10, 10});
    EXPECT_EQ(image.size(), Size(1, 1));
    EXPECT_EQ(image.set_picture("dots.png").size(), Size(3, 1));
    pictures.drop("dots.png");
    EXPECT_EQ(drawn().batches().front().texture->bitmap.width, 6);
    EXPECT_EQ(pictures.greyed("green.png").texture->bitmap.pixels.back(), (Color{149, 149, 149}));
}

TEST_F(PicturesTest, NineSlicesKeepTheirBordersAndASpotlightCoversTheScreenOnce) {
    Picture picture = pictures.get("dots.png");
    picture.slice = {1, 0, 1, 0};
    Node& image = scene().add<Image>(picture).set_size({100, 10}).set_anchor({0, 0});
    std::vector<float> lefts;
    const auto vertices = drawn().vertices();
    for (std::size_t at = 0; at < vertices.size(); at += 4) lefts.push_back(vertices[at].position.x);
    EXPECT_THAT(lefts, testing::ElementsAre(0, 1, 99));
    image.remove();

    scene().add<Spotlight>(colors::black, "dots.png", Vec2{300, 200});
    float area = 0;
    for (auto quads = drawn().vertices(); !quads.empty(); quads = quads.subspan(4)) {
        const Vec2 diagonal = quads[2].position - quads[0].position;
        area -= diagonal.x * diagonal.y;
    }
    EXPECT_EQ(area, design_size.width * design_size.height);
}

TEST_F(PicturesTest, ReleasedPicturesAndSheetsComeBackWithoutAReadUntilTheyOutweighTheirShare) {
    // A quarter of the share each, as the file says; the pixels are never needed.
    const int side = static_cast<int>(std::sqrt(PictureCache::released_bytes / sizeof(Color) / 4));
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
        ASSERT_TRUE(save_png({side, side, std::vector(side * side, colors::white)}, folder.path() / name));
    }
    const Picture first = pictures.get("a.png");
    const Picture greyed = pictures.greyed("dots.png");
    ASSERT_TRUE(pictures.load_sheet("dots.plist"));
    const Picture red = pictures.get("red.png");
    const std::size_t reads = Files::instance().read_count();

    pictures.drop("a.png");
    pictures.drop("dots.png");
    pictures.drop_sheet("dots.plist");
    EXPECT_FALSE(pictures.exists("red.png"));
    EXPECT_EQ(pictures.get("a.png").texture, first.texture);
    EXPECT_EQ(pictures.greyed("dots.png").texture, greyed.texture);
    ASSERT_TRUE(pictures.load_sheet("dots.plist"));
    EXPECT_EQ(pictures.get("red.png").texture, red.texture);
    EXPECT_EQ(Files::instance().read_count(), reads);

    // Taken back, a picture is released afresh: "a" goes last, and the sheet, released first, goes first.
    pictures.drop_sheet("dots.plist");
    for (const char* name : {"b.png", "c.png", "d.png"}) pictures.get(name);
    for (const char* name : {"b.png", "a.png", "c.png", "d.png"}) pictures.drop(name);
    EXPECT_EQ(Files::instance().read_count(), reads + 3);
    pictures.get("a.png");
    EXPECT_EQ(Files::instance().read_count(), reads + 3);
    pictures.drop("a.png");
    pictures.get("e.png");
    pictures.drop("e.png");
    ASSERT_TRUE(pictures.load_sheet("dots.plist"));
    pictures.get("b.png");
    EXPECT_EQ(Files::instance().read_count(), reads + 7);
    for (const char* name : {"a.png", "c.png", "d.png", "e.png"}) pictures.get(name);
    EXPECT_EQ(Files::instance().read_count(), reads + 7);

    // A content update replaces files and clears the cache: what was released is read afresh.
    pictures.drop("a.png");
    pictures.drop_sheet("dots.plist");
    ASSERT_TRUE(save_png({2, 2, std::vector(4, colors::black)}, folder.path() / "a.png"));
    pictures.clear();
    EXPECT_EQ(pictures.get("a.png").texture->bitmap.width, 2);
    EXPECT_FALSE(pictures.exists("red.png"));
    EXPECT_TRUE(pictures.load_sheet("dots.plist"));
    EXPECT_NE(pictures.get("red.png").texture, red.texture);
}

TEST_F(PicturesTest, ANewDensityGivesEveryHeldTextureItsPixelsInPlace) {
    // Three pixels by three: its texture spans two points, of which the picture shows one and a half.
    folder.write("odd.png", "P6 3 3 255\n" + std::string(27, '\x80'));
    folder.write("lone.png", "P6 2 2 255\n" + std::string(12, '\x40'));
    ASSERT_TRUE(save_png({4, 2, std::vector(8, colors::white)}, folder.path() / "measured.png"));
    ASSERT_TRUE(pictures.load_sheet("dots.plist"));
    const Picture green = pictures.get("green.png");
    const Picture greyed = pictures.greyed("blue.png");
    const Picture odd = pictures.get("odd.png");
    const Picture measured = pictures.get("measured.png");
    // Held by no one but a node: its file's texture is gone.
    const Picture orphan = pictures.silhouette("lone.png");
    pictures.drop("lone.png");
    pictures.clear();
    ASSERT_TRUE(pictures.load_sheet("dots.plist"));
    const Rect odd_uv{{0, 0}, {0.75f, 0.75f}};
    EXPECT_EQ(odd.uv, odd_uv);
    const std::size_t reads = Files::instance().read_count();

    pictures.set_density(low_density);
    EXPECT_EQ(green.texture->bitmap.width, 3);
    EXPECT_THAT(green.texture->bitmap.pixels,
                testing::ElementsAre(Color{255, 0, 0}, Color{0, 255, 0}, Color{0, 0, 255}));
    EXPECT_EQ(green.texture->generation, 1);
    EXPECT_EQ(pictures.get("green.png").uv, green.uv);
    EXPECT_THAT(greyed.texture->bitmap.pixels, testing::ElementsAre(Color{28, 28, 28}));
    EXPECT_THAT(orphan.texture->bitmap.pixels, testing::ElementsAre(colors::white));
    EXPECT_EQ(odd.texture->bitmap.width, 2);
    EXPECT_EQ(odd.uv, odd_uv);
    EXPECT_EQ(odd.size, Size(1.5f, 1.5f));
    // Measured only, it is still not read, and its pixels come at the density of the day.
    EXPECT_EQ(measured.texture->bitmap.width, 2);
    EXPECT_TRUE(measured.texture->bitmap.pixels.empty());
    EXPECT_EQ(Files::instance().read_count(), reads + 4)
        << "both sheets' picture, the odd one and the lone one";
    EXPECT_THAT(pictures.greyed("measured.png").texture->bitmap.pixels, testing::SizeIs(2));
    EXPECT_EQ(pictures.get("blue.png").size, Size(1, 1));

    pictures.set_density(high_density);
    EXPECT_EQ(green.texture->bitmap.width, 6);
    EXPECT_EQ(greyed.texture->bitmap.width, 2);
    EXPECT_EQ(odd.texture->bitmap.width, 4);
    EXPECT_EQ(odd.uv, odd_uv);
    EXPECT_EQ(green.texture->generation, 2);
}

TEST_F(PicturesTest, ADensityChangeReplacesTexturesOverFramesWhileTheOldPixelsShow) {
    folder.write("lone.png", "P6 2 2 255\n" + std::string(12, '\x40'));
    ASSERT_TRUE(pictures.load_sheet("dots.plist"));
    const Picture green = pictures.get("green.png");
    const Picture lone = pictures.get("lone.png");
    pictures.change_density(low_density);
    EXPECT_EQ(green.texture->bitmap.width, 6);
    EXPECT_TRUE(pictures.replacing());
    // Made during the change, a variant waits for its picture's new pixels.
    const Picture greyed = pictures.greyed("blue.png");
    EXPECT_EQ(green.texture->bitmap.width, 3);
    EXPECT_THAT(greyed.texture->bitmap.pixels, testing::ElementsAre(Color{28, 28, 28}));
    pictures.replace_all();
    EXPECT_FALSE(pictures.replacing());

    folder.write("other.png", "P6 2 2 255\n" + std::string(12, '\x40'));
    const Picture other = pictures.get("other.png");
    std::filesystem::remove(folder.path() / "lone.png");
    pictures.change_density(high_density);
    const auto generations = [&] {
        return green.texture->generation + greyed.texture->generation + other.texture->generation;
    };
    // Most likely all decoded by then, so that only the share holds the textures back.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    while (pictures.replacing()) {
        const std::uint64_t before = generations();
        pictures.replace_ready(std::chrono::steady_clock::duration::zero());
        ASSERT_LE(generations(), before + 2) << "one texture and its variant a frame that has no time left";
    }
    EXPECT_EQ(green.texture->bitmap.width, 6);
    EXPECT_EQ(greyed.texture->bitmap.width, 2);
    EXPECT_EQ(other.texture->bitmap.width, 2);
    EXPECT_EQ(lone.texture->bitmap.width, 1) << "it keeps the pixels that it has";
    EXPECT_TRUE(log.take("cannot read the picture lone.png again"));

    // Crossing back before a change is over starts from the textures as they stand.
    pictures.change_density(low_density);
    pictures.change_density(high_density);
    pictures.replace_all();
    EXPECT_EQ(green.texture->bitmap.width, 6);
    EXPECT_EQ(pictures.get("green.png").uv, green.uv);
    EXPECT_TRUE(log.take("cannot read the picture lone.png again"));
}

// A variant shows what its picture shows, at either density, wherever it was made: of a picture of an odd
// number of pixels, and of one whose file could not be read again, whose texture keeps the other density.
TEST_F(PicturesTest, AVariantShowsAllOfItsPictureAtEitherDensity) {
    // The same odd picture twice, for a variant made at each density.
    for (const char* name : {"odd.png", "odd_too.png"})
        folder.write(name, "P6 3 3 255\n" + std::string(27, '\x80'));
    folder.write("lone.png", "P6 2 2 255\n" + std::string(12, '\x40'));
    const Picture odd = pictures.get("odd.png");
    const Picture lone = pictures.get("lone.png");
    // In pixels of its texture.
    const auto shown = [](const Picture& picture) {
        return std::pair{picture.uv.size.width * picture.texture->bitmap.width,
                         picture.uv.size.height * picture.texture->bitmap.height};
    };
    const auto expect_alike = [&](const Picture& picture, const Picture& variant, const char* when) {
        EXPECT_EQ(shown(variant), shown(picture)) << when;
        EXPECT_EQ(variant.size, picture.size) << when;
    };
    const Picture made_dense = pictures.greyed("odd.png");
    pictures.set_density(low_density);
    const Picture made_soft = pictures.greyed("odd_too.png");
    for (const Picture& variant : {made_dense, made_soft}) expect_alike(odd, variant, "at one pixel a point");
    pictures.set_density(high_density);
    for (const Picture& variant : {made_dense, made_soft}) expect_alike(odd, variant, "at two");

    std::filesystem::remove(folder.path() / "lone.png");
    pictures.set_density(low_density);
    EXPECT_TRUE(log.take("cannot read the picture lone.png again"));
    expect_alike(lone, pictures.silhouette("lone.png"), "kept at two");
}

// A battle that loads while the change to one pixel a point goes on holds its pictures sharper, and a frame
// learns of a variant drawn larger: a texture replaced after that keeps those parts, or a battle's frame
// would read its file again.
TEST_F(PicturesTest, PartsMadeWhileTheDensityChangesOutlastTheReplacement) {
    ASSERT_TRUE(pictures.load_sheet("dots.plist"));
    const Picture green = pictures.get("green.png");
    const Picture greyed = pictures.greyed("blue.png");
    pictures.change_density(low_density);
    ASSERT_TRUE(pictures.replacing());
    {
        const PictureCache::HoldingSharp holding;
        pictures.get("green.png");
    }
    ASSERT_TRUE(pictures.sharpen(std::vector{greyed}));
    ASSERT_TRUE(pictures.sharper(green));
    ASSERT_TRUE(pictures.sharper(greyed));
    pictures.replace_all();
    EXPECT_EQ(green.texture->bitmap.width, 3);
    const std::size_t reads = Files::instance().read_count();
    for (const Picture& picture : {green, greyed}) {
        const std::optional<Picture> sharper = pictures.sharper(picture);
        ASSERT_TRUE(sharper);
        EXPECT_EQ(sharper->texture->bitmap.width, 2 * picture.texture->bitmap.width)
            << "at two pixels a point";
        EXPECT_FALSE(pictures.sharpen(std::vector{picture}));
    }
    EXPECT_EQ(Files::instance().read_count(), reads);
    // And they are made again as the density changes back, from the one file read.
    pictures.set_density(high_density);
    EXPECT_FALSE(pictures.sharper(green));
    pictures.set_density(low_density);
    EXPECT_EQ(Files::instance().read_count(), reads + 2);
    for (const Picture& picture : {green, greyed}) EXPECT_TRUE(pictures.sharper(picture));
    pictures.let_go_of_held();
}

// Crossing back to one pixel a point before the textures have left it, a texture takes its parts again from
// the file as it reads it now, along with its pixels: a content update may have replaced it meanwhile.
TEST_F(PicturesTest, PartsTakenAgainAsTheDensityChangesBackShowTheFileAsItIsNow) {
    folder.write("lone.png", "P6 2 2 255\n" + std::string(12, '\x40'));
    pictures.set_density(low_density);
    const Picture lone = pictures.get("lone.png");
    const Picture greyed = pictures.greyed("lone.png");
    ASSERT_TRUE(pictures.sharpen(std::vector{lone, greyed}));
    folder.write("lone.png", "P6 2 2 255\n" + std::string(12, '\xc0'));
    pictures.change_density(high_density);
    pictures.change_density(low_density);
    pictures.replace_all();
    for (const Picture& picture : {lone, greyed}) {
        EXPECT_THAT(picture.texture->bitmap.pixels, testing::ElementsAre(Color{192, 192, 192}));
        const std::optional<Picture> sharper = pictures.sharper(picture);
        ASSERT_TRUE(sharper);
        EXPECT_THAT(sharper->texture->bitmap.pixels, testing::Each(Color{192, 192, 192}));
    }
}

// The parts learned of a file are made as it loads again, from the one read, so that the frame that first
// draws it reads no more.
TEST_F(PicturesTest, ThePartsLearnedOfAFileAreMadeAsItLoadsAgain) {
    folder.write("lone.png", "P6 2 2 255\n" + std::string(12, '\x40'));
    pictures.set_density(low_density);
    ASSERT_TRUE(pictures.sharpen(std::vector{pictures.get("lone.png")}));
    pictures.clear();
    const std::size_t reads = Files::instance().read_count();
    const Picture again = pictures.get("lone.png");
    EXPECT_EQ(Files::instance().read_count(), reads + 1);
    EXPECT_TRUE(pictures.sharper(again));
}

// A battle that ends while the change to one pixel a point goes on lets go of its pictures held sharper all
// over: the textures replaced after that get no part of their whole, which would weigh on the hub.
TEST_F(PicturesTest, PartsLetGoOfWhileTheDensityChangesAreNotMadeAgain) {
    const Picture dots = pictures.get("dots.png");
    {
        const PictureCache::HoldingSharp holding;
        pictures.get("dots.png");
    }
    pictures.change_density(low_density);
    pictures.let_go_of_held();
    pictures.replace_all();
    EXPECT_EQ(dots.texture->bitmap.width, 3);
    EXPECT_FALSE(pictures.sharper(dots));
}

TEST_F(PicturesTest, ReleasedPicturesAreWeighedAgainAtANewDensity) {
    // A third of the share at one pixel a point, four thirds at two.
    const int side = 2 * static_cast<int>(std::sqrt(PictureCache::released_bytes / sizeof(Color) / 3));
    ASSERT_TRUE(save_png({side, side, std::vector(side * side, colors::white)}, folder.path() / "big.png"));
    pictures.set_density(low_density);
    pictures.get("big.png");
    pictures.drop("big.png");
    const std::size_t reads = Files::instance().read_count();
    pictures.set_density(high_density);
    pictures.get("big.png");
    EXPECT_EQ(Files::instance().read_count(), reads + 1) << "too heavy now to be kept";
}

// A part held at two pixels a point is made again as its file is read at one, and weighs as much as the file.
TEST_F(PicturesTest, ReleasedPicturesAreWeighedWithTheSharperPartsThatANewDensityGivesThem) {
    const auto file_of_share = [&](const char* name, double share) {
        const int side = static_cast<int>(std::sqrt(share * PictureCache::released_bytes / sizeof(Color)));
        ASSERT_TRUE(save_png({side, side, std::vector(side * side, colors::white)}, folder.path() / name));
    };
    // Its part weighs 0.6 of the share, its texture at one pixel a point 0.15; the other's 0.3.
    file_of_share("big.png", 0.6);
    file_of_share("other.png", 1.2);
    // Decoded, as a window has them.
    const Subscription uploads = pictures.upload_with([](Texture&) {});
    pictures.set_density(low_density);
    const Picture big = pictures.get("big.png");
    ASSERT_TRUE(pictures.sharpen(std::vector{big}));
    pictures.set_density(high_density);
    pictures.drop("big.png");
    pictures.set_density(low_density);
    ASSERT_TRUE(pictures.sharper(big));
    pictures.get("other.png");
    pictures.drop("other.png");
    const std::size_t reads = Files::instance().read_count();
    pictures.get("big.png");
    EXPECT_EQ(Files::instance().read_count(), reads + 1)
        << "too heavy with its part to be kept beside the other";
}

TEST_F(PicturesTest, BadPicturesAndSheetsAreLoggedByName) {
    ASSERT_TRUE(save_png({8, 8, std::vector(64, colors::white)}, folder.path() / "whole.png"));
    std::string png = *Files::instance().read("whole.png");
    folder.write("cut.png", png.substr(0, png.find("IDAT")));
    folder.write("empty.png", "");
    // Sides that the decoder does not take, four bytes of the width: the first as long as a file may say,
    // the second only as long as makes the picture, 8 high, larger than a texture may be.
    using namespace std::string_view_literals;
    for (const auto& [name, width] :
         {std::pair{"huge.png", "\x7f\xff\xff\xff"sv}, {"wide.png", "\x04\0\0\0"sv}})
        folder.write(name, std::string(png).replace(png.find("IHDR") + 4, width.size(), width));
    for (const char* name : {"cut.png", "empty.png", "absent.png", "huge.png", "wide.png"}) {
        EXPECT_EQ(scene().add<Image>(name).size(), Size());
        EXPECT_TRUE(log.take(name));
    }
    EXPECT_TRUE(drawn().vertices().empty());

    // Damage inside the pixels shows only when they are needed.
    folder.write("damaged.png", png.replace(png.find("IDAT") + 4, 4, "junk"));
    folder.write("damaged.plist",
                 R"({"picture": "damaged.png", "frames": {"corner.png": {"rect": [6, 6, 2, 2]}}})");
    ASSERT_TRUE(pictures.load_sheet("damaged.plist"));
    EXPECT_THAT(pictures.greyed("corner.png").texture->bitmap.pixels, testing::ElementsAre(colors::clear));
    EXPECT_TRUE(log.take("damaged.png"));

    for (const char* content : {"{", R"({"picture": "dots.png"})", R"({"picture": "dots.png", "frames":
            {"a.png": {"rect": [0, 0, 2, 2]}, "b.png": {"rect": [5, 0, 2, 2]}}})"}) {
        folder.write("bad.plist", content);
        EXPECT_FALSE(pictures.load_sheet("bad.plist"));
        EXPECT_TRUE(log.take("bad.plist"));
        EXPECT_FALSE(pictures.exists("a.png"));
    }
}

}  // namespace
}  // namespace engine
