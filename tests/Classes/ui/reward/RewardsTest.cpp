// Quests, gifts and the daily loot box, played against the sandbox.
#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/reward/SignInLayer.h"
#include "Sandbox/rules/Quests.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// An id without a row in the quest or item tables; the screens are expected to log it and carry
// on.
constexpr int unknown_id = 4242;
// Outlasts the celebration of a claim, after which the table is drawn again.
constexpr float claim_seconds = 3.1f;
// Stands for a celebrated claim: tests look for it, or for its absence, in the sounds played.
const std::string claim_sound = "sounds/CJ.ogg";

// Builds the body of a quest push. In each entry lv is the quest's step and cv its progress, or
// the finished mark.
client_game::QuestChangeInform quest_news(std::initializer_list<QuestProgress> quests) {
    client_game::QuestChangeInform news;
    for (const QuestProgress& quest : quests) {
        auto& entry = *news.add_info();
        entry.set_id(quest.id);
        entry.set_lv(quest.lv);
        entry.set_cv(quest.cv);
    }
    return news;
}

class RewardScreens : public HubTest {
protected:
    // Scrolls the table to that row.
    Node& row(int index) {
        // A row without a cell, or with its centre outside the table, is scrolled to. After the
        // reload the first row is at the top, and the offset grows by one height per row up to 0,
        // the end of the list: from -600 with rows of 100, row 2 gives -400 and row 7 gives 0. The
        // index must be a row of the table. The reload refills cells, which some tests call for on
        // purpose.
        TableView& table = node<TableView>("TableView");
        if (!table.cell(index) || !table.world_box().contains(table.cell(index)->world_box().center())) {
            table.reload();
            const float height = table.cell(0)->size().height;
            table.set_offset({0, std::min(0.f, table.offset().y + height * static_cast<float>(index))});
        }
        return *table.cell(index);
    }
    const std::string& row_text(int index, std::string_view label) {
        return row(index).get<Text>(label).text();
    }
    // Taps the point and not the widget, so that a dead button can be tapped as well.
    void tap_in_row(int index, std::string_view widget) {
        tap_at(row(index).get(widget).world_box().center());
    }

    // A letter for each gift: taken, open to a claim, or neither.
    std::string gift_states(int count) {
        std::string states;
        for (int index = 0; index < count; ++index) {
            const Button& button = row(index).get<Button>("Button_gift");
            const bool taken = button.get("img_already").is_visible();
            // A button is dim just when its gift is neither taken nor open to a claim.
            EXPECT_EQ(button.is_bright(), taken || button.is_touchable());
            // Touch is looked at first, so a gift counts as taken only if its button is dead too.
            states += button.is_touchable() ? 'o' : taken ? 't' : '-';
        }
        return states;
    }

    Player& player = *Player::instance();
};

// ---- Quests

TEST_F(RewardScreens, ADeedCompletesAQuestWhichIsClaimedOnce) {
    tap("MainUI/Button_achievement");
    EXPECT_EQ(row_text(0, "LabelBMFont_name"), "A Keen Edge");
    EXPECT_EQ(row_text(2, "LabelBMFont_jindu"), "6/10");
    // At 6 of 10 the button must send nothing.
    tap_in_row(2, "Button_get");
    EXPECT_THAT(take_requests(), IsEmpty());

    // Four wins take the quest from 6 to 10 and move it to the top. Progress that no claim asked
    // for makes no claim sound.
    edit_role([](sandbox::Role& role) { sandbox::count_deed(role, sandbox::Deed::stage_won, 4); });
    EXPECT_THAT(take_sounds(), Not(Contains(claim_sound)));
    EXPECT_EQ(row_text(0, "LabelBMFont_jindu"), "10/10");

    tap_in_row(0, "Button_get");
    EXPECT_THAT(take_sounds(), Contains(claim_sound));
    EXPECT_NE(row(0).find<Armature>("LQTX"), nullptr);
    wait(0.5f);
    shot("quest_claim");
    row(7);  // its cell is filled again before the redraw
    tap_in_row(0, "Button_get");
    // One request for two taps: refilling the cell must not bring the button back while the claim
    // is being celebrated.
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::get_quest_reward));

    wait(claim_seconds);
    EXPECT_EQ(row_text(2, "LabelBMFont_name"), "Keep the Road Clear");
    // A finished quest stays in the list, without a progress bar or a live button.
    EXPECT_FALSE(row(2).get("progress").is_visible());
    EXPECT_FALSE(row(2).get("Button_get").is_touchable());
    shot("quest_finished");
    expect_state_equals_server();
}

