/*
 * Checks the player's state from log-on onwards: what a new role replaces, how long lists are cut,
 * how stage records open further stages, and which notifications training causes. Most tests log
 * on with a role written as protobuf text and then call the player's update methods. The player is
 * a singleton, so log-on itself has to clear what the previous role left.
 */
#include "Classes/bridge/NotificationManager.h"
#include "Engine/io/Settings.h"
#include "Platform/host/Host.h"
#include "tests/Classes/model/ModelTest.h"

using engine::concat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using PlayerTest = ModelTest;

TEST_F(PlayerTest, AnotherLogOnLeavesNothingOfTheFirstRole) {
    // Each list ends up with exactly one entry, so that one matcher covers them all. Hero 4242 and
    // activity 5 are unknown and must be dropped, or their lists would hold two.
    const std::string veteran = R"(guideStep: 7
        chesses {id: 1900} chesses {id: 4242}  chessSoul {chessId: 1001 soulNum: 3}  buffs {type: 1 v: 5}
        g {id: "g" lv: 2 member {id: "m"} message {text: "hi"}}  mails {id: "m"}  quest {id: 1}
        robRecords {secsFromEpoch: 5}  rankPvpRecords {secsFromEpoch: 5}  pveRec {sceneId: 2 star: 1}
        activities {id: "a" mid: 701}  activities {id: "b" mid: 5}  chessInTrain {chessId: 1900 remainSecs: 9}
        buyTimes {id: 1 n: 1}  pveTimes {id: 1 n: 1}  viplvGiftTaken: true  signInRecord: true  signInReward: true)";
    // Reads the live player at each call. The stage record is for the lowest difficulty, yet
    // pve_stars[2], the highest, has an entry as well, with 0 stars.
    const auto sizes = [&] {
        return std::vector<std::size_t>{player.chesses.size(),        player.chess_souls.size(),
                                        player.rank_pve_buffs.size(), player.guild_id.size(),
                                        player.guild_members.size(),  player.guild_messages.size(),
                                        player.mails.size(),          player.quests.size(),
                                        player.rob_records.size(),    player.rank_pvp_records.size(),
                                        player.pve_stars[2].size(),   player.activities.size(),
                                        player.chess_in_train.size(), player.buy_times.size(),
                                        player.pve_times.size(),      player.viplv_gift_taken.size(),
                                        player.sign_in_record.size(), player.sign_in_reward.size()};
    };
    const auto counters = [&] {
        return std::vector{player.unread_mail_num, player.new_rob_record_num, player.new_rank_pvp_record_num,
                           player.max_pve_scene_id, player.guide_step};
    };
    log_on(veteran);
    // The repeat shows that log-on replaces lists instead of appending to them; otherwise the
    // sizes would be 2.
    log_on(veteran);
    EXPECT_THAT(sizes(), testing::Each(1u));
    EXPECT_THAT(counters(), ElementsAre(1, 1, 1, 2, 7));
    // Log-on writes the player's name into the table row of the main hero. The next role has to
    // restore that row, or hero 1900 would stay "Hero".
    EXPECT_EQ(MetaData::instance()->get_chess(1900)->name, "Hero");

    // Marks on new items do not come from the server message, so they survive the change of role.
    player.unchecked_items = {30};
    log_on(R"(name: "Other" mainChessId: 1901)");
    EXPECT_THAT(sizes(), testing::Each(0u));
    // The guide step starts again at 1, unlike the other counters.
    EXPECT_THAT(counters(), ElementsAre(0, 0, 0, 0, 1));
    EXPECT_THAT(player.unchecked_items, ElementsAre(30));
    EXPECT_EQ(MetaData::instance()->get_chess(1900)->name, "Ash");
    EXPECT_EQ(MetaData::instance()->get_chess(1901)->name, "Other");
}

