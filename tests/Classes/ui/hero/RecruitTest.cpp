// Recruiting, and the collection books beside it.
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hero/RecruitCards.h"
#include "Classes/ui/hub/MainUI.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/TableView.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RecruitTest : public HubTest {
protected:
    // Drops the requests that opening the screen makes, so a test sees just its own.
    void open_recruiting() {
        tap("MainUI/ScrollView_pve/button_shop");
        until("Button_silver_recruit");
        take_requests();
    }

    void set_gold(int gold) {
        edit_role([gold](sandbox::Role& role) { role.info.set_gold(gold); });
    }

    // Sends the client news of souls without touching the server's role. Together with an ignored
    // recruit request it decides exactly what a draw brings.
    void push_souls(int chess_id, int count) {
        client_game::ChessAddInform news;
        news.mutable_s()->set_chessid(chess_id);
        news.mutable_s()->set_soulnum(count);
        push(GameCommand::chess_add, news);
    }

    Player& player = *Player::instance();
};

TEST_F(RecruitTest, AFreeRecruitBringsAHeroAndThenCostsGold) {
    // Without gold the first recruit can succeed only because it is free, and the second has to
    // fail.
    set_gold(0);
    open_recruiting();
    shot("recruit");
    EXPECT_TRUE(shows("Button_silver_recruit/free"));
    const auto heroes_before = player.chesses.size();

    tap("Button_silver_recruit");
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::recruit_chess, GameCommand::recruit_chess_cd));
    wait(0.7f);
    shot("recruit_gathering");
    tap_at(center_of("Button_copper_recruit"));
    EXPECT_FALSE(shows("Panel_notice")) << "the darkness lets no touch through";
    wait(0.4f);
    shot("recruit_lighting");
    until("RecruitChessInfoUI");
    wait(1);
    shot("recruit_hero");
    EXPECT_EQ(player.chesses.size(), heroes_before + 1);
    // Kept to recognise the same hero in the detail view that opens after the card.
    const std::string name = text("RecruitChessInfoUI/LabelBMFont_chess_name");

    tap("button_continue");
    EXPECT_FALSE(shows("RecruitChessInfoUI") || shows("ZJ1"));
    EXPECT_THAT(texts("RecruitChessUI/ChessInfo"), Contains(name));
    tap("ChessInfo/Button_close");

    tap("Button_silver_recruit");
    EXPECT_TRUE(shows("Panel_notice"));
    // The client refuses by itself, without asking the server.
    EXPECT_THAT(take_requests(), IsEmpty());
    expect_state_equals_server();
}

TEST_F(RecruitTest, TheFreeMarkFollowsTheCooldownBothWays) {
    open_recruiting();
    client_game::RecruitChessCd cooldowns;
    // The gold cooldown drives the silver button. One that is already over, here -5 seconds, reads
    // as 00:00:00 and is free.
    cooldowns.set_gold(2);
    cooldowns.set_copper(-5);
    push(GameCommand::recruit_chess_cd, cooldowns);
    EXPECT_EQ(text("LabelBMFont_silver_time"), "00:00:02");
    EXPECT_FALSE(shows("Button_silver_recruit/free"));
    EXPECT_EQ(text("Button_silver_recruit/Label_price"), "300");
    EXPECT_EQ(text("LabelBMFont_Copper_time"), "00:00:00");
    EXPECT_TRUE(shows("Button_copper_recruit/free"));

    // Just past the 2 seconds, with no further message: the client counts down itself, and the
    // free mark takes the place of the price.
    wait(2.1f);
    EXPECT_TRUE(shows("Button_silver_recruit/free"));
    EXPECT_FALSE(shows("Button_silver_recruit/img"));
}