TEST_F(RewardScreens, DiggingForCoinsLightsTheHubsDotUntilItsQuestIsClaimed) {
    // Finishes all quests except the one for digging, so that the dot depends on that quest alone.
    edit_role([](sandbox::Role& role) {
        for (auto& quest : *role.info.mutable_quest())
            if (quest.id() != static_cast<int>(sandbox::Deed::dig)) quest.set_cv(QuestProgress::finished);
    });
    const std::string dot = "MainUI/Button_achievement/img_notice";
    EXPECT_FALSE(shows(dot));

    driver::open_sample(*this, "ActivityMoneyLayer");
    tap("Button_dig");
    tap("ActivityLayer/Button_close");
    // The dig was made on another screen, and the hub has to pick up the progress by itself.
    EXPECT_TRUE(shows(dot));

    const int gold = player.gold;
    tap("MainUI/Button_achievement");
    EXPECT_EQ(row_text(0, "LabelBMFont_name"), "Honest Toil");
    tap_in_row(0, "Button_get");
    EXPECT_EQ(player.gold, gold + 20);
    tap("AchieveLayer/Button_close");
    EXPECT_FALSE(shows(dot));
    expect_state_equals_server();
}

TEST_F(RewardScreens, ASlowClaimIsCelebratedOnItsOwnRowOrOnNone) {
    tap("MainUI/Button_achievement");
    // The answer is held back so that the table can be scrolled first; the push below then plays
    // its part.
    ignore_next(GameCommand::get_quest_reward);
    tap_in_row(0, "Button_get");
    row(7);
    push(GameCommand::quest_change, quest_news({{1, 1, 6}}));
    EXPECT_THAT(take_sounds(), Contains(claim_sound));
    // The claimed row has been scrolled away, so the sound plays but no other row may wear the
    // effect.
    EXPECT_EQ(node("AchieveLayer").find<Armature>("LQTX"), nullptr);

    ignore_next(GameCommand::get_quest_reward);
    tap_in_row(1, "Button_get");
    row(7);
    // This time the row is back in view when the answer comes, in a cell that has been filled
    // again.
    row(1);
    push(GameCommand::quest_change, quest_news({{1, 1, 6}}));
    EXPECT_NE(row(1).find<Armature>("LQTX"), nullptr);
}

TEST_F(RewardScreens, QuestTabsSortTheirOwnRowsAndPointAtEachOther) {
    // Out of order on purpose. The achievement tab shows 205, 208 and 202; the level gift and the
    // unknown quest have no row there, and quest 1 belongs to the daily tab.
    player.quests = {{205, 1, 0},
                     {208, 1, 9},
                     {unknown_id, 1, 9},
                     {202, 1, 15},
                     {quest_id::level_gift, 1, 50},
                     {1, 1, QuestProgress::finished}};
    tap("MainUI/Button_achievement");
    EXPECT_FALSE(shows("Button_day/img_notice"));
    // The daily tab is open and has nothing to claim, so the dot on the other tab is the one that
    // shows.
    EXPECT_TRUE(shows("AchieveLayer/Button_achievement/img_notice"));

    tap("AchieveLayer/Button_achievement");
    EXPECT_TRUE(log.take("quest 4242"));
    ASSERT_EQ(count("TableCell"), 3u);
    EXPECT_EQ(row_text(0, "LabelBMFont_name"), "Star Gatherer");
    EXPECT_EQ(row_text(1, "LabelBMFont_name"), "Kindred Spirits");
    EXPECT_EQ(row_text(2, "LabelBMFont_name"), "Tempered");

    client_game::DailyReset reset;
    *reset.mutable_quest() = quest_news({{1, 1, 10}});
    // The reset makes quest 1 claimable while the achievement tab is open, and the dot has to
    // appear on the daily tab.
    reset.set_rankpvetimes(0);
    push(GameCommand::daily_reset, reset);
    // Takes the line that a redraw may have logged again; whether there was one is not checked.
    log.take("quest 4242");
    EXPECT_TRUE(shows("Button_day/img_notice"));

    tap_in_row(0, "img_icon");
    EXPECT_TRUE(shows("AchieveLayer/LootGoodLayer"));
}