TEST_F(PlayerTest, RingsKeepTheLastListedNewestFirstButCountAll) {
    // The stamp is in milliseconds, just short of 22 s, so the records of seconds 22 to 25 are
    // new.
    std::string role = "offlineTimeStamp: 21999";
    for (int i = 1; i <= 25; ++i)
        role += concat(" mails {id: '", i, "' secsFromEpoch: ", 100 - i, "} robRecords {secsFromEpoch: ", i,
                       "} rankPvpRecords {secsFromEpoch: ", 26 - i, "}");
    log_on(role);
    EXPECT_EQ(player.unread_mail_num, 25);
    // Twenty mails are kept, the last ones listed, 6 to 25. Mail i is dated 100 - i, so 6 is the
    // newest of them, although the dropped 1 to 5 were newer still.
    EXPECT_EQ(player.mails.front()->id, "6");
    EXPECT_EQ(player.mails.back()->id, "25");
    EXPECT_EQ(player.new_rob_record_num, 4);
    EXPECT_EQ(player.rob_records.front().secsFromEpoch, 25);
    EXPECT_EQ(player.rob_records.back().secsFromEpoch, 6);
    // All four new records were listed first and have already been pushed out, but they are
    // counted. This ring holds ten entries, those of seconds 10 down to 1.
    EXPECT_EQ(player.new_rank_pvp_record_num, 4);
    EXPECT_EQ(player.rank_pvp_records.front().secsFromEpoch, 10);

    // The id repeats one already held. The full list drops 25 to make room, and an attachment
    // without an item stays as an empty pair, so later ones keep their position.
    player.add_mail(
        partial_message<client_game::Mail>("id: '7' attachments {num: 4} attachments {itemId: 30 num: 2}"));
    EXPECT_THAT(player.mails.front()->attachments, ElementsAre(Pair(0, 0), Pair(30, 2)));
    EXPECT_EQ(player.mails.back()->id, "24");
    // The id passed in belongs to a mail being deleted. Both mails called 7 go, which takes the
    // list from 20 to 18.
    player.delete_mail(player.mails.front()->id);
    EXPECT_EQ(player.mails.size(), 18u);
}

TEST_F(PlayerTest, AFriendCanBeDeletedByTheListsOwnId) {
    // The argument refers into the list that is being compacted. Once a "b" moves into the first
    // place, the reference would read "b", and the wrong friends would go; the alternating order
    // brings that out.
    player.friends = {{.id = "a"}, {.id = "b"}, {.id = "a"}, {.id = "b"}};
    player.delete_friend(player.friends.front().id);
    EXPECT_THAT(player.friends, ElementsAre(testing::Field(&RoleBriefInfo::id, "b"),
                                            testing::Field(&RoleBriefInfo::id, "b")));
}

TEST_F(PlayerTest, AStageRecordStandsForThreeStarsBelowItsDifficulty) {
    // Difficulty 9 is out of range, so scene 2 gets no entry. For scene 1 the later record
    // replaces the earlier one and resets the difficulties above its own to 0.
    log_on(R"(pveRec {sceneId: 3 diff: 2 star: 1}  pveRec {sceneId: 2 diff: 9 star: 1}
              pveRec {sceneId: 1 diff: 1 star: 2}  pveRec {sceneId: 1 diff: 0 star: 3})");
    EXPECT_THAT(player.pve_stars,
                ElementsAre(ElementsAre(Pair(1, 3), Pair(3, 3)), ElementsAre(Pair(1, 0), Pair(3, 3)),
                            ElementsAre(Pair(1, 0), Pair(3, 1))));
    EXPECT_EQ(player.max_pve_scene_id, 3);
    EXPECT_EQ(player.pve_record(3, 5), 0);
}

TEST_F(PlayerTest, WinsOpenStagesChaptersAndDifficulties) {
    using namespace difficulty;
    log_on();
    EXPECT_THAT(player.available_scene_id(1, easy), ElementsAre(1));
    EXPECT_THAT(player.available_big_scene_id(easy), ElementsAre(1));
    // Normal is still closed for this stage, so the result is ignored.
    player.update_pve_record(1, 3, normal);
    EXPECT_EQ(player.pve_record(1, normal), 0);

    player.update_pve_record(1, 3, easy);
    // A worse result does not lower the three stars already won.
    player.update_pve_record(1, 1, easy);
    player.update_pve_record(2, 2, easy);
    EXPECT_THAT(player.available_big_scene_id(easy), ElementsAre(1, 2));
    EXPECT_THAT(player.available_scene_id(2, easy), ElementsAre(3));
    // Stage 2 has only two stars, and normal needs three on each easy stage of the chapter. Once
    // stage 2 has them, both stages open together.
    EXPECT_THAT(player.available_scene_id(1, normal), IsEmpty());

    player.update_pve_record(2, 3, easy);
    EXPECT_THAT(player.available_scene_id(1, normal), ElementsAre(1, 2));
    EXPECT_THAT(player.available_big_scene_id(normal), ElementsAre(1));
    EXPECT_THAT(player.available_big_scene_id(hard), IsEmpty());
    player.update_pve_record(1, 2, normal);
    // Repeating the easy stage must leave the normal record alone; the 2 stars would be lost if
    // this reset the higher difficulties as records read at log-on do.
    player.update_pve_record(1, 3, easy);
    EXPECT_EQ(player.pve_record(1, normal), 2);
}

