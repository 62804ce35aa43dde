// A newcomer, who is this process, meets the veteran, who is another.
#include "Classes/ui/hub/MainUI.h"
#include "Sandbox/rules/Society.h"
#include "Sandbox/seed/Outfit.h"
#include "tests/Classes/ui/mode/RivalsTest.h"
#include "tests/Classes/ui/social/SecondClient.h"

namespace {

using testing::EndsWith;

// The newcomer is driven in this process with the inherited helpers, such as tap and until. The
// veteran is driven by script lines given to play() and read back with text(). What one side does
// reaches the other through the server, so a step that depends on the other player usually polls
// before it checks.
class TwoPlayers : public RivalsTest {
protected:
    void SetUp() override {
        enter_as("newcomer");
        edit_role([](sandbox::Role& role) {
            role.info.set_gold(1000);
            role.info.set_money(50'000);
            role.saved.clear_applicants();
            sandbox::field_team(role, 20, quality::white);
        });
        log_on_again();
        // The guild test needs a veteran who is free to join, so the guild id is cleared before
        // that client opens its main screen.
        server->edit_role(veteran_name, [](sandbox::Role& role) { role.saved.clear_guild_id(); });
        veteran.play({"open MainUI"});
    }

    void say(const std::string& line) {
        driver::retype(*this, "TextField_word", line);
        tap("Button_say");
    }

    // Each poll has the veteran play a short wait before its label is read, so that time passes in
    // that client too. The text must match exactly.
    void veteran_waits_for(const std::string& path, const std::string& text) {
        until(text, [&] {
            veteran.play({"wait 0.02"});
            return veteran.text(path) == text;
        });
    }

    // The initialiser must be qualified: the bare name would mean this member, not yet
    // initialised.
    const std::string veteran_name = sandbox::veteran_name;
    // The callback reaches the server through the fixture. As a member of the derived class, this
    // client is destroyed before the inherited members.
    SecondClient veteran{profile.path(), [this] { server->settle(); }};
};

TEST_F(TwoPlayers, ChatInTheWorldAndInAGuildThatOneFoundsAndTheOtherJoins) {
    // Indexes count from zero, so Label_line[9] is the tenth line. The two lines said below become
    // [10] and [11], which makes twelve.
    veteran.play({"open ChatLayer", "until Label_line[9]"});
    tap("MainUI/Button_chat");
    until("Label_line");
    EXPECT_FALSE(shows("ChatLayer/Button_guild"));
    say("Anyone there? 有人吗");
    EXPECT_EQ(veteran.text("Label_line[10]"), "Anyone there? 有人吗");
    EXPECT_EQ(veteran.text("LabelBMFont_name[10]"), player.name);
    veteran.play({"tap TextField_word", "type Here!", "tap Button_say"});
    until("Label_line[11]");
    EXPECT_EQ(text("Label_line[11]"), "Here!");
    EXPECT_EQ(count("Label_line"), 12u);
    tap("ChatLayer/Button_close");

    drag({840, 130}, {40, 130});
    tap("MainUI/Button_guild");
    tap("GuildJoinLayer/Button_create");
    driver::retype(*this, "TextField_name", "Ninth Flame");
    tap("GuildCreateLayer/Button_create");
    until("GuildHomeLayer");
    EXPECT_FALSE(shows("GuildCreateLayer"));
    EXPECT_EQ(text("GuildHomeLayer/Label_guild_name"), "Ninth Flame");
    shot("guild_home_alone");
    tap("GuildHomeLayer/Button_chat");
    shot("guild_chat_new");

    // The search is by the newcomer's guild label, while the result is recognised by the guild's
    // name.
    veteran.play({"open GuildJoinLayer", "until Label_guild_name", "tap TextField_name",
                  concat("type ", player.guild_label), "tap Button_serch"});
    veteran_waits_for("Label_guild_name", "Ninth Flame");
    // Read before the veteran taps join, so the founder is still the only member.
    EXPECT_EQ(veteran.text("LabelBMFont_id"), "1/50");
    veteran.play({"tap ListView_guild/Button_join", "until GuildHomeLayer", "tap GuildHomeLayer/Button_chat",
                  "tap TextField_word", "type Well met.", "tap Button_say"});
    wait(0.1f);
    // A superset check leaves the order open and lets other lines stand in the chat.
    EXPECT_THAT(texts("ListView_chat"),
                testing::IsSupersetOf({veteran_name + " has joined the guild.", std::string("Well met.")}));
    // The number of messages is the index of the next line: with three, they are [0] to [2] and
    // the next is [3]. It must be taken before say(), which adds one.
    const std::string next_line = concat("ListView_chat/Label_line[", player.guild_messages.size(), "]");
    say("Welcome.");
    EXPECT_EQ(veteran.text(next_line), "Welcome.");

    // The world chat opens over the home, and hears the world there.
    tap("ChatGuildLayer/Button_public");
    until("Label_line[11]");
    veteran.play({"open ChatLayer", "tap TextField_word", "type Join us!", "tap Button_say"});
    until("Label_line[12]");
    tap("ChatLayer/Button_close");
    // There are two members by now, but the list was filled when the founder was alone.
    EXPECT_EQ(count("GuildHomeLayer/img_guild_list"), 1u) << "the home is a snapshot";
}

TEST_F(TwoPlayers, OneAsksTheOtherAgreesAndOneRemovesTheFriend) {
    MainUI::this_layer->friend_button_click();
    until("Label_empty");
    shot("friends_empty");
    tap("Button_apply");
    until("FriendApplyToMe/Label_empty");
    shot("friend_requests_empty");
    tap("FriendApplyToMe/Button_close");

    veteran.play({"open AddFriend", "tap TextField_player_name", "type " + player.name, "tap Button_serch"});
    veteran_waits_for("AddFriend/Label_name", player.name);
    veteran.play({"tap AddFriend/Button_invite"});

    tap("Button_apply");
    // The request comes from the other process, so the row is awaited.
    until("FriendApplyToMe/row");
    EXPECT_EQ(text("FriendApplyToMe/Label_name"), veteran_name);
    tap("Button_agree");
    EXPECT_FALSE(shows("FriendApplyToMe/row"));
    tap("FriendApplyToMe/Button_close");
    EXPECT_EQ(text("LabelBMFont_freind_number"), "1/30");
    veteran.play({"open FriendLayer"});
    // The seventh name is the newcomer's, after six friends whom the veteran had before. The count
    // of 6/30 after the removal shows that those six stay.
    EXPECT_EQ(veteran.text("Label_name[6]"), player.name);

    tap("Button_delete");
    EXPECT_EQ(text("LabelBMFont_freind_number"), "0/30");
    // The layer is opened again so that its list is read after the removal.
    veteran.play({"open FriendLayer", "until Label_name"});
    EXPECT_EQ(veteran.text("LabelBMFont_freind_number"), "6/30");
}

TEST_F(TwoPlayers, ThePlunderedSeesTheRecordReplaysItAndStrikesBack) {
    tap("layer_menu_right/button_gift");
    EXPECT_TRUE(shows("Label_empty"));
    shot("records_plunder_empty");
    tap("Button_arena");
    shot("records_arena_empty");
    tap("RankPvpRecordLayer/Button_close");

    client_game::PlayerForRob victims;
    edit_role([&](sandbox::Role& role) {
        *victims.add_info()->mutable_info() = sandbox::brief_of(role.world, role.saved);
    });
    fill_required_fields(victims);
    // The answer is set up before the veteran opens PlunderUI, and lists the newcomer as the only
    // victim.
    answer_next(GameCommand::players_for_rob, victims);
    // Noted before the raid, since the record must show the difference: 50000 falling to 49000
    // would read 1000.
    const int money = player.money;
    veteran.play({"open PlunderUI"});
    veteran.play({"wait 2", "tap ImageView01/Button _plunder", "until FightUI"});
    frame();
    EXPECT_TRUE(shows("button_gift/img_notice"));

    tap("layer_menu_right/button_gift");
    EXPECT_TRUE(shows("Button_plunder/img_notice"));
    EXPECT_EQ(text("img_lose/plunder_name"), veteran_name);
    EXPECT_EQ(text("plunder_money"), concat(money - player.money));
    EXPECT_THAT(text("LabelBMFont_time"), EndsWith(" ago"));

    tap("Button_review");
    EXPECT_EQ(FightUI::opp_name, veteran_name);
    watch_battle("RobRecordLayer");
    EXPECT_FALSE(shows("Button_plunder/img_notice"));
    tap("Button_counterattack");
    watch_battle("RobRecordLayer");
    // A record can be answered once, so its button no longer takes touches after the fight.
    EXPECT_FALSE(node("Button_counterattack").is_touchable());

    veteran.play({"open RobRecordLayer"});
    EXPECT_EQ(veteran.text("ListView_plunder/plunder_name"), player.name);
    expect_state_equals_server();
}

}  // namespace