TEST_F(RewardScreens, ARefusedQuestIsNotCelebratedByTheNextPush) {
    tap("MainUI/Button_achievement");
    refuse_next(GameCommand::get_quest_reward);
    tap_in_row(0, "Button_get");
    // The refusal has ended the claim, so this later news of progress must not pass for its
    // answer.
    push(GameCommand::quest_change, quest_news({{1, 1, 7}}));
    EXPECT_THAT(take_sounds(), Not(Contains(claim_sound)));
    EXPECT_TRUE(row(0).get("Button_get").is_touchable());
}

// ---- Gifts

TEST_F(RewardScreens, LevelGiftsAreClaimedInOrder) {
    tap("MainUI/Button_gift");
    tap("Button_gift_level");
    EXPECT_FALSE(shows("GiftSignInLayer"));
    EXPECT_EQ(gift_states(5), "tto--");

    // The second tap comes before the table is redrawn and must not send a second claim.
    tap_in_row(2, "Button_gift");
    tap_in_row(2, "Button_gift");
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::get_quest_reward));
    EXPECT_THAT(take_sounds(), Contains(claim_sound));
    const Vec2 scrolled = node<TableView>("TableView").offset();
    wait(claim_seconds);
    // The redraw after the celebration has to leave the table where the player had scrolled it.
    EXPECT_EQ(node<TableView>("TableView").offset(), scrolled);
    EXPECT_EQ(gift_states(5), "ttto-");
    expect_state_equals_server();

    // Pushes that no claim has asked for.
    push(GameCommand::quest_change, quest_news({{quest_id::level_gift, 2, 4}}));
    // The step in the news is the next gift to claim, so step 2 means that one gift is taken, and
    // progress 4 does not yet open the second.
    EXPECT_EQ(gift_states(3), "t--");
    // Step 13 lies past the twelve gifts, so all of them show as taken.
    push(GameCommand::quest_change, quest_news({{quest_id::level_gift, 13, QuestProgress::finished}}));
    EXPECT_EQ(gift_states(12), std::string(12, 't'));
    EXPECT_THAT(take_sounds(), IsEmpty());
}

TEST_F(RewardScreens, ANewDayRedrawsTheOpenGiftTab) {
    tap("MainUI/Button_gift");
    tap("Button_gift_level");
    EXPECT_EQ(gift_states(5), "tto--");
    // Keeps hold of this button so that it can be checked right after the push. The helpers may
    // reload the table while scrolling, which would hide a redraw that the screen had missed.
    const Button& claimable = row(2).get<Button>("Button_gift");
    ASSERT_TRUE(claimable.is_touchable());

    client_game::DailyReset reset;
    *reset.mutable_quest() = quest_news({{quest_id::level_gift, 4, 48}});
    reset.set_rankpvetimes(0);
    push(GameCommand::daily_reset, reset);
    EXPECT_FALSE(claimable.is_touchable());
    EXPECT_TRUE(claimable.get("img_already").is_visible());
    EXPECT_EQ(gift_states(5), "ttto-");
    EXPECT_THAT(take_sounds(), Not(Contains(claim_sound)));
}

TEST_F(RewardScreens, ALevelGiftIsNotAskedForTwiceWhileItsAnswerIsOnTheWay) {
    tap("MainUI/Button_gift");
    tap("Button_gift_level");
    ignore_next(GameCommand::get_quest_reward);
    tap_in_row(2, "Button_gift");
    row(11);  // its cell is filled again, with a live button
    tap_in_row(2, "Button_gift");
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::get_quest_reward));

    row(11);
    const Vec2 end = node<TableView>("TableView").offset();
    // An offset of 0 is the end of the list, which puts the claimed row out of view when its
    // answer arrives.
    ASSERT_EQ(end.y, 0);
    push(GameCommand::quest_change, quest_news({{quest_id::level_gift, 4, 48}}));
    // With its row out of view the claim gets no effect, and the later redraw must not move the
    // table.
    EXPECT_EQ(node("GiftPlayerLevelLayer").find<Armature>("LQTX"), nullptr);
    wait(claim_seconds);
    EXPECT_EQ(node<TableView>("TableView").offset(), end);
    EXPECT_EQ(gift_states(5), "ttto-");
}

