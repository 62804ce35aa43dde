/*
 * Checks the lists that other players fill: friends, search results, mail, fight records and the
 * guild. Each push changes a list of the shared player, and the tests look at what it then holds,
 * in which order, and whether it was stored by the time its signal fired. Some messages replace a
 * list, some add to it and some change a single entry, so several pushes in a row are needed to
 * tell these apart.
 */
#include "tests/Classes/replies/RepliesTest.h"

namespace {

using SocialReplies = RepliesTest;

// Keeps the order of the list, so the checks made with it also show where an entry was put.
template <class List>
std::vector<std::string> ids(const List& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list) ids.push_back(entry.id);
    return ids;
}

TEST_F(SocialReplies, AFriendListIsReplacedAndAnEmptyBodyEmptiesIt) {
    // The pairs hold references to the player's lists, so a check after a push sees the new
    // content and not a copy from before.
    const std::pair<GameCommand, const std::vector<RoleBriefInfo>&> lists[] = {
        {GameCommand::recommend_friends, player.recommend_friends},
        {GameCommand::get_friends, player.friends},
        {GameCommand::get_friend_applies, player.friend_applies},
    };
    // The three messages are the same on the wire.
    for (const auto& [command, list] : lists) {
        push<client_game::GetFriends>(command, R"(friends { id: "old" })");
        // The entry "old" has to go, and the new ones stay in the order sent, not sorted by id.
        push<client_game::GetFriends>(command, R"(friends { id: "b" } friends { id: "a" })");
        EXPECT_THAT(ids(list), ElementsAre("b", "a"));
        network.push(command);
        EXPECT_THAT(list, IsEmpty());
    }
}

TEST_F(SocialReplies, SearchResultsAddUpAndAMissShowsATip) {
    push<client_game::FindPlayerAck>(GameCommand::find_player, R"(info { id: "a" })");
    // An empty result shows the tip but keeps "a" from the search before, to which "b" is then
    // added.
    push<client_game::FindPlayerAck>(GameCommand::find_player, "");
    push<client_game::FindPlayerAck>(GameCommand::find_player, R"(info { id: "b" })");
    EXPECT_THAT(ids(player.found_players), ElementsAre("a", "b"));
    EXPECT_THAT(tips(), ElementsAre("Nobody"));
}

TEST_F(SocialReplies, MailAndRecordsAreStoredBeforeTheirSignalsFire) {
    // Each listener notes the size of its list at the moment the signal fires. A handler that
    // signalled first and stored afterwards would note one entry too few.
    std::vector<std::size_t> sizes;
    listen(GameSession::new_mail_inform_sig, [&] { sizes.push_back(player.mails.size()); });
    listen(GameSession::get_mail_attachment_sig, [&] { sizes.push_back(player.mails.size()); });
    listen(GameSession::new_rob_inform_sig, [&] { sizes.push_back(player.rob_records.size()); });
    listen(GameSession::rank_pvp_record_inform_sig, [&] { sizes.push_back(player.rank_pvp_records.size()); });

    push<client_game::Mail>(GameCommand::mail_incoming, R"(id: "m")");
    push<client_game::Id>(GameCommand::get_mail_attachment, R"(id: "m")");
    push<client_game::RobRecord>(GameCommand::rob_record, R"(id: "first")");
    push<client_game::RobRecord>(GameCommand::rob_record, R"(id: "second")");
    push<client_game::RankPvpRecord>(GameCommand::rank_pvp_record, R"(id: "duel")");

    // The mail is there on arrival (1) and gone once its attachment is taken (0). The robberies
    // then give 1 and 2, and the duel 1.
    EXPECT_THAT(sizes, ElementsAre(1, 0, 1, 2, 1));
    // The newest record goes to the front.
    EXPECT_THAT(ids(player.rob_records), ElementsAre("second", "first"));
    // The unread count ends at 1 although the mail itself has gone by then.
    EXPECT_THAT(
        (std::array{player.unread_mail_num, player.new_rob_record_num, player.new_rank_pvp_record_num}),
        ElementsAre(1, 2, 1));
}

TEST_F(SocialReplies, TheGuildFollowsItsPushes) {
    push<client_game::Guild>(
        GameCommand::create_guild,
        R"(id: "g" name: "Cranes" lv: 1 label: 77 member { id: "me" } message { type: JOIN })");
    EXPECT_EQ(std::tie(player.guild_id, player.guild_name, player.guild_lv, player.guild_label),
              std::tuple("g", "Cranes", 1, 77));

    push<client_game::GuildMemberAddInform>(GameCommand::guild_member_add,
                                            R"(m { id: "a" } msg { type: JOIN })");
    push<client_game::GuildMemberAddInform>(GameCommand::guild_member_add,
                                            R"(m { id: "b" } msg { type: JOIN })");
    push<client_game::GuildMemberLvChangeInform>(GameCommand::guild_member_lv_change,
                                                 R"(m { id: "a" glv: 2 } msg { type: MEMBER_LV })");
    // After the two joins the order was "me", "a", "b". The level change takes the old "a" out and
    // puts the new one at the back, without a duplicate.
    EXPECT_THAT(ids(player.guild_members), ElementsAre("me", "b", "a"));

    push<client_game::GuildMemberDelInform>(GameCommand::guild_member_del, R"(id: "b" msg { type: QUIT })");
    push<client_game::GuildMessageFlood>(GameCommand::guild_message,
                                         R"(talker_name: "A" timeStamp: 9 content: "hi")");
    EXPECT_THAT(ids(player.guild_members), ElementsAre("me", "a"));
    // One message came with the new guild, two with the joins, one each with the level change and
    // the departure, and the last is the chat line.
    ASSERT_EQ(player.guild_messages.size(), 6u);
    EXPECT_THAT(player.guild_messages.back(),
                testing::FieldsAre("A", "", 9, "hi", MetaGuildMessage::TALK, IsEmpty()));

    // Joining another guild takes over its data whole: neither members nor messages of the first
    // one may remain.
    push<client_game::Guild>(GameCommand::join_guild, R"(id: "other" member { id: "z" })");
    EXPECT_EQ(player.guild_id, "other");
    EXPECT_THAT(ids(player.guild_members), ElementsAre("z"));
    EXPECT_THAT(player.guild_messages, IsEmpty());
}

}  // namespace
