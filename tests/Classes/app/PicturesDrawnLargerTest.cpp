// At one pixel a point, a picture drawn larger than its size is shown by a part held at two, so that it looks
// as it does where every picture holds two pixels a point.
#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Engine/backend/Memory.h"
#include "Engine/backend/Viewport.h"
#include "Engine/io/Files.h"
#include "Engine/scene/PictureCache.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Battles.h"
#include "tools/driver/Screens.h"

namespace {

using engine::Bitmap, engine::PictureCache;

// What a frame draws from the sharper parts, and what it still draws larger than its pixels.
struct Drawn {
    int parts = 0;
    std::vector<std::string> larger;
};

Drawn drawn() {
    engine::DrawList list;
    list.begin(engine::Viewport(engine::design_size).box);
    engine::Director::instance().draw(list);
    Drawn drawn;
    for (const engine::DrawList::Batch& batch : list.batches())
        drawn.parts += batch.texture && PictureCache::instance().is_sharper_part(batch.texture);
    for (const engine::Picture& picture : list.magnified())
        drawn.larger.emplace_back(PictureCache::instance().file_of(picture.texture));
    return drawn;
}

using PicturesDrawnLarger = GameTest;

// Drawn from a part, the frame is what it was when every picture held two pixels a point, pixel for pixel,
// and so it is again after a change of density there and back. A picture drawn at its size or smaller needs
// no part.
TEST_F(PicturesDrawnLarger, AreDrawnFromPartsAsSharpAsPicturesAtTwoPixelsAPoint) {
    PictureCache& cache = PictureCache::instance();
    cache.load_sheet("ui/fight.plist");
    const struct {
        const char* what;
        std::function<engine::Picture()> picture;
        float scale;
        int parts;
    } cases[] = {
        {"a file at its size", [&] { return cache.get("ui/chess/1903.png"); }, 1, 0},
        {"a frame a little smaller", [&] { return cache.get("Button_speed2.png"); }, 0.9f, 0},
        {"a file", [&] { return cache.get("ui/chess/1901.png"); }, 1.4f, 1},
        {"a sheet's frame", [&] { return cache.get("Button_speed1.png"); }, 2, 1},
        {"a greyed file", [&] { return cache.greyed("ui/chess/1016.png"); }, 1.5f, 1},
    };
    for (const auto& with : cases) {
        SCOPED_TRACE(with.what);
        show<engine::Layer>()
            .add<engine::Image>(with.picture())
            .set_scale(with.scale)
            .set_position(engine::screen_center);
        const engine::Bitmap sharpened = pixels();
        EXPECT_EQ(drawn().parts, with.parts);
        EXPECT_THAT(drawn().larger, testing::IsEmpty());
        if (with.parts == 0) continue;

        // The window stays at one pixel a point while the pictures hold two, as all of them did before.
        cache.set_density(engine::high_density);
        const engine::Bitmap dense = pixels();
        cache.set_density(engine::low_density);
        EXPECT_EQ(sharpened.pixels, dense.pixels);
        EXPECT_EQ(pixels().pixels, dense.pixels) << "after a change of density there and back";
        EXPECT_EQ(drawn().parts, with.parts);
    }
}

// Where a screen, a battle or its result draws a picture larger than its pixels, it is drawn from a part from
// the first frame on, and a battle's frames read no file for it.
class ScreensDrawnLarger : public HubTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScreensDrawnLarger, DrawThemFromParts) {
    pixels();
    driver::open_sample(*this, GetParam());
    const Drawn sharpened = drawn();
    EXPECT_GT(sharpened.parts, 0);
    EXPECT_THAT(sharpened.larger, testing::IsEmpty());
    // Last, as a picture at two pixels a point turns the pictures dense.
    shot(GetParam() + ".larger");
}

// The hero card, in the hero list and when recruited, and the hero and equipment books.
INSTANTIATE_TEST_SUITE_P(, ScreensDrawnLarger,
                         testing::Values("ChessInfo", "RecruitChessInfoUI", "ChessBookLayer",
                                         "EquipBookLayer"),
                         [](const auto& screen) { return screen.param; });

// Won or lost.
class BattleDrawnLarger : public HubTest, public testing::WithParamInterface<bool> {};

// Its field is drawn larger as a whole, and what it shows is made sharper as it loads.
TEST_P(BattleDrawnLarger, AndItsResultDrawThemFromPartsAndReadNoFile) {
    pixels();
    const auto scene = engine::make<engine::Scene>();
    const bool won = GetParam();
    driver::add_battle(*scene, driver::busy_battles(Player::instance()->id).front(),
                       {.background = 1, .won = won, .spoils = {.xp = 120, .money = 300, .star = 3}});
    engine::Director::instance().replace_scene(scene);
    const std::size_t reads = engine::Files::instance().read_count();
    for (int shown = 0; shown < 60; ++shown) {
        wait(0.1f);
        const Drawn sharpened = drawn();
        EXPECT_GT(sharpened.parts, 0);
        ASSERT_THAT(sharpened.larger, testing::IsEmpty()) << shown;
    }
    until("the battle's result", [&] { return shows(won ? "WinInfo" : "LoseInfo"); });
    for (int shown = 0; shown < 20; ++shown) {
        wait(0.1f);
        ASSERT_THAT(drawn().larger, testing::IsEmpty()) << shown;
    }
    EXPECT_EQ(engine::Files::instance().read_count(), reads);
    // Last, as a picture at two pixels a point reads the files again.
    shot(won ? "victory.larger" : "defeat.larger");
}

INSTANTIATE_TEST_SUITE_P(, BattleDrawnLarger, testing::Bool(),
                         [](const auto& won) { return won.param ? "Won" : "Lost"; });

using BattleEnd = HubTest;

// The parts that a battle holds sharper, about a hundred megabytes of textures in blocks too small to be
// mapped apart, lie free beneath what the hub has made by the time they go. The heap hands their pages back,
// or it would keep them resident at the hub until the next battle; not before the frame after the battle has
// gone, since until then its scene and its last frame hold them.
TEST_F(BattleEnd, LetsGoOfItsPartsAndThenHandsTheirMemoryBack) {
    pixels();
    const auto scene = engine::make<engine::Scene>();
    FightUI& battle = driver::add_battle(*scene, driver::busy_battles(Player::instance()->id).front(),
                                         {.background = 1, .won = true});
    engine::Director::instance().replace_scene(scene);
    wait(1);
    // Of the figures' bodies.
    std::vector<std::weak_ptr<engine::Texture>> parts;
    for (const auto& [id, unit] : battle.ground().units()) {
        const auto part = PictureCache::instance().sharper(unit->get<engine::Image>("body").picture());
        ASSERT_TRUE(part) << id;
        parts.emplace_back(part->texture);
    }
    until("the battle's result", [&] { return shows("WinInfo"); });
    const std::size_t releases = engine::release_count();
    battle.exit();
    frame();
    ASSERT_TRUE(shows("MainUI"));
    for (const auto& part : parts) EXPECT_TRUE(part.expired());
    EXPECT_EQ(engine::release_count(), releases) << "while the battle's scene was still there";
    frame();
    EXPECT_EQ(engine::release_count(), releases + 1);
}

}  // namespace