TEST_F(RewardScreens, ARewardWithoutAnItemIsLeftOutOfItsRow) {
    MetaData& tables = *MetaData::instance();
    // Of these three rewards only the money has an item. It moves up into the first slot, and the
    // other two slots stay hidden.
    const MetaSignInReward first_day{{{0, 1}, {item_id::money, 7}, {unknown_id, 1}}};
    tables._sign_in_rewards[0] = &first_day;
    tap("MainUI/Button_gift");
    EXPECT_TRUE(log.take("no item 4242"));
    EXPECT_EQ(row(0).get("img_item1").get<Text>("Label_item_number").text(), "7");
    EXPECT_FALSE(row(0).get("img_item2").is_visible());
    EXPECT_FALSE(row(0).get("img_item3").is_visible());
    tap("GiftSignInLayer/Button_close");

    const MetaQuest quest{.id = 1, .lv = 1, .itemId = unknown_id, .num = 1, .value = 1};
    tables._all_quest[{quest.id, quest.lv}] = &quest;
    tap("MainUI/Button_achievement");
    EXPECT_TRUE(log.take("no item 4242"));
    EXPECT_FALSE(row(0).get("img_icon").is_visible());
    // Whichever row inherits that cell has its slot back.
    row(7);
    // Scrolling may have filled the faulty row again and logged it once more.
    log.take("no item 4242");
    // As many icons as cells means that hiding one icon did not carry over to the row that reuses
    // its cell.
    EXPECT_EQ(count("AchieveLayer/img_icon"), count("TableCell"));
}

TEST_F(RewardScreens, SignedDaysAreClaimedOnceAndPutOutTheHubsDot) {
    // Leaves no level gift to claim, so that the hub's dot depends on the signed days alone.
    push(GameCommand::quest_change, quest_news({{quest_id::level_gift, 1, 0}}));
    tap("MainUI/Button_gift");
    // Two days are taken, the third was missed, the next two are signed and open, and the rest are
    // still to come.
    EXPECT_EQ(gift_states(7), "tt-oo--");

    for (const int day : {3, 4}) {
        // The dot has to stay lit until the last open day is claimed.
        EXPECT_TRUE(shows("Button_gift/img_notice"));
        tap_in_row(day, "Button_gift");
        tap_in_row(day, "Button_gift");
        EXPECT_THAT(take_requests(), ElementsAre(GameCommand::get_sign_in_reward));
    }
    wait(0.5f);
    shot("sign_in_claim");
    // The dot goes out with the claim itself, without waiting for the celebration to end.
    EXPECT_FALSE(shows("Button_gift/img_notice"));
    wait(claim_seconds);
    EXPECT_EQ(gift_states(7), "tt-tt--");
    expect_state_equals_server();
}

// The claim has no answer: a refusal alone tells that the gift was not given.
TEST_F(RewardScreens, ARefusedClaimCanBeMadeAgain) {
    push(GameCommand::quest_change, quest_news({{quest_id::level_gift, 1, 0}}));
    tap("MainUI/Button_gift");
    refuse_next(GameCommand::get_sign_in_reward);
    tap_in_row(3, "Button_gift");
    // Waits out the celebration, so that the row is read after its redraw and not in between.
    wait(claim_seconds);
    EXPECT_EQ(gift_states(7), "tt-oo--");
    EXPECT_TRUE(shows("Button_gift/img_notice"));
    expect_state_equals_server();

    tap_in_row(3, "Button_gift");
    wait(claim_seconds);
    // Day 3 alone is taken now, while day 4 is still open.
    EXPECT_EQ(gift_states(7), "tt-to--");
    expect_state_equals_server();
}

TEST_F(RewardScreens, TheSeventhDayShowsItsBonusDimUntilTheWeekIsFull) {
    const MetaData& tables = *MetaData::instance();
    for (const bool first_week : {false, true}) {
        player.first7 = first_week;
        player.sign_in_record.assign(7, true);
        // The first pass leaves a gap on the third day, so the bonus is dim; the second has a full
        // week and shows it in full colour. The same flag picks the bonus, entry 8 in the first
        // week and entry 7 afterwards.
        player.sign_in_record[2] = first_week;
        tap("MainUI/Button_gift");
        const Node& slot = row(6).get("img_item4");
        EXPECT_TRUE(slot.is_visible());
        EXPECT_EQ(slot.get<Text>("Label_item_name").text(),
                  tables.item_name(tables.get_sign_in_reward(first_week ? 8 : 7).at(0).first));
        EXPECT_EQ(slot.get("icon").color(), first_week ? colors::white : (Color{166, 166, 166}));
        shot("seventh_day");
        tap("GiftSignInLayer/Button_close");
    }
}

