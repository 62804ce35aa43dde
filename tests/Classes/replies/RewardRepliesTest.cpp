/*
 * Feeds purchase, activity, money and quest messages into the client as if they came from the game
 * server, then looks at the player's data, the tips, the broadcasts and the signals. The tests
 * share the reply fixture, whose player starts with data such as the quests 1 and 2. A counter
 * from count is a reference that goes up as its signal fires, so it is taken before the pushes it
 * has to see.
 */
#include "tests/Classes/replies/RepliesTest.h"

namespace {

using RewardReplies = RepliesTest;

TEST_F(RewardReplies, OnlyARareFirstItemOfABoxIsBroadcast) {
    const int& purchases = count(GameSession::buy_random_box_sig);
    // Item 101 also stands second in these replies, yet it is broadcast once, for the reply that
    // has it first. The first items 100, 200, 300, 70018 and 424242 broadcast nothing.
    for (const int item : {100, 101, 200, 201, 300, 301, 70018, 424242})
        push<client_game::BuyACK>(GameCommand::buy,
                                  engine::concat("items { itemId: ", item, " } items { itemId: 101 }"));

    EXPECT_THAT(broadcasts(), ElementsAre(Pair(broadcast_type::equipment_from_box, 101),
                                          Pair(broadcast_type::gem_from_box, 201),
                                          Pair(broadcast_type::formula_from_box, 301)));
    // The purchase signal fires for all eight replies, broadcast or not.
    EXPECT_EQ(purchases, 8);
}

TEST_F(RewardReplies, ActivitiesComeAreReplacedAndGo) {
    push<client_game::Activity>(GameCommand::activity_incoming, R"(id: "dig" mid: 903 vs: 1)");
    push<client_game::Activity>(GameCommand::activity_incoming, R"(id: "dig" mid: 903 vs: 4)");
    push<client_game::Activity>(GameCommand::activity_incoming, R"(id: "unknown" mid: 555)");
    // The second push has the same id and mid, so it updates the entry instead of adding one, and
    // the unknown id is dropped.
    ASSERT_EQ(player.activities.size(), 1u);
    EXPECT_EQ(player.get_activity<MoneyActivity>()->charge_times, 4);

    const int& removals = count(GameSession::activity_remove_sig);
    push<client_game::Id>(GameCommand::activity_remove, R"(id: "dig")");
    EXPECT_THAT(player.activities, IsEmpty());
    EXPECT_EQ(removals, 1);
}

TEST_F(RewardReplies, FreeDigsAreUsedBeforePaidOnesCount) {
    push<client_game::Num>(GameCommand::exchange_money, "n: 500");  // without the activity
    EXPECT_THAT(tips(), ElementsAre("Coins:+500"));

    push<client_game::Activity>(GameCommand::activity_incoming, R"(id: "dig" mid: 903)");
    // One free dig is left, so the first push takes it and charge_times stays 0. The next two find
    // none and raise charge_times to 1 and 2.
    player.exchange_times = 1;
    for (const int paid : {0, 1, 2}) {
        push<client_game::Num>(GameCommand::exchange_money, "n: 500");
        EXPECT_EQ(player.exchange_times, 0);
        EXPECT_EQ(player.get_activity<MoneyActivity>()->charge_times, paid);
    }
}

TEST_F(RewardReplies, QuestProgressIsOverwrittenAndUnknownQuestsAreIgnored) {
    const int& changes = count(GameSession::quest_change_sig);
    push<client_game::QuestChangeInform>(
        GameCommand::quest_change, "info { id: 2 lv: 3 cv: 5 } info { id: 9 } info { id: 2 lv: 4 cv: 0 }");
    // Quest 2 comes twice and the later values stay, quest 9 is not held and is dropped, and quest
    // 1 keeps its numbers. Three infos in one message make one signal.
    EXPECT_THAT(player.quests, ElementsAre(testing::FieldsAre(1, 1, 2), testing::FieldsAre(2, 4, 0)));
    EXPECT_EQ(changes, 1);
}

}  // namespace
