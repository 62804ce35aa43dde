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

TEST_F(PicturesTest, BadPicturesAndSheetsAreLoggedByName) {
    ASSERT_TRUE(save_png({8, 8, std::vector(64, colors::white)}, folder.path() / "whole.png"));
    std::string png = *Files::instance().read("whole.png");
    folder.write("cut.png", png.substr(0, png.find("IDAT")));
    folder.write("empty.png", "");
    for (const char* name : {"cut.png", "empty.png", "absent.png"}) {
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