TEST_F(RewardScreens, AGiftCodeIsSentInLowerCaseAndWorksOnce) {
    // Returns the code as it was sent, not as it was typed.
    const auto redeem = [this](const std::string& code) {
        driver::retype(*this, "TextField_lisence", code);
        tap("Button_get");
        return last_request<client_game::Id>(GameCommand::get_gift).id();
    };
    tap("MainUI/Button_gift");
    tap("Button_gift_active");
    EXPECT_EQ(redeem("NineFold"), "ninefold");
    EXPECT_THAT(texts("LootBoxLayer"), Contains(MetaData::instance()->item_name(item_id::energy_potion)));
    // Puts the loot box away, so that the check for its absence below is about the second try.
    tap_at(screen_center);

    redeem("ninefold");
    EXPECT_THAT(texts("MainUI"),
                Contains(Localization::instance()->error_des(common::Fail::gift_code_incorrect)));
    EXPECT_FALSE(shows("LootBoxLayer"));
    expect_state_equals_server();

    // Only A to Z are lowered: É stays, and so do @ and [, the neighbours of that range. The 23
    // characters are cut to 20, with É counted as one.
    EXPECT_EQ(redeem("ÉA-Z[@45678901234567890"), "Éa-z[@45678901234567");
    // An empty field is sent as it is, so refusing it is left to the server.
    EXPECT_EQ(redeem(""), "");
}

// ---- The daily loot box

bool is_due() {
    // Asks the player's data and not the screen, which tells a box that is due from one that is
    // offered.
    return Player::instance()->get_activity<LootDailyActivity>()->open();
}

// These walk to the hub themselves, since driver::enter_hub() puts the loot box away.
using FirstHub = SandboxTest;

TEST_F(FirstHub, OffersNoLootBoxThatWasOpenedToday) {
    driver::sign_in(*this, sandbox::veteran_account);
    // The activity's first value is the time of the last opening. It is set before the login
    // button is tapped, so that the client gets it with the role.
    server->edit_role(sandbox::veteran_name, [now = CommFunction::current_seconds()](sandbox::Role& role) {
        for (auto& activity : *role.info.mutable_activities())
            if (activity.mid() == activity_id::loot_daily) activity.set_vs(0, static_cast<int>(now));
    });
    tap("LoginUI/Button_login");
    until("MainUI");
    EXPECT_FALSE(shows("SignInLayer"));
}

TEST_F(FirstHub, OffersNoLootBoxDuringTheTutorial) {
    // The veteran's next guide is 1000. This one fires as the hub is built.
    profile.write("data/guide.xml", R"(<guide>
      <1000><trigger_type>2</trigger_type><display_ui>0</display_ui><v1>0</v1><step>
        <a><dialog><pic>0</pic><str>Onwards.</str></dialog><delay_time>0</delay_time></a>
      </step></1000>
    </guide>)");
    driver::sign_in(*this, sandbox::veteran_account);
    tap("LoginUI/Button_login");
    until("GuideLayer/speech");
    // The box is still due, so it is the running guide that holds it back.
    EXPECT_TRUE(is_due());
    EXPECT_FALSE(shows("SignInLayer"));
}

class LootBox : public SandboxTest {
protected:
    void SetUp() override {
        driver::sign_in(*this, sandbox::veteran_account);
        tap("LoginUI/Button_login");
        until("SignInLayer");
        // Drops the requests made by logging on, so that tests see those of the loot box alone.
        take_requests();
    }
    void await_shuffle() {
        // The cards take no touch while they are shuffled, so the first one becoming touchable
        // marks the end.
        until("the shuffle's end", [this] { return node("SignInLayer/img1").is_touchable(); });
    }
};

