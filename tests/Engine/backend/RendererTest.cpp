#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

#include "Engine/backend/ImageCodec.h"
#include "Engine/backend/Window.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "tests/support/BakedFonts.h"
#include "tests/support/Drawings.h"
#include "tests/support/LogWatch.h"
#include "tools/support/TempFolder.h"

namespace engine {

void PrintTo(const Color& color, std::ostream* out) {
    *out << +color.r << ' ' << +color.g << ' ' << +color.b << ' ' << +color.a;
}

namespace {

constexpr Color red{200, 0, 0};
constexpr Color grey{100, 100, 100};

MATCHER_P(IsAbout, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

Color pixel(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels[y * bitmap.width + x];
}

// A square of `inner` in a frame of `outer`.
Bitmap framed(Color inner, Color outer) {
    Bitmap bitmap{16, 16, std::vector(16 * 16, outer)};
    for (int y = 3; y < 12; ++y) std::fill_n(&bitmap.pixels[y * 16 + 3], 9, inner);
    return bitmap;
}

class Glimmer : public Image {
public:
    using Image::Image;

    Blend blend = Blend::add;

private:
    void draw(DrawList& list, const DrawState& state) override {
        list.add_picture(picture(), {{}, size()}, state, color(), {}, blend);
    }
};

// Runs with OpenGL, and as on a machine that lacks it.
class RendererTest : public testing::TestWithParam<std::string> {
protected:
    static Window::Offscreen with_driver() {
        if (GetParam() == "software") setenv("SDL_VIDEO_EGL_DRIVER", "no-such-library", 1);
        return {};
    }

    RendererTest() {
        if (GetParam() == "software") {
            EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
        }
        Director::instance().replace_scene(scene);
        Director::instance().run_frame(0);
    }
    ~RendererTest() override { Director::instance().shut_down(); }

    template <class T = Image>
    Image& add_image(Bitmap bitmap, Vec2 position) {
        Image& image =
            scene->add<T>(Picture{.texture = std::make_shared<Texture>(std::move(bitmap)), .size = {8, 8}});
        image.set_position(position).set_scale(5);
        return image;
    }

    LogWatch log;
    // Made before the window, so its textures outlive the renderer.
    std::shared_ptr<Scene> scene = make<Scene>();
    Window window{with_driver()};
};

INSTANTIATE_TEST_SUITE_P(, RendererTest, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

TEST_P(RendererTest, ShowsTheDesignAreaWholeBetweenBlackBordersAndClips) {
    scene->add<Panel>(Size{3000, 3000}, grey).set_position({-1000, -1000});
    scene->add<Panel>(Size{100, 50}).set_clip(true).add<Panel>(design_size, red);

    const Bitmap wide = window.capture_frame(2120, 1280);
    EXPECT_EQ(pixel(wide, 99, 1279), colors::black);
    EXPECT_EQ(pixel(wide, 100, 1279), red);
    EXPECT_EQ(pixel(wide, 299, 1180), red);
    EXPECT_EQ(pixel(wide, 300, 1180), grey);
    EXPECT_EQ(pixel(wide, 299, 1179), grey);
    EXPECT_EQ(pixel(wide, 2019, 0), grey);
    EXPECT_EQ(pixel(wide, 2020, 0), colors::black);
    EXPECT_EQ(Viewport({2120, 1280}).to_design({300, 1180}), (Vec2{100, 50}));
}

TEST_P(RendererTest, TheColourOfClearPixelsLeavesNoFringe) {
    scene->add<Panel>(design_size, grey);
    add_image(framed(grey, colors::clear), {100.3f, 100.6f}).set_rotation(20);
    add_image(framed(grey, colors::white.faded(0)), {200.5f, 100}).set_opacity(128);
    for (const auto& [width, height] : {std::pair{960, 640}, {1101, 734}, {1920, 1280}}) {
        const Bitmap frame = window.capture_frame(width, height);
        const auto is_fringe = [](Color color) { return std::abs(color.r - grey.r) > 3; };
        EXPECT_EQ(std::ranges::count_if(frame.pixels, is_fringe), 0) << width;
    }
}

TEST_P(RendererTest, TintsFadesAndAdds) {
    scene->add<Panel>(design_size, grey);
    const Bitmap white = framed(colors::white, colors::white);
    add_image(white, {100, 320}).set_color(red).set_opacity(128);
    add_image<Glimmer>(white, {200, 320}).set_color(red).set_opacity(128);
    scene->add<Panel>(Size{20, 20}, red.faded(0.5f)).set_position({290, 310});

    const Bitmap frame = window.capture_frame(960, 640);
    EXPECT_THAT(pixel(frame, 100, 320), IsAbout(Color{150, 50, 50}));
    EXPECT_THAT(pixel(frame, 200, 320), IsAbout(Color{200, 100, 100}));
    EXPECT_THAT(pixel(frame, 300, 320), IsAbout(Color{150, 50, 50}));
}

TEST_P(RendererTest, APictureIsUploadedAsItLoadsAndCanStillBeDerivedFrom) {
    const TempFolder folder;
    const std::string file = folder.path() / "square.png";
    ASSERT_TRUE(save_png(framed(red.faded(0.5f), colors::clear), file));
    EXPECT_TRUE(PictureCache::instance().get(file).texture->bitmap.pixels.empty());

    // At the window's one pixel a point: the square's inside starts at the third pixel, its frame at the
    // seventh.
    const Bitmap greyed = PictureCache::instance().greyed(file).texture->uploaded->read_back({0, 0, 8, 8});
    EXPECT_THAT(pixel(greyed, 2, 2), IsAbout(Color{60, 60, 60}));
    EXPECT_EQ(pixel(greyed, 2, 2).a, 128);
    EXPECT_EQ(pixel(greyed, 2, 6).a, 0);
}

// A large texture takes its new pixels a band of rows a frame, and shows its old ones until it is whole; its
// variant and its part held sharper follow it.
TEST_P(RendererTest, ALargePictureTakesItsNewPixelsInBandsAndShowsTheOldOnesUntilWhole) {
    constexpr int width = 512;
    const int band_rows = static_cast<int>(PictureCache::band_bytes / sizeof(Color) / width);
    const int height = 3 * band_rows + 10;
    Bitmap file{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            file.pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                   static_cast<std::uint8_t>(y >> 8), 255});
        }
    }
    const TempFolder folder;
    const std::string path = folder.path() / "large.png";
    ASSERT_TRUE(save_png(file, path));
    PictureCache& pictures = PictureCache::instance();
    const Picture picture = pictures.get(path);
    const Picture greyed = pictures.greyed(path);
    const std::shared_ptr<Texture> texture = picture.texture;
    ASSERT_EQ(texture->bitmap.width, width / 2);
    const auto shown = [](const Picture& of) {
        const Bitmap& bitmap = of.texture->bitmap;
        return of.texture->uploaded->read_back({0, 0, bitmap.width, bitmap.height}).pixels;
    };
    constexpr auto no_time = std::chrono::steady_clock::duration::zero();
    // Until the whole texture is put in, every frame shows the old pixels of the picture and of its variant.
    const auto replace_over_frames = [&] {
        const std::uint64_t generation = texture->generation;
        const std::uint64_t greyed_generation = greyed.texture->generation;
        const int old_width = texture->bitmap.width;
        const std::vector<Color> old_pixels = shown(picture);
        // Once the file is decoded, each frame that has no time left puts in one band.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        int frames = 0;
        for (; pictures.replacing(); ++frames) {
            EXPECT_EQ(texture->generation, generation) << "the old pixels show until the new ones are whole";
            EXPECT_EQ(greyed.texture->generation, greyed_generation) << "and so does its variant";
            EXPECT_EQ(texture->bitmap.width, old_width);
            EXPECT_TRUE(shown(picture) == old_pixels) << "frame " << frames;
            pictures.replace_ready(no_time);
        }
        EXPECT_EQ(texture->generation, generation + 1);
        EXPECT_EQ(greyed.texture->generation, greyed_generation + 1);
        return frames;
    };

