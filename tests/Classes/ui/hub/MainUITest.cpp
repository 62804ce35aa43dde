/*
 * Drives the hub screen by taps and drags on named nodes and compares what it shows with the
 * player's state, then does the same for the help screen. Server-side changes go in through
 * edit_role or push, while local ones are written straight into the Player singleton and mostly
 * need draw_mainui before they can be seen. MainUI::this_layer is the other shared state: it
 * points at the current hub, and building a new hub moves it. Many checks read a log of sounds or
 * requests that the take_ calls hand over, so the order of taps and takes matters.
 */
#include "Classes/ui/hub/MainUI.h"

#include "Classes/data/BroadcastData.h"
#include "Classes/data/HelpData.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/kit/HelpLayer.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"
#include "tests/support/WholeMessage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shorthands for the node paths the hub tests share. Names without a slash are looked up in the
// whole scene, so the dots and notices spell out the MainUI path.
class Hub : public HubTest {
protected:
    // Drags 800 units to the left, which brings in the buttons at the right end of the town.
    // Plunder, the board and the guild are tapped only after this.
    void scroll_to_far_end() { drag({840, 130}, {40, 130}); }
    bool has_dot(const std::string& button) const { return shows("MainUI/" + button + "/img_notice"); }
    float percent(const std::string& bar) { return node<LoadingBar>(bar).percent(); }

    // The gate notices that can be seen.
    std::vector<std::string> notices() {
        // Looks at the opacity of the texts themselves, not of the panel that holds them, so a
        // test that cares about the panel's own fade has to check img_notice as well.
        std::vector<std::string> seen;
        for (const auto& text : node("MainUI/img_notice").children())
            if (text->opacity() > 0) seen.push_back(text->name());
        return seen;
    }

    void push_quest(int id, int short_of_goal) {
        // The goal comes from the quest's level 1 row, and the push reports progress relative to
        // it. With a goal of 10, short_of_goal 0 sends cv 10, a finished quest, and 1 sends cv 9.
        const int goal = MetaData::instance()->get_quest(id, 1)->value;
        push(GameCommand::quest_change, whole_message<client_game::QuestChangeInform>(concat(
                                            "info { id: ", id, " lv: 1 cv: ", goal - short_of_goal, " }")));
    }

    // The same object the hub draws from, so a test that writes to it changes the screen at the
    // next redraw without the server knowing.
    Player& player = *Player::instance();
};

TEST_F(Hub, ThePanelFollowsTheServersNumbers) {
    wait(9);
    shot("hub");
    EXPECT_EQ(text("LabelBMFont_player_name"), player.name);
    EXPECT_EQ(text("LabelBMFont_player_level"), "48");
    EXPECT_EQ(picture("img_face"), "player2.png");
    EXPECT_EQ(picture("img_vip"), "vip5.png");

    // The change is made to the server's role, and the labels are read without a call to
    // draw_mainui, so the panel has to follow by itself.
    edit_role([](sandbox::Role& role) {
        role.info.set_money(11);
        role.info.set_gold(22);
        role.info.set_honor(33);
        role.info.set_energy(25);
        role.info.set_vigor(7);
    });
    // The node names are crossed: LabelBMFont_gold shows money and LabelBMFont_money shows gold.
    // The values 11 and 22 differ so that a swap is noticed.
    EXPECT_EQ(text("LabelBMFont_gold"), "11");
    EXPECT_EQ(text("LabelBMFont_money"), "22");
    EXPECT_EQ(text("LabelBMFont_honor"), "33");
    // Energy may exceed its maximum. The label keeps the true 25/20, but the bar stops at 100
    // instead of 125. Vigor, shown by the nodes named power, gives 7 * 100 / 20 = 35.
    EXPECT_EQ(text("LabelBMFont_energy"), "25/20");
    EXPECT_EQ(percent("LoadingBar_energy"), 100);
    EXPECT_EQ(text("LabelBMFont_power"), "7/20");
    EXPECT_EQ(percent("LoadingBar_power"), 35);

    scroll_to_far_end();
    shot("hub_far_end");

    // Any other hero that leads has the stand-in portrait.
    const int leader = player.main_chess_id;
    player.main_chess_id = player.chesses.begin()->first;
    ASSERT_LT(player.main_chess_id, 1900);
    // The leader was changed in the client alone and no message announces it, so the panel has to
    // be redrawn by hand.
    MainUI::this_layer->draw_mainui();
    EXPECT_EQ(picture("img_face"), "player0.png");
    EXPECT_EQ(text("LabelBMFont_player_name"), player.main_chess()->name());
    player.main_chess_id = leader;
}