TEST_F(LootBox, IsShuffledPickedOnceAndRevealed) {
    shot("loot_face_up");
    // Noted while the cards lie in their places, to tap the first one there once the shuffle has
    // brought it back.
    const Vec2 corner = center_of("SignInLayer/img1");
    EXPECT_EQ(count("SignInLayer/icon"), 9u);
    wait(1.6f);
    EXPECT_EQ(count("SignInLayer/icon"), 0u);
    // By now the cards are face down and gathered on the middle one, and a tap on them must send
    // nothing.
    EXPECT_LT((center_of("SignInLayer/img1") - center_of("SignInLayer/img5")).length(), 0.01f);
    tap_at(center_of("SignInLayer/img5"));
    EXPECT_THAT(take_requests(), IsEmpty());

    await_shuffle();
    // Three taps in a row, on two cards and the button, may send one pick between them.
    tap_at(corner);
    tap_at(center_of("SignInLayer/img9"));
    tap_at(center_of("SignInLayer/Button_ok"));
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::join_activity));
    wait(0.6f);
    EXPECT_TRUE(shows("SignInLayer/img1/icon"));
    // The card must end on a whole turn, or its picture would stand at an angle.
    EXPECT_EQ(std::fmod(node("SignInLayer/img1").turn(), 360.f), 0);
    EXPECT_FALSE(is_due());
    shot("loot_revealed");

    // Read before the layer closes, to compare with the picture that the hub shows afterwards.
    const std::string prize = picture("SignInLayer/img1/icon");
    tap("SignInLayer/Button_ok");
    EXPECT_FALSE(shows("SignInLayer"));
    wait(0.3f);
    EXPECT_EQ(picture("SpriteWithQuality/icon"), prize);
    until_gone("SpriteWithQuality");
    expect_state_equals_server();
    // After a new log-on the due state comes from the server, which must have kept the opening.
    log_on_again();
    EXPECT_FALSE(is_due());
}

TEST_F(LootBox, ARefusedPickCanBeMadeAgainAndShowsThePrizeInItsOwnFrame) {
    const MetaItem& prize = *MetaData::instance()->get_item(10005);
    client_game::LootDailyACK answer;
    answer.mutable_items()->set_itemid(prize.id);
    answer.mutable_items()->set_num(1);
    await_shuffle();
    push(GameCommand::loot_daily, answer);  // before any pick
    wait(1);
    EXPECT_EQ(count("SignInLayer/icon"), 0u);

    refuse_next(GameCommand::join_activity);
    tap("SignInLayer/img2");
    // The sandbox's own draw is replaced by a fixed prize, so that its frame and icon are known.
    answer_next(GameCommand::join_activity, GameCommand::loot_daily, answer);
    tap("SignInLayer/img3");
    wait(1);
    // The frame follows the prize's quality, the picture inside it the item's icon.
    EXPECT_EQ(picture("SignInLayer/img3/img_icon"), quality_picture(prize.quality));
    EXPECT_EQ(picture("SignInLayer/img3/icon"), icon_picture(prize.icon));
}

TEST_F(LootBox, ShowsAtMostNineItemsAndNoneWithoutARow) {
    auto& items = Player::instance()->get_activity<LootDailyActivity>()->loot_items;
    // Nine cards at most, one of them without an icon because its item is unknown: 4 listed give 3
    // icons, and 12 are cut to 9 and give 8.
    for (const auto& [listed, shown] : {std::pair{4, 3u}, {12, 8u}}) {
        items.assign(listed, {item_id::gold, 1});
        items[1].first = unknown_id;
        // The layer is opened anew to make it read the changed list.
        node("SignInLayer").remove();
        open_screen<SignInLayer>(node("MainUI"), {});
        EXPECT_TRUE(log.take("no item 4242"));
        EXPECT_EQ(count("SignInLayer/icon"), shown);
    }

    client_game::LootDailyACK answer;
    answer.mutable_items()->set_itemid(unknown_id);
    answer.mutable_items()->set_num(1);
    answer_next(GameCommand::join_activity, GameCommand::loot_daily, answer);
    await_shuffle();
    tap("SignInLayer/img1");
    wait(1);
    EXPECT_TRUE(log.take("no item 4242"));
    // A prize without a row turns up no icon, but the button must still close the layer.
    EXPECT_EQ(count("SignInLayer/icon"), 0u);
    tap("SignInLayer/Button_ok");
    EXPECT_FALSE(shows("SignInLayer"));
}

TEST_F(LootBox, CanBeLeftAfterARefusalAndIsNotOfferedByLaterHubs) {
    await_shuffle();
    refuse_next(GameCommand::join_activity);
    tap("SignInLayer/img2");
    // After a refusal there is no prize to wait for, so the button may close the layer.
    tap("SignInLayer/Button_ok");
    EXPECT_FALSE(shows("SignInLayer"));

    driver::return_to_hub(*this);
    // The box is still due but is not offered again on the way back to the hub.
    EXPECT_TRUE(is_due());
    EXPECT_FALSE(shows("SignInLayer"));
}

}  // namespace