    // Crossing back while the bands go in leaves the pixels as they were.
    const std::vector<Color> soft = shown(picture);
    const std::uint64_t generation = texture->generation;
    pictures.change_density(high_density);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    pictures.replace_ready(no_time);
    pictures.change_density(low_density);
    EXPECT_EQ(texture->generation, generation);
    EXPECT_TRUE(shown(picture) == soft);
    pictures.replace_all();
    EXPECT_TRUE(shown(picture) == soft);

    pictures.change_density(high_density);
    EXPECT_GE(replace_over_frames(), 4) << "a band a frame that has no time left";
    EXPECT_TRUE(shown(picture) == file.pixels);
    std::vector<Color> grey = file.pixels;
    for (Color& pixel : grey) {
        const auto level = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
        pixel = {level, level, level, pixel.a};
    }
    EXPECT_TRUE(shown(greyed) == grey);

    // A variant made while the bands go in takes the rest of them at once.
    pictures.change_density(low_density);
    pictures.replace_all();
    pictures.change_density(high_density);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    pictures.replace_ready(no_time);
    const std::uint64_t before_silhouette = texture->generation;
    const Picture silhouette = pictures.silhouette(path);
    EXPECT_EQ(texture->generation, before_silhouette + 1);
    EXPECT_TRUE(shown(picture) == file.pixels);
    EXPECT_TRUE(shown(silhouette) == std::vector(file.pixels.size(), colors::white));
    pictures.replace_all();