TEST_F(Hub, EachButtonOpensItsScreenUnderItsTag) {
    // One button and what it must open. The tag is part of the expectation, and clicks is false
    // for a button that opens its screen without the click sound.
    struct Door {
        std::string button, screen;
        int tag;
        bool clicks = true;
    };
    const auto expect_doors = [&](std::initializer_list<Door> doors) {
        for (const Door& door : doors) {
            SCOPED_TRACE(door.button);
            tap(door.button);
            // The screen must hang directly under the hub, not under some panel inside it.
            EXPECT_EQ(node(door.screen).parent(), MainUI::this_layer);
            EXPECT_EQ(node(door.screen).tag(), door.tag);
            EXPECT_EQ(std::ranges::count(take_sounds(), "sounds/button_click.ogg"), door.clicks ? 1 : 0);
            // Takes the screen away so that it neither covers the next button nor answers for it:
            // two doors lead to ActivityLayer, and the second must open its own.
            node(door.screen).remove();
        }
    };
    // Names here differ by case or by parent alone. Button_gift opens the sign-in gifts and
    // button_gift the records, while the two button_shop entries need their parent in the path to
    // be told apart.
    expect_doors({
        {"Button_pve", "PveLayer", 3000},
        {"button_equip", "EquipmentUI", 3001},
        {"button_bag", "BagLayer", 3002},
        {"button_tactics", "TacticsArrange", 3003},
        {"ScrollView_pve/button_shop", "RecruitChessUI", 3004},
        {"Button_chess", "ChessList", 3005},
        {"button_casting", "MakeEquipLayer", 3009},
        {"Button_treasure", "FairyUp", 3010},
        {"Button_team_info", "TeamLayer", 3011},
        {"Button_chat", "ChatLayer", 3015},
        {"Button_gift", "GiftSignInLayer", 3016},
        {"button_gift", "RobRecordLayer", 3018},
        {"Button_achievement", "AchieveLayer", 3021},
        {"button_active", "ActivityLayer", 3023},
        {"Button_caishen", "ActivityLayer", 3023},
        {"layer_menu_right/button_shop", "ShopUI", engine::no_tag},
    });
    scroll_to_far_end();
    // The guild button leads to one of two screens, depending on whether the player has a guild
    // when this list is built.
    expect_doors({
        {"button_plunder", "PlunderUI", 3013},
        {"Button_fight/board", "RankLayer", 3014},
        {"Button_guild", player.guild_id.empty() ? "GuildJoinLayer" : "GuildHomeLayer", engine::no_tag,
         false},
    });
}

TEST_F(Hub, EachWayBackFromABattleReopensItsScreen) {
    // The ways are kept as functions, not as finished scenes, because building a hub already moves
    // MainUI::this_layer. Each scene is therefore made in its own turn. The two scene_pve
    // overloads need lambdas to fix their arguments.
    const std::pair<std::function<std::shared_ptr<Scene>()>, std::string> ways[] = {
        {[] { return MainUI::scene_pve(1001); }, "PveLayer"},
        {[] { return MainUI::scene_pve(item_id::casting_material, 2, 1001); }, "PveLayer/LootGoodLayer"},
        {MainUI::scene_recruit, "RecruitChessUI"},
        {MainUI::scene_strenthen, "EquipmentUI"},
        {MainUI::scene_rank_pve, "ActivityEmpowerLayer"},
        {MainUI::scene_world_boss, "ActivityWorldBossLayer"},
        {MainUI::scene_rob, "PlunderUI"},
        {MainUI::scene_rank, "RankLayer"},
        {MainUI::scene_rob_record, "RobRecordLayer"},
        {MainUI::scene_rank_record, "RankPvpRecordLayer"},
    };
    for (const auto& [way_back, screen] : ways) {
        // An empty layer in between removes the previous hub, so a screen found afterwards can
        // come from this way back alone.
        show<Layer>();
        show(way_back());
        EXPECT_TRUE(shows("MainUI/" + screen)) << screen;
    }
}

