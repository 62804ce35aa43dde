/*
 * Drives the hero list in its different uses: looking through the roster, hiring a hero out,
 * summoning and ranking up with souls, and picking a hero for another screen. A test either opens
 * the list from the hub's button or builds it in a given mode, then finds cards by hero id through
 * the shared fixture. Since cards are spread over pages that can be emptied and filled again,
 * several tests act on a hero whose card has gone or been rebuilt. Refusals are arranged before
 * the tap that they are to answer.
 */
#include "Classes/ui/hero/ChessList.h"

#include "Sandbox/rules/Role.h"
#include "tests/Classes/ui/hero/HeroScreenTest.h"
#include "tools/driver/Screens.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = ChessList::Mode;

constexpr int unowned_hero = 1010;
constexpr int common_hero = 1001;

class ChessListTest : public HeroScreenTest {
protected:
    void open_roster() { tap("MainUI/Button_chess"); }

    // Passes its arguments on to the list, so one helper serves the tabs and the pick modes. The
    // reference is good only while the list is open, and some taps close it.
    template <class... Args>
    ChessList& open_list(Args... args) {
        ChessList& list = *open_screen<ChessList>(driver::hub(*this), {}, args...);
        frame();
        return list;
    }

    void turn_page(int direction = 1) {
        // Direction 1 drags from x = 780 to 180 and brings the next page, -1 goes the opposite
        // way. The wait lets the page settle before anything looks for a card.
        const float pull = 300 * static_cast<float>(direction);
        drag({480 + pull, 400}, {480 - pull, 400});
        wait(1);
    }
};

TEST_F(ChessListTest, ListsTheLeaderFirstAndOpensAHerosDetail) {
    open_roster();
    shot("hero_list");
    const int heroes = static_cast<int>(player.chesses.size());
    EXPECT_EQ(text("ChessList/LabelBMFont_chess_number"), concat(heroes));
    // Four cards fit on a page and a started page counts: 9 heroes make (9 + 3) / 4 = 3 pages.
    EXPECT_EQ(text("ChessList/LabelBMFont_page_number"), concat("1/", (heroes + 3) / 4));
    EXPECT_EQ(text("ChessList/LabelBMFont_chess_name"), player.name);

    const std::string second = text("ChessList/img_chessl_list[1]/LabelBMFont_chess_name");
    tap("ChessList/img_chessl_list[1]/Button_scale");
    EXPECT_EQ(text("ChessInfo/chess_name_label"), second);
    tap("ChessInfo/Button_pre");
    tap("ChessList/Button_close");
    EXPECT_FALSE(shows("ChessList"));
}

TEST_F(ChessListTest, HiresOutAnotherHeroAfterTheFirstOnesCardIsGone) {
    open_roster();
    const int first = player.main_chess_id;
    tap_card("Button_recuit", common_hero);
    tap_card("Button_recuit", first);
    // The hero who is out has no hire button, so a hidden button marks the current choice.
    EXPECT_FALSE(card_button("Button_recuit", first).is_visible());

    // On the same page, the button comes back without a redraw.
    Widget& neighbour = pages().page(0)->children()[1]->get<Widget>("Button_recuit");
    tap_at(neighbour.world_box().center());
    EXPECT_TRUE(pages().page(0)->children()[0]->get("Button_recuit").is_visible());
    EXPECT_FALSE(neighbour.is_visible());

    for (int turn = 0; turn < 3; ++turn) turn_page();
    // Three pages on, the first page has dropped its cards. The next hire therefore has no card on
    // which to bring the former hero's button back.
    ASSERT_THAT(pages().page(0)->children(), IsEmpty());
    Widget& far = pages().page(3)->get<Widget>("Button_recuit");
    // The id is copied now because the card does not outlive the new login.
    const int hired = far.tag();
    tap_at(far.world_box().center());
    log_on_again();
    // After a fresh login this value comes from the server, which shows that the request arrived
    // and was not merely assumed.
    EXPECT_EQ(player.hire_chess_id, hired);
    open_roster();
    EXPECT_EQ(text("ChessList/LabelBMFont_soldier_name"), player.get_chess(hired)->name());
}