TEST_F(RecruitTest, TheTenDrawTakesItsExactPriceAndRevealsOneByOne) {
    // One less than the price of 2800, so the notice comes up and nothing is sent.
    set_gold(2799);
    open_recruiting();
    tap("Button_gold_recruit");
    EXPECT_FALSE(shows("RecruitrTenGetInfoUI") || shows("Button_gold_recruit"));
    EXPECT_THAT(take_requests(), IsEmpty());
    shot("recruit_notice");
    tap("Panel_notice/Button_recharge");

    set_gold(2800);
    tap("Button_gold_recruit");
    // A moment in the middle of the reveal: the sixth card is there, the seventh is not, and the
    // button to leave waits for the last one.
    wait(2.65f);
    shot("recruit_ten_revealing");
    EXPECT_TRUE(shows("RecruitrTenGetInfoUI/chess6"));
    EXPECT_FALSE(shows("RecruitrTenGetInfoUI/chess7") || shows("RecruitrTenGetInfoUI/button_ok") ||
                 shows("ZJ"));
    wait(2.5f);
    tap("RecruitrTenGetInfoUI/button_ok");
    EXPECT_EQ(text("RecruitChessUI/LabelBMFont_gold"), "0");
    expect_state_equals_server();
}

// The number shown depends on the hero's present quality: 3 for a blue hero and 4 for an orange
// one.
TEST_F(RecruitTest, SoulsShowTheQualityThatTheyLeadTo) {
    open_recruiting();
    Chess& leader = *player.main_chess();
    for (const auto& [now, shown] : {std::pair{quality::blue, "3"}, {quality::orange, "4"}}) {
        leader.quality = now;
        // The server's own draw must not mix with the ten pushed results.
        ignore_next(GameCommand::recruit_chess);
        tap("Button_gold_recruit");
        // Nine results do not start the reveal, as the screen waits for all ten. The tenth push
        // starts it.
        for (int i = 0; i < 9; ++i) push_souls(leader.id(), 7);
        EXPECT_FALSE(shows("RecruitrTenGetInfoUI/chess1"));
        push_souls(leader.id(), 7);
        until("RecruitrTenGetInfoUI/button_ok");
        EXPECT_EQ(text("chess1/chess_quality_LabelAtlas"), shown);

        tap("RecruitrTenGetInfoUI/chess1");
        wait(1);
        shot("recruit_souls");
        EXPECT_EQ(text("RecruitSoulInfoUI/LabelBMFont"), "7");
        tap("RecruitSoulInfoUI/button_ok");
        tap("RecruitrTenGetInfoUI/button_ok");
    }
}

// A refusal is an answer and an ignored request is none, so the two take different ways back to
// the same screen. The ignored draw must also leave no trace in the role.
TEST_F(RecruitTest, ARefusalOrAReconnectRestoresTheScreen) {
    open_recruiting();
    for (const char* button : {"Button_silver_recruit", "Button_gold_recruit"}) {
        refuse_next(GameCommand::recruit_chess);
        tap(button);
        EXPECT_TRUE(shows(button) && !shows("RecruitrTenGetInfoUI")) << button;

        ignore_next(GameCommand::recruit_chess);
        tap(button);
        drop_link();
        reconnect();
        EXPECT_TRUE(shows(button) && !shows("RecruitrTenGetInfoUI")) << button;
    }
    expect_state_equals_server();
}

// The recruit itself is answered and just its cooldown is lost. Unless the client asks again, the
// button would go on offering a free recruit.
TEST_F(RecruitTest, ACooldownLostWithTheLinkIsAskedForAgain) {
    open_recruiting();
    ignore_next(GameCommand::recruit_chess_cd);
    tap("Button_silver_recruit");
    until("RecruitChessInfoUI");
    drop_link();
    reconnect();
    wait(1.1f);
    EXPECT_FALSE(shows("Button_silver_recruit/free"));
}

TEST_F(RecruitTest, OffersTheSingleRecruitsAlsoInAHubThatOpensWithIt) {
    Director::instance().replace_scene(MainUI::scene_recruit());
    until("RecruitChessUI/Button_silver_recruit");
}