TEST_F(Hub, OnlyTheLiveHubIsPublished) {
    const auto next = MainUI::scene();
    // The new hub is published as soon as it is built, before it is shown. Showing it then removes
    // the old hub, whose departure must leave the pointer alone.
    MainUI* const next_hub = MainUI::this_layer;
    show(next);
    EXPECT_EQ(MainUI::this_layer, next_hub) << "the hub that left must not take the new one with it";
    EXPECT_THAT(take_sounds(), ElementsAre(MainUI::SOUND_BG));

    show(make<Scene>());
    EXPECT_EQ(MainUI::this_layer, nullptr);
    // The returned scene is a temporary that dies at the end of this statement, and the hub inside
    // it must withdraw its pointer even though it was never on screen.
    MainUI::scene();  // and never shown
    frame();
    EXPECT_EQ(MainUI::this_layer, nullptr);
}

TEST_F(Hub, AShutGateShowsItsOwnNoticeAndNothingElse) {
    // Moves the easy stars to the normal difficulty and leaves easy empty. The gates must then be
    // shut although the player has stars, because easy progress is what opens them.
    player.pve_stars[difficulty::normal] = std::exchange(player.pve_stars[difficulty::easy], {});
    // Compared again after all the shut buttons have been tapped, to show that none of them left a
    // screen behind in the hub.
    const std::size_t children = MainUI::this_layer->children().size();
    const auto expect_notice = [&](const std::string& button, const std::string& notice) {
        tap(button);
        EXPECT_THAT(notices(), ElementsAre("LabelBMFont_open_" + notice));
        EXPECT_THAT(take_sounds(), ElementsAre("sounds/button_click.ogg"));
    };
    expect_notice("Button_treasure", "xianling");
    shot("hub_gate");
    wait(3.3f);  // into its fade, which must not go on under the next one
    expect_notice("button_casting", "zhuzao");
    // Long enough for a fade left over from the first notice to act on the second one, if it were
    // still running.
    wait(0.2f);
    EXPECT_THAT(notices(), ElementsAre("LabelBMFont_open_zhuzao"));
    scroll_to_far_end();
    expect_notice("Button_fight/board", "xianzhan");
    expect_notice("button_plunder", "lveduo");
    EXPECT_EQ(MainUI::this_layer->children().size(), children);
    EXPECT_THAT(take_requests(), IsEmpty());

    // Together with the 3.3 seconds above this brackets the fade: the panel is still at full
    // opacity about 2.9 seconds after the tap and gone by about 2.9 + 1.2 = 4.1.
    wait(2.9f);
    EXPECT_EQ(node("MainUI/img_notice").opacity(), 255);
    wait(1.2f);
    EXPECT_EQ(node("MainUI/img_notice").opacity(), 0);
    EXPECT_THAT(notices(), IsEmpty());

    // The way back to the ranking passes the same gate as the button, so it shows the notice while
    // shut. One star on the arena's easy stage is enough to open it.
    show(MainUI::scene_rank());
    EXPECT_THAT(notices(), ElementsAre("LabelBMFont_open_xianzhan"));
    player.pve_stars[difficulty::easy][gate::arena] = 1;
    show(MainUI::scene_rank());
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(Hub, TheMenusFoldIntoTheirButtonAndComeBackEvenIfRedrawn) {
    Node& bag = node("button_bag");
    Node& quests = node("Button_achievement");
    // The slots are copies, while bag and quests are references to live nodes. Later checks
    // compare where the buttons are with where they started.
    const Vec2 bag_slot = bag.position();
    const Vec2 quests_slot = quests.position();

    // The second tap must be ignored. If it counted, it would unfold the menus again and the
    // checks below would find the buttons visible.
    tap("button_hide");
    tap("button_hide");  // during the turn
    // Redrawing lays the buttons out again, so it is tried both in mid-turn and after it. Neither
    // may put a folded button back into its slot.
    MainUI::this_layer->draw_mainui();
    wait(0.5f);
    MainUI::this_layer->draw_mainui();
    for (const Node* button : {&bag, &quests}) {
        EXPECT_FALSE(button->is_visible());
        EXPECT_NEAR(button->position().x, node("button_hide").position().x, 0.1);
        EXPECT_NEAR(button->position().y, node("button_hide").position().y, 0.1);
    }

    tap("button_hide");
    // While they travel back the buttons must not take touches. They do so again once the turn is
    // over, within the half second below.
    EXPECT_FALSE(bag.is_touchable());
    wait(0.5f);
    EXPECT_TRUE(bag.is_visible() && bag.is_touchable());
    EXPECT_NEAR(bag.position().x, bag_slot.x, 0.1);
    EXPECT_NEAR(quests.position().y, quests_slot.y, 0.1);

    // Read before the redraw, because hiding the bag makes the row close up: tactics moves into
    // the bag's slot and chess into the one tactics leaves here.
    const Vec2 tactics_slot = node("button_tactics").position();
    bag.set_visible(false);
    MainUI::this_layer->draw_mainui();
    EXPECT_NEAR(node("button_tactics").position().x, bag_slot.x, 0.1);
    EXPECT_NEAR(node("Button_chess").position().x, tactics_slot.x, 0.1);
}

TEST_F(Hub, NewItemsAndMailLightTheirOwnDots) {
    EXPECT_FALSE(has_dot("button_bag") || has_dot("button_equip"));
    edit_role([](sandbox::Role& role) { role.award({10001, 1}); });
    EXPECT_TRUE(has_dot("button_equip"));
    EXPECT_FALSE(has_dot("button_bag"));

    // Forgets the first award, so that the equipment dot can go out and the book has to light the
    // bag's dot on its own.
    player.unchecked_items.clear();
    edit_role([](sandbox::Role& role) { role.award({item_id::xp_book, 1}); });
    EXPECT_FALSE(has_dot("button_equip"));
    EXPECT_TRUE(has_dot("button_bag"));

    // With these three counters at zero the dot on button_gift is out, so the letter sent below is
    // what lights it.
    player.unread_mail_num = player.new_rob_record_num = player.new_rank_pvp_record_num = 0;
    driver::return_to_hub(*this);
    EXPECT_TRUE(has_dot("button_bag")) << "loot is still new in the hub that follows a battle";
    EXPECT_FALSE(has_dot("button_gift"));
    edit_role([](sandbox::Role& role) { role.mail("Hello", {}); });
    EXPECT_TRUE(has_dot("button_gift"));
}

TEST_F(Hub, TheLevelGiftCountsAsAGiftAndNotAsAQuest) {
    constexpr int daily_quest = 1;
    // Neither of the first two quests has any progress yet, and the third has progress under an id
    // that must light nothing.
    player.quests = {
        {.id = daily_quest, .lv = 1}, {.id = quest_id::level_gift, .lv = 1}, {.id = 9999, .cv = 5}};
    // Two signed days with the first reward taken. The second reward is still untaken, but the
    // dark gift dot shows that it does not count as waiting.
    player.sign_in_record = {true, false, true};
    player.sign_in_reward = {true, false};
    MainUI::this_layer->draw_mainui();
    EXPECT_FALSE(has_dot("Button_achievement") || has_dot("Button_gift") || shows("BXTX"));

    push_quest(quest_id::level_gift, 0);
    MainUI::this_layer->draw_mainui();
    EXPECT_TRUE(has_dot("Button_gift") && shows("BXTX"));
    // The finished level gift is still there, so the dark quest dot also proves that it is left
    // out of the quests. One step short is not enough; the next push completes the daily quest.
    push_quest(daily_quest, 1);
    EXPECT_FALSE(has_dot("Button_achievement"));
    push_quest(daily_quest, 0);
    EXPECT_TRUE(has_dot("Button_achievement"));

    // Makes the first sign-in reward waiting again. Together with the finished level gift that
    // gives 1 + 1 = 2.
    player.sign_in_reward[0] = false;
    EXPECT_EQ(MainUI::get_gift_not_get_num(), 2);
}

TEST_F(Hub, WagesAreCollectedOnce) {
    // Taken before the tap, since the wages are already in the purse when their popup is read. The
    // label named gold is again the one that shows money.
    const int money = player.money;
    tap("Button_profit");
    until("HireMmoneyLayer");
    shot("wages");
    EXPECT_EQ(text("LabelBMFont_get_money"), "2400");
    EXPECT_EQ(text("LabelBMFont_gold"), concat(money + 2400));
    tap("HireMmoneyLayer/Button_close");
    EXPECT_FALSE(shows("HireMmoneyLayer") || shows("Button_profit") || shows("img_profit"));

    // A newly built hub must also know that the wages are taken, not just the one whose button was
    // tapped.
    driver::return_to_hub(*this);
    EXPECT_FALSE(shows("Button_profit"));
    expect_state_equals_server();
}

TEST_F(Hub, ThePlayerPanelFollowsOnlyAQuickPurchase) {
    tap("Button_team_info");
    shot("player_panel");
    EXPECT_EQ(text("TeamLayer/LabelBMFont_money"), "18650");

    edit_role([](sandbox::Role& role) {
        role.info.set_money(5);
        role.info.set_energy(3);
    });
    // The message arrives while the panel is open, and the panel has to take up the new energy
    // from it: 3 of 20 fills 15 percent of the bar.
    push(GameCommand::buy_energy);
    EXPECT_EQ(text("Label_time_jingli"), "3/20");
    EXPECT_EQ(percent("TeamLayer/LoadingBar_energy"), 15);
    EXPECT_EQ(text("LabelBMFont_currency"), "1286400");
    tap("TeamLayer/Button_close");
    EXPECT_FALSE(shows("TeamLayer"));
}

TEST_F(Hub, TheTickerTellsThePlayersFeatsInOrderAndNeverOverlaps) {
    BroadcastData& news = *BroadcastData::instance();
    constexpr int sword = 10004;
    news.insert_broadcast(broadcast_type::equipment_strengthened, sword, 60);
    news.insert_broadcast(broadcast_type::hero_joined, 1021, 0, quality::orange);
    news.insert_broadcast(broadcast_type::equipment_strengthened, 99, 60);  // no such item
    // The news is stored before this hub is built, so its ticker begins with these three in the
    // order they were inserted.
    driver::return_to_hub(*this);

    const Node& strip = node("BroadcastLayer/strip");
    const auto next_line = [&] {
        // Shared ownership keeps the line alive after the strip lets go of it, because it is still
        // compared and measured once its successor has appeared.
        const std::shared_ptr<Node> line = strip.children().back();
        EXPECT_NEAR(line->position().x, strip.size().width, 10);
        std::string words;
        for (const auto& label : line->children()) words += dynamic_cast<Text&>(*label).text();
        until("the next line", [&] { return !strip.children().empty() && strip.children().back() != line; });
        // The right end of the old line at the moment the new one enters at the right edge. In a
        // strip 600 wide it must have passed 510, which leaves a gap of more than 90.
        const float tail = line->position().x + line->children().back()->box().right();
        EXPECT_LT(tail, strip.size().width - 90);
        return words;
    };
    const std::string start = news.head + player.name;
    const MetaData& tables = *MetaData::instance();
    EXPECT_EQ(next_line(), concat(start, " has enhanced ", tables.item_name(sword), " to level 60!"));
    EXPECT_EQ(next_line(), concat(start, " has won the loyalty of ", tables.get_chess(1021)->name, "!"));
    // For an item that is not in the tables the sentence stops where the name would stand, without
    // the level, and the ticker carries on.
    EXPECT_EQ(next_line(), start + " has enhanced ");
}

TEST_F(Hub, TheTickerKeepsOutOfTheReconnectDialogsWay) {
    const Node& ticker = node("BroadcastLayer");
    const Node& strip = node("BroadcastLayer/strip");
    // Between two lines the strip may be empty.
    const auto until_next_line = [&] {
        // Null if the strip is empty, so that any line counts as the next. Holding the old line
        // also keeps its address from being reused by a new node, which would make the two look
        // equal.
        const std::shared_ptr<Node> line = strip.children().empty() ? nullptr : strip.children().back();
        until("the next line", [&] { return !strip.children().empty() && strip.children().back() != line; });
    };
    drop_link();
    until("ReconnectLayer");
    // Lines go on starting while the ticker is hidden, which is what makes this wait possible.
    // Visibility is settled when a line starts, so it is read after one has.
    until_next_line();
    EXPECT_FALSE(ticker.is_visible());
    reconnect();
    EXPECT_FALSE(ticker.is_visible()) << "until a line starts";
    until_next_line();
    EXPECT_TRUE(ticker.is_visible());
}

TEST_F(Hub, CranesCrossTheSkyAndAreGoneAfterwards) {
    until("XH");
    // A NodeRef turns false when its node is gone, whereas a plain reference would dangle in the
    // last check. The crane is on screen after 10 seconds and removed by 20.1.
    const NodeRef<Node> crane = node("XH");
    wait(10);
    ASSERT_TRUE(crane);
    EXPECT_TRUE(Rect({}, design_size).contains(crane->position()));
    wait(10.1f);
    EXPECT_FALSE(crane);
}

// The smallest screen that offers help: a layout plus bind_help, so that the tests can reach the
// help through Button_help.
class HelpedScreen : public Screen {
public:
    bool init() override {
        add_layout("scene/gallery.ExportJson");
        bind_help();
        return true;
    }
};

using Help = GameTest;

TEST_F(Help, ShowsTheChosenChapterWithRoomForEachText) {
    std::string long_text;
    // Forty words of eight characters make 320, far more than one line holds. Each # is shown as a
    // space, as a#b##c becoming "a b  c" proves, so the text has places to wrap.
    for (int word = 0; word < 40; ++word) long_text += "lantern#";
    profile.write("data/help.xml",
                  "<help><One><Short><content>a#b##c</content></Short><Bare/></One>"
                  "<Two><Long><content>" +
                      long_text + "</content></Long></Two></help>");
    show<HelpedScreen>();
    tap("Button_help");
    EXPECT_THAT(texts("ListView_section"), ElementsAre("Short", "a b  c", "Bare"));

    tap("img_title[1]");
    EXPECT_THAT(texts("ListView_chapter"), ElementsAre("One", "Two"));
    EXPECT_EQ(text("Label_section_title"), "Long");
    const Node& title = node("Label_section_title");
    const Rect content = node("Label_section_content").box();
    // More than 60 high means the text did wrap. With y growing upwards, the title must then sit
    // above the content, to within 1 unit, and still fit inside its container.
    EXPECT_GT(content.size.height, 60);
    EXPECT_GE(title.box().bottom(), content.top() - 1);
    EXPECT_LE(title.box().top(), title.parent()->size().height);

    tap("HelpLayer/Button_close");
    EXPECT_FALSE(shows("HelpLayer"));

    // Opened as a scene of its own, the help starts at the first chapter again, not at the one
    // chosen before.
    show(HelpLayer::scene());
    EXPECT_THAT(texts("HelpLayer/ListView_chapter"), ElementsAre("One", "Two"));
    EXPECT_THAT(texts("ListView_section"), ElementsAre("Short", "a b  c", "Bare"));
}

TEST_F(Help, TheLastChapterTellsEachVipLevelsAllowances) {
    const auto& sections = HelpData::instance()->last_sections;
    // An assertion and not an expectation, because the loop indexes the sections by level: level 1
    // is sections[0], and a shorter list would be read past its end.
    ASSERT_EQ(sections.size(), max_vip_level);
    for (int level = 1; level <= max_vip_level; ++level) {
        const auto times = [level](int func) { return MetaData::instance()->get_func_times(func, level); };
        EXPECT_THAT(sections[level - 1].content,
                    testing::HasSubstr(concat(times(daily_times::world_boss), " Cloud Devourer fights, ",
                                              times(daily_times::rank_pve), " trial attempts, ",
                                              times(daily_times::pve_reset), " stage resets and ",
                                              times(daily_times::exchange), " free digs")));
    }
}

}  // namespace