// Hiring out has no answer: a refusal alone tells that the hero stayed home.
TEST_F(ChessListTest, ARefusedHireKeepsTheHeroWhoWasOut) {
    open_roster();
    const int out = player.hire_chess_id;
    // Must come before the tap, as it applies to the next such request.
    refuse_next(GameCommand::set_chess_to_hire);
    tap_card("Button_recuit", common_hero);
    frame();
    EXPECT_EQ(player.hire_chess_id, out);
    // The refusal has to undo both the stored choice and the button hidden by the tap.
    EXPECT_TRUE(card_button("Button_recuit", common_hero).is_visible());
    EXPECT_EQ(text("ChessList/LabelBMFont_soldier_name"), player.get_chess(out)->name());
    expect_state_equals_server();
}

TEST_F(ChessListTest, SummonsAlsoInAListReopenedFromTraining) {
    edit_role([](sandbox::Role& role) { role.award({item_id::soul_of(unowned_hero), 50}); });
    ASSERT_FALSE(player.get_chess(unowned_hero));
    open_roster();
    tap("ChessList/button_xiulian");
    tap("ChessTrainLayer/button_sprite");
    card_button("Button_recuit", unowned_hero);
    shot("hero_souls");
    tap_card("Button_recuit", unowned_hero);
    until("ChessList/JNSJ");
    wait(0.95f);
    shot("hero_summoning");
    wait(1);
    ASSERT_TRUE(player.get_chess(unowned_hero));
    // Exactly one, although a list was open before the training screen and another was opened from
    // it: a second listener would show the panel twice.
    EXPECT_EQ(count("RecruitChessInfoUI"), 1);
    EXPECT_EQ(text("RecruitChessInfoUI/LabelBMFont_chess_name"), player.get_chess(unowned_hero)->name());
    tap("RecruitChessInfoUI/button_ok");
    // The summoned hero's card now offers the rank-up instead, and shows the souls left after the
    // price was paid.
    const Node& card = *card_button("Button_up", unowned_hero).parent();
    EXPECT_EQ(card.get<Text>("LabelBMFont_soul_number").text(), concat(player.chess_souls[unowned_hero]));
    EXPECT_EQ(text("ChessList/LabelBMFont_chess_number"), concat(player.chesses.size()));
    expect_state_equals_server();
}

TEST_F(ChessListTest, RanksUpToTheHighestQualityAndNoFurther) {
    const int leader = player.main_chess_id;
    edit_role([&](sandbox::Role& role) { role.award({item_id::soul_of(leader), 500}); });
    // The test needs a start exactly one rank below the top, since the single rank-up must reach
    // the highest quality.
    ASSERT_EQ(player.main_chess()->quality, quality::purple);
    open_roster();
    tap("ChessList/button_sprite");
    tap("ChessList/Button_up");
    wait(1.1f);
    // The panel waits for the animation: still absent after 1.1 seconds, present by 1.7.
    EXPECT_FALSE(shows("ChessUpInfoLayer"));
    wait(0.6f);
    shot("hero_rank_up");
    EXPECT_EQ(text("ChessUpInfoLayer/chess_quality_LabelAtlas_pre"), "3");
    EXPECT_EQ(text("ChessUpInfoLayer/chess_quality_LabelAtlas_now"), "4");
    EXPECT_EQ(text("ChessUpInfoLayer/LabelBMFont_attr_sd"),
              concat(player.main_chess()->attr[attribute::defense]));

    tap("ChessUpInfoLayer/button_continue");
    EXPECT_FALSE(shows("ChessUpInfoLayer"));
    EXPECT_EQ(text("ChessInfo/chess_quality_LabelAtlas"), "4");
    tap("ChessInfo/Button_close");

    const Widget& button = card_button("Button_up", leader);
    // At the highest quality the button stays visible but dead and the price disappears, while the
    // soul count goes on being shown.
    EXPECT_FALSE(button.is_touchable());
    EXPECT_EQ(button.parent()->get<Text>("LabelBMFont_soul_number").text(),
              concat(player.chess_souls[leader]));
    EXPECT_FALSE(button.parent()->get("LabelBMFont_up_number").is_visible());
    EXPECT_EQ(button.parent()->get<DigitLabel>("LabelAtlas_quality").text(), "4");
    expect_state_equals_server();
}

