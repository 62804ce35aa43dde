/*
 * Checks the VIP screen: the header with the amount missing to the next level, the gift button on
 * each level's page, and the way from the recharge panels to the screen and back. The header test
 * writes to the client's Player directly, while the claims go to the sandbox. A claim marks its
 * gift as taken at once, and a refusal undoes the mark.
 */
#include "tests/Classes/ui/shop/ShopTest.h"

namespace {

using testing::ElementsAre;

class VIPInfoLayerTest : public ShopTest {
protected:
    // Levels count from 1 and pages from 0.
    Button& claim_button(int level) {
        return node<PageView>("PageView_des").page(level - 1)->get<Button>("Button_get_gift");
    }
    bool is_marked_taken(int level) { return claim_button(level).get("img_get").is_visible(); }
};

TEST_F(VIPInfoLayerTest, TheHeaderTellsWhatIsStillToCharge) {
    const struct {
        int level, charged;
        const char* lacking;
    } cases[] = {{0, 60, "40"}, {3, 1200, "800"}, {9, 250'000, "0"}, {10, 250'000, nullptr}};
    for (const auto& [level, charged, lacking] : cases) {
        player.vip_lv = level;
        player.sum_charge = charged;
        visit("VIPInfoLayer");
        EXPECT_EQ(picture("imgv_vip_now"), concat("vip", level, ".png"));
        EXPECT_EQ(shows("img_vip_next"), lacking != nullptr);
        EXPECT_EQ(shows("VIPInfoLayer/Label_gold"), lacking != nullptr);
        if (!lacking) continue;
        EXPECT_EQ(picture("img_vip_next"), concat("vip", level + 1, ".png"));
        EXPECT_EQ(text("VIPInfoLayer/Label_gold"), lacking);
    }
}

// The veteran is VIP 5, and has taken the first two gifts.
TEST_F(VIPInfoLayerTest, AGiftIsClaimedOnceAndOnlyWithinReach) {
    visit("TeamLayer");
    tap("TeamLayer/Button_vip");
    for (int level = 1; level <= max_vip_level; ++level) {
        EXPECT_EQ(claim_button(level).is_touchable(), level >= 3 && level <= 5) << level;
        EXPECT_EQ(is_marked_taken(level), level <= 2) << level;
    }
    // Two pages on from the first is level 3, the lowest gift still open.
    for (int turn = 0; turn < 2; ++turn) {
        tap("VIPInfoLayer/Button_next");
        wait(1);
    }
    shot("vip_gift_waiting");
    tap("img_gift[2]");
    tap("VIPInfoLayer/RandomBagItemsLayer/Button_close");

    const Vec2 claim = claim_button(3).world_box().center();
    tap_at(claim);
    // The second tap falls on the same spot and must send nothing, hence the single request below.
    tap_at(claim);
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::get_vip_gift));
    EXPECT_EQ(last_request<client_game::GetVipLvGift>(GameCommand::get_vip_gift).lv(), 3);
    EXPECT_TRUE(is_marked_taken(3));
    expect_state_equals_server();

    // Four entries cover levels 1 to 4. Level 5 now has none and must read as taken, not as open.
    player.viplv_gift_taken.resize(4);
    visit("VIPInfoLayer");
    EXPECT_TRUE(is_marked_taken(3));
    EXPECT_FALSE(is_marked_taken(4));
    EXPECT_TRUE(is_marked_taken(5));
}

// The claim has no answer: a refusal alone tells that the gift was not given.
TEST_F(VIPInfoLayerTest, ARefusedGiftCanBeClaimedAgain) {
    visit("VIPInfoLayer");
    for (int turn = 0; turn < 2; ++turn) {
        tap("VIPInfoLayer/Button_next");
        wait(1);
    }
    refuse_next(GameCommand::get_vip_gift);
    tap_at(claim_button(3).world_box().center());
    frame();
    EXPECT_FALSE(is_marked_taken(3));
    EXPECT_TRUE(claim_button(3).is_touchable());
    expect_state_equals_server();
}

TEST_F(VIPInfoLayerTest, TheRechargePanelsLeadToItAndCloseOneByOne) {
    visit("RechargeFirstLayer");
    take_requests();
    EXPECT_EQ(picture("img_item1"), "1018.png");
    tap("RechargeFirstLayer/Button_recharge");
    tap("RechargeLayer/Button_vip_des");
    // Closes from the top down, and each step must remove its own panel.
    for (const std::string panel : {"VIPInfoLayer", "RechargeLayer", "RechargeFirstLayer"}) {
        tap(panel + "/Button_close");
        EXPECT_FALSE(shows(panel));
    }
    EXPECT_TRUE(shows("ShopUI"));
    EXPECT_THAT(take_requests(), ElementsAre());
}

}  // namespace
