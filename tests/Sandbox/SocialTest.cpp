/*
 * Tests what passes between players: chat, friendship and guilds. Two roles are signed in on their
 * own links, and a test acts on one and reads the pushes or lists on the other. Because take() and
 * ask() hand over whatever waits on a link, a push has to be read before the next check that
 * expects silence.
 */
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// The fixture's sandbox is a member of the base class, so it is already running when mei and jun
// sign in.
class Social : public SandboxTest {
protected:
    std::vector<std::string> friends_of(Client& client) {
        std::vector<std::string> names;
        // The list gets a name because friends() refers into it. Looping over a temporary's
        // friends() directly could leave that reference dangling.
        for (const auto list = client.ask(get_friends).one<GetFriends>(get_friends);
             const auto& each : list.friends())
            names.push_back(each.name());
        return names;
    }

    std::unique_ptr<Client> mei = sign_in("mei");
    std::unique_ptr<Client> jun = sign_in("jun");
};

TEST_F(Social, WorldChatReachesEveryoneButTheSpeaker) {
    // The speaker gets no echo and no confirmation. The %s must come out unchanged, which fails if
    // chat text is ever used as a format string.
    EXPECT_TRUE(mei->ask<ChatReq>(chat, "str: '你好 %s'").frames.empty());
    EXPECT_EQ(jun->take().one<Chat>(chat).name(), "mei");
    EXPECT_TRUE(mei->ask<ChatReq>(chat, "str: '", std::string(101, 'a'), "'").refusal());
    // The newest entry is still the first message, so the refused one of 101 letters was not
    // recorded.
    EXPECT_EQ(jun->ask(chat_history).one<ChatHistory>(chat_history).rec().rbegin()->str(), "你好 %s");
}

TEST_F(Social, FriendshipTakesBothAndEndsForBoth) {
    const std::string mei_id = id_field(mei->at_log_on.id()), jun_id = id_field(jun->at_log_on.id());
    EXPECT_FALSE(
        mei->ask<FindPlayer>(find_player, "name: 'nobody'").one<FindPlayerAck>(find_player).has_info());
    EXPECT_TRUE(mei->ask<AgreeApply>(agree_apply, jun_id).refusal());
    EXPECT_TRUE(mei->ask<ApplyFriend>(apply_friend, mei_id).refusal());
    mei->ask<ApplyFriend>(apply_friend, jun_id);
    // Denying uses the same message type as agreeing and removes the application, so the later
    // agreement has nothing to accept.
    jun->ask<AgreeApply>(deny_apply, mei_id);
    EXPECT_TRUE(jun->ask<AgreeApply>(agree_apply, mei_id).refusal());

    // Applying twice must leave a single entry in jun's list.
    for (int i = 0; i < 2; ++i) mei->ask<ApplyFriend>(apply_friend, jun_id);
    const auto applicants = jun->ask(get_friend_applies).one<GetFriendApplies>(get_friend_applies).friends();
    EXPECT_EQ(std::ranges::count(applicants, "mei", &PlayerInfo::name), 1);
    jun->ask<AgreeApply>(agree_apply, mei_id);
    EXPECT_THAT(friends_of(*mei), ElementsAre("jun"));
    mei->ask<DelFriend>(del_friend, jun_id);
    EXPECT_THAT(friends_of(*jun), ElementsAre());

    // Pebble is a friend straight after the application, with no client there to agree, and may
    // then no longer be recommended.
    mei->ask<ApplyFriend>(apply_friend, id_field(id_of("Pebble")));
    EXPECT_THAT(friends_of(*mei), ElementsAre("Pebble"));
    const auto strangers = mei->ask(recommend_friends).one<RecommendFriends>(recommend_friends).info();
    EXPECT_FALSE(find_by(strangers, &PlayerInfo::name, "Pebble"));
}

TEST_F(Social, OneFoundsAGuildAndTheOtherFindsJoinsAndTalks) {
    const auto found = [&](const char* name) {
        return mei->ask<CreateGuild>(create_guild, "name: '", name, "'");
    };
    edit(*mei, [](Role& role) { role.info.set_gold(1000); });
    // The gold is enough here but the level is not: the same request works once the leader is at
    // level 20.
    EXPECT_TRUE(found("Moths").refusal());
    edit(*mei, [](Role& role) { role.leader().set_level(20); });
    EXPECT_EQ(found("cloudbreakers").refusal(), Fail::guild_name_duplicated);
    const auto guild = found("Moths").one<Guild>(create_guild);
    EXPECT_EQ(guild.member(0).name(), "mei");
    // Founding costs the whole 1000 gold. It could not have been paid if one of the refused tries
    // had taken any.
    EXPECT_EQ(state(*mei).gold(), 0);

    // Part of a name in other letter case finds the guild.
    EXPECT_EQ(jun->ask<SearchGuildName>(search_guild_name, "name: 'MOTH'")
                  .one<SearchGuildACK>(search_guild_name)
                  .info_size(),
              1);
    const auto hits = jun->ask<SearchGuildLabel>(search_guild_label, "label: ", guild.label())
                          .one<SearchGuildACK>(search_guild_label);
    EXPECT_TRUE(jun->ask<GuildMessageReq>(guild_message, "content: 'early'").refusal());
    const auto join = [&] {
        return jun->ask<JoinGuild>(GameCommand::join_guild, id_field(hits.info(0).id()));
    };
    EXPECT_THAT(join().commands(), ElementsAre(GameCommand::join_guild));
    EXPECT_EQ(mei->take().one<GuildMemberAddInform>(guild_member_add).m().name(), "jun");
    EXPECT_TRUE(join().refusal());

    // Signed in before the message is sent, so that the silence on this link proves something.
    const auto outsider = veteran();
    EXPECT_TRUE(jun->ask<GuildMessageReq>(guild_message, "content: 'hello'").frames.empty());
    EXPECT_EQ(mei->take().one<GuildMessageFlood>(guild_message).content(), "hello");
    EXPECT_TRUE(outsider->take().frames.empty());
    // Signing in again returns the guild as stored, which shows that the message was kept and not
    // just passed on.
    EXPECT_EQ(sign_in("mei")->at_log_on.g().message().rbegin()->text(), "hello");
}

}  // namespace
}  // namespace sandbox