    // Held sharper all over, at one pixel a point it has a part of the file's pixels, as large.
    {
        const PictureCache::HoldingSharp holding;
        pictures.get(path);
    }
    pictures.change_density(low_density);
    EXPECT_GE(replace_over_frames(), 4);
    const std::optional<Picture> sharper = pictures.sharper(picture);
    ASSERT_TRUE(sharper);
    EXPECT_TRUE(shown(*sharper) == file.pixels);
    EXPECT_EQ(texture->bitmap.width, width / 2);
    pictures.let_go_of_held();
}

// A frame whose picture would equal the one shown is neither drawn nor shown, unless the window lost it.
TEST_P(RendererTest, AFrameThatChangesNothingIsNotDrawn) {
    scene->add<Panel>(Size{100, 100}, red);
    DrawList list;
    DamageTracker tracker;
    const auto update = [&] {
        list.begin({{}, design_size});
        Director::instance().draw(list);
        return window.renderer().update(list, tracker.compare(list, 960, 640));
    };
    EXPECT_TRUE(update()) << "the first frame";
    EXPECT_FALSE(update()) << "the same again";
    window.show_whole();
    EXPECT_TRUE(update()) << "the same again in a window that lost its pixels";
    EXPECT_FALSE(update()) << "and once more";
}

// A window on its way to being minimised may have no pixels for a frame, which changes no picture.
TEST_P(RendererTest, AFrameWithNoPixelsLeavesThePicturesAtTheirDensity) {
    window.capture_frame(1920, 1280);
    ASSERT_EQ(PictureCache::instance().density(), high_density);
    window.draw_both_ways(0, 0);
    EXPECT_EQ(PictureCache::instance().density(), high_density);
    EXPECT_FALSE(PictureCache::instance().replacing());
}

TEST_P(RendererTest, TextIsSharpAndCentredInItsBoxAtEveryWindowSize) {
    use_baked_fonts();
    scene->add<Text>("H", TextStyle{.size = 40}).set_position({480.3f, 320.4f});
    for (const auto& [width, height] : {std::pair{960, 640}, {1101, 734}, {1920, 1280}}) {
        const Bitmap frame = window.capture_frame(width, height);
        std::vector<int> xs, ys;
        for (int index = 0; index < width * height; ++index) {
            if (frame.pixels[index].r < 128) continue;
            xs.push_back(index % width);
            ys.push_back(index / width);
        }
        ASSERT_FALSE(xs.empty()) << width;
        const auto [left, right] = std::ranges::minmax(xs);
        EXPECT_NEAR((left + right + 1) / 2.0, width / 2.0, 2.5);
        EXPECT_NEAR((ys.front() + ys.back() + 1) / 2.0, height / 2.0, 2.5);

        // Across the two stems, each of the four edges takes at most one pixel.
        const auto row = std::span(frame.pixels).subspan((ys.front() + 4) * width, width);
        EXPECT_LE(std::ranges::count_if(row, [](Color color) { return color.r > 10 && color.r < 245; }), 4)
            << width;
    }
}

TEST_P(RendererTest, ACaptureShowsAScaledTextAtRest) {
    use_baked_fonts();
    scene->add<Text>("H", TextStyle{.size = 40}).set_position(screen_center).set_scale(1.3f);
    const Bitmap first = window.capture_frame(960, 640);
    EXPECT_TRUE(first.pixels == window.capture_frame(960, 640).pixels);
}

TEST_P(RendererTest, AGlowLiesBehindTheLettersAndFadesOutwards) {
    use_baked_fonts();
    scene->add<Text>("I", TextStyle{.size = 100, .glow = TextStyle::Glow{red}}).set_position(screen_center);
    const Bitmap frame = window.capture_frame(960, 640);
    EXPECT_THAT(pixel(frame, 480, 320), IsAbout(colors::white));
    const Color near = pixel(frame, 492, 320);
    const Color far = pixel(frame, 505, 320);
    EXPECT_EQ(near.g, 0);
    EXPECT_GT(near.r, far.r);
    EXPECT_GT(far.r, 0);
    EXPECT_EQ(pixel(frame, 540, 320), colors::black);
}

TEST_P(RendererTest, DrawsOnlyWhatChangedAsAWholeDrawingWould) {
    use_baked_fonts();
    scene->add<Panel>(design_size, grey);
    auto& sprite = static_cast<Glimmer&>(add_image<Glimmer>(framed(red, grey), {100, 100}));
    sprite.blend = Blend::normal;
    const auto sheet = std::make_shared<Texture>(framed(colors::white, red));
    sheet->changes.emplace();
    Image& from_sheet = scene->add<Image>(Picture{.texture = sheet, .size = {8, 8}});
    from_sheet.set_position({300, 100}).set_scale(5);
    Text& label = scene->add<Text>("12", TextStyle{.size = 30});
    label.set_position({500, 300});
    Node& clipper = scene->add<Panel>(Size{100, 50});
    clipper.set_clip(true).set_position({600, 500});
    clipper.add<Panel>(Size{300, 300}, red);
    Image& behind_hole = add_image(framed(red, colors::white), {100, 400});
    const TempFolder folder;
    ASSERT_TRUE(save_png(framed(colors::white, red), folder.path() / "square.png"));
    // Drawn at its size, so that its pixels follow the window's density.
    Image& from_file = scene->add<Image>((folder.path() / "square.png").string());
    from_file.set_position({700, 100});
    add_image(framed(colors::clear, grey), {100, 400});
    // A ring, clear within, that is far larger than a tile: the tiles that it leaves clear are not drawn
    // again for it, and filtering carries its edges a texel further.
    Bitmap ring{64, 64, std::vector(64 * 64, red)};
    for (int y = 8; y < 56; ++y) std::fill_n(&ring.pixels[y * 64 + 8], 48, colors::clear);
    Image& turned = add_image(std::move(ring), {400, 450});
    turned.set_scale(24).set_rotation(30);
    // Clear about a middle that begins and ends at the edges of blocks, drawn 8 pixels a texel: each batch is
    // drawn only where it can change a pixel, and filtering spreads the middle half a texel further.
    Bitmap hill{32, 32, std::vector(32 * 32, colors::clear)};
    for (int y = 8; y < 24; ++y) std::fill_n(&hill.pixels[y * 32 + 8], 16, red);
    Image& large = add_image(std::move(hill), {800, 330});
    large.set_scale(32);
    std::shared_ptr<Node> popup;
    std::shared_ptr<Scene> bare;
    Node* over_nothing = nullptr;

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a move",
         [&] {
             sprite.set_position({103.5f, 120});
         }},
        {"a fade", [&] { sprite.set_opacity(100); }},
        {"a colour",
         [&] {
             sprite.set_color({0, 200, 0});
         }},
        {"another texture",
         [&] {
             sprite.set_picture(Picture{.texture = sheet, .size = {8, 8}});
         }},
        {"another part of it",
         [&] {
             sprite.set_picture(Picture{sheet, {{0.5f, 0}, {0.5f, 0.5f}}, {8, 8}});
         }},
        {"a turned ring moved by a fraction",
         [&] {
             turned.set_position({400.4f, 450.3f});
         }},
        {"and faded", [&] { turned.set_opacity(200); }},
        {"a large picture clear about its middle moved by a fraction",
         [&] {
             large.set_position({800.6f, 330.3f});
         }},
        {"a move seen through a hole in what lies above",
         [&] {
             behind_hole.set_position({102, 401});
         }},
        {"a popup",
         [&] {
             popup = scene->add<Panel>(Size{300, 200}, red.faded(0.5f)).shared_from_this();
         }},
        {"the popup gone", [&] { popup->remove(); }},
        {"a text of the same width", [&] { label.set_text("21"); }},
        {"a text typed on", [&] { label.set_text("21a"); }},
        {"a sheet written again where it is drawn",
         [&] {
             sheet->bitmap.pixels.assign(sheet->bitmap.pixels.size(), colors::white);
             sheet->changes->push_back({0, 0, 16, 16});
         }},
        {"a texture's pixels replaced",
         [&] { sprite.picture().texture->replace(framed(colors::black, colors::white)); }},
        // As the picture cache gives them, with their opacity noted as they were decoded.
        {"new pixels for the large picture, clear elsewhere",
         [&] {
             Texture& texture = *large.picture().texture;
             texture.replace(framed(red, colors::clear));
             DamageTracker::note_opacity(texture);
         }},
        {"a clip that moves",
         [&] {
             clipper.set_position({620, 480});
         }},
        {"a clip that grows over what stays",
         [&] {
             clipper.set_size({102, 51});
         }},
        {"a blend", [&] { sprite.blend = Blend::add; }},
        {"another scene",
         [&] {
             bare = make<Scene>();
             Director::instance().replace_scene(bare);
         }},
        // Where nothing lies beneath, a region is cleared before it is drawn again, and nothing is drawn
        // again beyond it.
        {"faded panels over nothing",
         [&] {
             over_nothing = &bare->add<Panel>(Size{100, 100}, red.faded(0.5f)).set_position({300, 300});
             bare->add<Panel>(Size{100, 100}, red.faded(0.5f)).set_position({700, 100});
         }},
        {"the panel moved over nothing",
         [&] {
             over_nothing->set_position({340, 320});
         }},
        {"the window's pixels lost, as when it is uncovered",
         [&] {
             SDL_Renderer* const renderer = window.renderer().handle();
             SDL_SetRenderTarget(renderer, nullptr);
             SDL_SetRenderDrawColor(renderer, 0, 200, 0, SDL_ALPHA_OPAQUE);
             SDL_RenderClear(renderer);
             window.show_whole();
         }},
        {"the scene before", [&] { Director::instance().replace_scene(scene); }},
    };
    const auto expect_alike = [&](const std::string& after, int width, int height) {
        Director::instance().run_frame(0);
        EXPECT_TRUE(drawn_alike(window.draw_both_ways(width, height))) << "after " << after;
        // What the change set off may go on in the frame after it, and must stop.
        EXPECT_TRUE(drawn_alike(window.draw_both_ways(width, height))) << "the frame after " << after;
    };
    // The window's own surface keeps its pixels with OpenGL: the picture is kept there, at the window's size
    // only, and elsewhere in a texture.
    const bool in_window = GetParam() == "opengl";
    expect_alike("the first frame", 960, 640);
    EXPECT_EQ(window.renderer().drew_into_window(), in_window);
    for (const auto& [name, change] : changes) {
        change();
        expect_alike(name, 960, 640);
    }
    expect_alike("a resize", 1101, 734);
    EXPECT_FALSE(window.renderer().drew_into_window());
    expect_alike("a denser window", 1920, 1280);
    // The file's picture takes its denser pixels over the frames, as in the window.
    constexpr int most_frames = 100;
    for (int frame = 0; PictureCache::instance().replacing() && frame < most_frames; ++frame)
        expect_alike("the pixels at that density", 1920, 1280);
    EXPECT_EQ(from_file.picture().texture->bitmap.width, 16);
    sprite.set_position({200, 200});
    expect_alike("a move in the denser window", 1920, 1280);
    expect_alike("the window's own size again", 960, 640);
    EXPECT_EQ(window.renderer().drew_into_window(), in_window);
    sprite.set_position({150, 120});
    expect_alike("a move in the window", 960, 640);
}

}  // namespace
}  // namespace engine