// A resize across the line of one pixel a point as a card's hero arrives replaces its pictures in place: the
// arrival ends as one watched at the new size throughout.
TEST_F(RecruitTest, AResizeAsAHeroArrivesEndsWithThePictureOfAnArrivalAtTheNewSize) {
    constexpr int hero = 1014;
    // Each time as in a game started at the first size, whose pictures are loaded at its density.
    const auto arrival_at = [&](Size before, Size after) {
        pixels(before);
        // Pictures kept from an earlier run could have the other density, so they are dropped
        // after the window has its first size and before the card loads its own.
        engine::PictureCache::instance().clear();
        show(scene_with<RecruitChessInfoUI>({}, hero, true));
        wait(0.2f);
        pixels(after);
        // Both runs of a comparison last 0.2 + 0.6 seconds, so they are compared at the same point
        // of the arrival.
        wait(0.6f);
        return pixels(after).pixels;
    };
    constexpr Size large{1920, 1280};
    // With equal sizes the second call changes nothing, which gives the expected picture. The two
    // lines cover growing and shrinking.
    EXPECT_EQ(arrival_at(design_size, large), arrival_at(large, large));
    EXPECT_EQ(arrival_at(large, design_size), arrival_at(design_size, design_size));
}

TEST_F(RecruitTest, TheHeroBookListsByHighestQualityAndGreysTheUnowned) {
    open_recruiting();
    tap("Button_chess_book");
    EXPECT_FALSE(shows("RecruitChessUI"));
    shot("hero_book");

    auto& table = node<engine::TableView>("ChessBookLayer/TableView");
    std::vector<std::pair<int, int>> order;  // (minus the highest quality, id)
    for (int row = 0; row * 166 < table.inner_size().height; ++row) {
        // Scrolls the row into view before its cell is read. With a view of 500 and a content of
        // 830 the offsets are -330, -164 and then 0, where the cap keeps the table from scrolling
        // past its end.
        table.set_offset({0, std::min(0.f, table.size().height - table.inner_size().height + row * 166)});
        for (const auto& slot : table.cell(row)->get("slots").children()) {
            if (!slot->is_visible()) continue;
            // The negated quality makes an ascending order mean highest quality first, with equal
            // qualities sorted by id.
            order.emplace_back(-MetaData::instance()->get_chess(slot->tag())->qualityLimit, slot->tag());
            // The icon is white exactly when the player owns the hero.
            EXPECT_EQ(slot->get("img_icon").color() == engine::colors::white,
                      player.chesses.contains(slot->tag()));
        }
    }
    EXPECT_TRUE(std::ranges::is_sorted(order));
    // The book leaves out the leader's own entries.
    EXPECT_EQ(order.size(), MetaData::instance()->_all_chess.size() - MetaChess::main_chess_id.size());

    // A row has five slots. If the last one were full, the tap below would hit a hero and prove
    // nothing. The loop has left the table at its end, where that row is visible.
    ASSERT_NE(order.size() % 5, 0);
    tap_at({864, 80});
    EXPECT_FALSE(shows("RecruitChessInfoUI")) << "the last row's empty end";
    // Returns the table to its top, so the next tap hits the first hero of the order.
    table.reload();
    tap_at({96, 460});
    wait(1);
    shot("hero_book_card");
    EXPECT_EQ(text("chess_quality_LabelAtlas"), std::to_string(-order.front().first));
    EXPECT_FALSE(shows("button_continue"));
    tap("RecruitChessInfoUI/button_close");
    EXPECT_THAT(take_requests(), IsEmpty());
}

TEST_F(RecruitTest, TheEquipmentBookOpensCardsAndLeadsBackToRecruiting) {
    open_recruiting();
    tap("Button_equip_book");
    shot("equipment_book");
    EXPECT_EQ(count("EquipBookLayer/chess1"), 12) << "four slots in three qualities";

    tap_at({96, 460});
    // The first card of the book must be this item.
    const MetaItem& best_weapon = *MetaData::instance()->get_item(10005);
    EXPECT_EQ(text("LabelBMFont_equip_name"), best_weapon.name);
    EXPECT_EQ(text("Label_equip_attr"), std::to_string(best_weapon.vs[equipment_vs::base_value]));
    EXPECT_EQ(picture("img_attr"), "gongji.png");
    shot("equipment_book_card");
    tap("EquipInfoLayer/button_ok");

    tap("EquipBookLayer/Button_chess");
    EXPECT_TRUE(shows("RecruitChessUI/Button_silver_recruit") && !shows("EquipBookLayer"));
}

}  // namespace