TEST_F(ChessListTest, CelebratesNothingAfterARefusal) {
    ChessList& list = open_list(ChessList::souls_tab);
    refuse_next(GameCommand::chess_rank_up);
    tap("ChessList/Button_up");
    wait(0.5f);
    // Makes sure that the request really went out. Without this, a tap that did nothing would pass
    // as well.
    ASSERT_THAT(take_requests(), Contains(GameCommand::chess_rank_up));
    // A redraw after the refusal must not be mistaken for the rank-up's success.
    list.refresh();
    wait(2);
    EXPECT_FALSE(shows("ChessUpInfoLayer"));
}

TEST_F(ChessListTest, PickModesOfferOnlyEligibleHeroesAndReportTheChoice) {
    std::vector<int> picked;
    const ChessList::Picked record = [&picked](int chess_id) { picked.push_back(chess_id); };

    open_list(Mode::formation_pick, record);
    EXPECT_FALSE(shows("ChessList/button_sprite") || shows("ChessList/button_xiulian"));
    // The leader's card is listed but cannot be exchanged in the formation.
    EXPECT_FALSE(card_button("Button_change", player.main_chess_id).is_visible());
    pages().jump_to_page(2);
    shot("hero_formation_pick");
    tap_card("Button_change", common_hero);
    EXPECT_FALSE(shows("ChessList"));

    // The extra argument names the heroes to leave out, so the count is one lower and looking for
    // that hero's card throws. The leader may be picked here, unlike above.
    open_list(Mode::training_pick, record, std::vector{common_hero});
    EXPECT_EQ(text("ChessList/LabelBMFont_chess_number"), concat(player.chesses.size() - 1));
    EXPECT_ANY_THROW(card_button("Button_use", common_hero));
    tap_card("Button_use", player.main_chess_id);
    EXPECT_THAT(picked, ElementsAre(common_hero, player.main_chess_id));
}

TEST_F(ChessListTest, SpendsScrollsUntilNoneIsLeftAlsoAcrossAReconnect) {
    // Pays all scrolls but one: of 12 held, 11 go. The role must hold at least one for this.
    edit_role([](sandbox::Role& role) { role.pay({item_id::xp_book, role.count_of(item_id::xp_book) - 1}); });
    open_list(Mode::experience_item);
    drop_link();
    reconnect();
    // Pairs compare by level first and experience second, so going from level 5 with 90 to level 6
    // with 10 still counts as progress.
    const auto progress = [this] {
        return std::pair{player.get_chess(common_hero)->level, player.get_chess(common_hero)->xp};
    };
    const auto before = progress();
    tap_card("Button_use", common_hero);
    wait(0.5f);
    EXPECT_GT(progress(), before);
    // The last scroll is spent, so no card may offer another use.
    EXPECT_FALSE(shows("ChessList/Button_use"));
    expect_state_equals_server();
}

TEST_F(ChessListTest, ALoneHeroWithoutSoulsLeavesEmptyPlaces) {
    // Only the client's model is thinned out. It no longer matches the server, so this test does
    // not compare the two.
    std::erase_if(player.chesses, [this](const auto& entry) { return entry.first != player.main_chess_id; });
    for (auto& [chess_id, souls] : player.chess_souls) souls = 0;
    open_roster();
    shot("hero_list_alone");
    // One hero fills one of the page's four places. With no souls on the other tab all four are
    // empty, yet the page number still reads 1/1 and not 1/0.
    EXPECT_EQ(count("ChessList/img_zanwu"), 3);
    tap("ChessList/button_sprite");
    EXPECT_EQ(count("ChessList/img_zanwu"), 4);
    EXPECT_EQ(text("ChessList/LabelBMFont_page_number"), "1/1");
}

}  // namespace