TEST_F(PlayerTest, AChapterIsPlayableOnlyUpToItsFirstClosedStage) {
    // Stage 3 is closed because stage 2 has not been won, so stage 4 is not offered despite its
    // star. The chapter itself is still listed. Stage 77 has no row and is logged.
    log_on("pveRec {sceneId: 3 star: 0}  pveRec {sceneId: 4 star: 1}  pveRec {sceneId: 77 star: 1}");
    EXPECT_THAT(player.available_scene_id(2, difficulty::easy), IsEmpty());
    EXPECT_THAT(player.available_big_scene_id(difficulty::easy), ElementsAre(1, 2));
    EXPECT_TRUE(log.take("pve scene 77"));
}

TEST_F(PlayerTest, MarksGoByItemTypeOrSlotType) {
    // The flag says whether the number is an item type (false) or a slot type (true). Duplicates
    // count separately, and 999 has no row, so it matches neither and is never removed.
    player.unchecked_items = {20, 10, 999, 30, 12, 10};
    EXPECT_EQ(player.count_items_uncheck(item_type::equipment, false), 3);
    // The first value of the ruby's row is that of armour, and the material's that of a weapon.
    EXPECT_EQ(player.count_items_uncheck(slot_type::armour, true), 2);
    EXPECT_EQ(player.count_items_uncheck(slot_type::weapon, true), 1);
    player.remove_items_uncheck(slot_type::armour, true);
    EXPECT_THAT(player.unchecked_items, ElementsAre(20, 999, 30, 12));
    player.remove_items_uncheck(item_type::gem, false);
    EXPECT_THAT(player.unchecked_items, ElementsAre(999, 30, 12));
}

TEST_F(PlayerTest, AChargeRaisesTheVipLevelAndTodaysAllowances) {
    log_on("sumCharge: 99 worldBossTimes: 1");
    // The negative total must not disturb the allowances that the next call raises.
    player.set_sum_charge(-5);
    player.set_sum_charge(401);
    EXPECT_EQ(player.vip_lv, 2);
    // Each allowance grows by the difference between the old and new level's rows: the world boss
    // has 1 + (4 - 3) = 2 left, and the others start from 0.
    EXPECT_THAT((std::array{player.world_boss_times, player.rank_pve_times, player.pve_reset_times,
                            player.exchange_times}),
                ElementsAre(2, 2, 3, 4));
    // Still the same level, so a larger total alone changes nothing.
    player.set_sum_charge(499);
    EXPECT_EQ(player.vip_lv, 2);
    player.set_sum_charge(std::numeric_limits<int>::max());
    EXPECT_EQ(player.vip_lv, max_vip_level);
}

TEST_F(PlayerTest, AHeroInTrainingHasOneEntryAndOneNotificationUnlessTheyAreSwitchedOff) {
    std::vector<std::string> pushes;
    const auto host = platform::Host::instance().provide(
        platform::HostActivity::pushMessage, [&](const std::string& text, int seconds, int id) {
            pushes.push_back(concat(id, " ", seconds, " ", text));
        });
    const auto train = [&] {
        pushes.clear();
        // Hero 0 gets an entry in the list but no notification. The second call for 1001 replaces
        // its 600 s with 30 instead of adding an entry.
        log_on("chessInTrain {chessId: 1001 remainSecs: 600}  chessInTrain {chessId: 0 remainSecs: 5}");
        player.add_chess_in_train(1001, 30);
        EXPECT_THAT(player.chess_in_train, ElementsAre(Pair(0, 5), Pair(1001, 30)));
        return pushes;
    };
    // An empty text with 0 seconds goes out under the hero's id before each new notification, so
    // the one for 600 s is withdrawn before the one for 30 s is set.
    EXPECT_THAT(train(), ElementsAre("-1 0 ", "1001 0 ", "1001 600 chess 1001 train complete!", "1001 0 ",
                                     "1001 30 chess 1001 train complete!"));

    // The service that the launch has stopped is not started again, and nothing is scheduled.
    engine::Settings::instance().set_bool(NotificationManager::switch_key, false);
    EXPECT_THAT(train(), ElementsAre("1001 0 ", "1001 0 "));
    // The setting is shared by the whole process, so it is put back for later tests. The checks
    // above are EXPECTs, so this line runs even if one fails.
    engine::Settings::instance().set_bool(NotificationManager::switch_key, true);
}
