/*
 * Plays the chat, friend, guild, record and mail screens against the sandbox server. The rows come
 * from three sources: the sandbox's answers, messages pushed by a test, and direct writes to the
 * client's Player before a screen reads it. Many tests look at cells that are reused or removed,
 * where a button must act on the row it shows now. Others refuse a request or leave it unanswered,
 * to see that the screen does not run ahead of the server.
 */
#include "Classes/data/Localization.h"
#include "Classes/data/Parse.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/social/RecordLayers.h"
#include "Engine/text/Utf8.h"
#include "tests/Classes/ui/mode/RivalsTest.h"
#include "tools/driver/Screens.h"

namespace {

using namespace client_game;
using testing::Contains, testing::ElementsAre, testing::IsEmpty;

class SocialScreens : public RivalsTest {
protected:
    // Drops what the opening itself requested, so that the checks which follow see only the
    // requests of the test's own taps.
    void open(const char* screen) {
        driver::open_sample(*this, screen);
        take_requests();
    }

    // The scroll offset reaches 0 at the end of the list, not at its start.
    bool is_at_end(const char* list) { return node<ScrollView>(list).offset().y == 0; }
};

// ---- Chat

TEST_F(SocialScreens, TheWorldChatKeepsFiftyLinesOfHistoryAndFollowsLiveOnes) {
    ChatHistory history;
    for (int line = 0; line < 60; ++line)
        *history.add_rec() = whole_message<Chat>(concat("name: 'Pebble' str: 'line ", line, "'"));
    // Keeps the sandbox's history away, so the list stays empty until the test pushes its own.
    ignore_next(GameCommand::chat_history);
    tap("MainUI/Button_chat");
    EXPECT_EQ(count("Label_line"), 0u);
    shot("chat_empty");

    push(GameCommand::chat_history, history);
    EXPECT_EQ(count("Label_line"), 50u);
    EXPECT_EQ(text("Label_line"), "line 10");
    EXPECT_FALSE(is_at_end("ListView_chat"));

    push(GameCommand::chat, history.rec(0));
    wait(0.1f);
    // The limit applies to the history alone: a live line is added to the fifty without pushing
    // one out.
    EXPECT_EQ(count("Label_line"), 51u);
    EXPECT_TRUE(is_at_end("ListView_chat"));
}

TEST_F(SocialScreens, LinesAreSentAsTypedOrPastedUpToTheLimitAndDrawnLiterally) {
    // 25 characters, like the run of W below: one more than the 24 that may be sent. Each takes
    // three bytes, so a limit counted in bytes would cut far earlier.
    const std::string chinese = "云海之上九重天外仙鹤衔灯而来照亮归途万里长风送君行";
    for (const char* screen : {"ChatLayer", "ChatGuildLayer"}) {
        open(screen);
        const bool in_guild = shows("ChatGuildLayer");
        tap("Button_say");
        // An empty field sends nothing, whereas the line of two spaces below is sent as it is.
        EXPECT_THAT(take_requests(), IsEmpty());

        for (const std::string& line :
             {chinese, std::string(25, 'W'), std::string(" %s %1% %n # "), std::string("  ")}) {
            // Pasting brings the whole line in one go and typing one character at a time, and both
            // must stop at the same limit.
            for (const bool pasted : {true, false}) {
                tap("TextField_word");
                if (pasted) type(line);
                // Advances by whole characters, as a step of one byte would split the Chinese
                // ones.
                for (std::size_t at = 0; !pasted && at < line.size(); at = engine::utf8::next(line, at))
                    type(engine::utf8::prefix(std::string_view(line).substr(at), 1));
                tap("Button_say");
                const std::string sent =
                    in_guild ? last_request<GuildMessageReq>(GameCommand::guild_message).content()
                             : last_request<ChatReq>(GameCommand::chat).str();
                EXPECT_EQ(sent, engine::utf8::prefix(line, 24));
                EXPECT_THAT(texts("ListView_chat"), Contains(sent));
                EXPECT_EQ(text("TextField_word"), "");
            }
        }

        // Placeholders that a formatter would fill in, mixed with bytes that are not valid UTF-8:
        // a lone \xff, a three-byte sequence cut after two, and an overlong zero. All of it must
        // come out unchanged.
        const std::string name = "%1%\xff%s", broken = "%s%s%n \xe4\xba %2% \xc0\x80";
        Chat chat;
        chat.set_name(name);
        chat.set_str(broken);
        auto flood = whole_message<GuildMessageFlood>();
        flood.set_talker_name(name);
        flood.set_content(broken);
        in_guild ? push(GameCommand::guild_message, flood) : push(GameCommand::chat, chat);
        wait(0.1f);
        EXPECT_THAT(texts("ListView_chat"), testing::IsSupersetOf({name, broken}));
        node<ScrollView>("ListView_chat").set_offset({0, -180});
        shot(concat(screen, "_scripts"));
        node<ScrollView>("ListView_chat").jump_to_end();
        pixels();  // the broken bytes reach the rasteriser
        shot(concat(screen, "_broken"));
    }
}

TEST_F(SocialScreens, TheGuildChatWordsEachPushAndSurvivesAMissingText) {
    open("ChatGuildLayer");
    // The launcher's name is itself a placeholder. Filled in one after the other, it would turn
    // into the second name, Bo.
    const auto promotion = whole_message<GuildMemberLvChangeInform>(
        "msg { type: MEMBER_LV launcherName: '%2%' accepterName: 'Bo' }");
    // Leaves the end first, so the check below shows that a push brings the list back there.
    node<ScrollView>("ListView_chat").jump_to_start();
    push(GameCommand::guild_member_del,
         whole_message<GuildMemberDelInform>("msg { type: QUIT launcherName: 'Al' }"));
    EXPECT_TRUE(is_at_end("ListView_chat"));
    push(GameCommand::guild_member_lv_change, promotion);
    EXPECT_THAT(texts("ListView_chat"),
                testing::IsSupersetOf({"Herald", "Al has left the guild.", "%2% changed the rank of Bo."}));

    Localization::instance()->guild.erase(guild_text::rank_changed);
    push(GameCommand::guild_member_lv_change, promotion);
    EXPECT_TRUE(log.take("guild"));
    // The first push showed this very sentence, so its absence covers that row as well as the new
    // one.
    EXPECT_THAT(texts("ListView_chat"), testing::Not(Contains("%2% changed the rank of Bo.")));
}

// ---- Friends

TEST_F(SocialScreens, EveryPartOfAFriendsRowIsInViewAndItsButtonRemovesThatFriend) {
    for (const char* screen : {"AddFriend", "FriendApplyToMe", "FriendLayer"}) {
        open(screen);
        const Rect view = node(concat(screen, "/ScrollView")).world_box();
        for (const auto& part : node(concat(screen, "/row")).children()) {
            // Both the origin and the opposite corner must lie in the view, which puts the whole
            // box inside it.
            const Rect box = part->world_box();
            EXPECT_TRUE(view.contains(box.origin) &&
                        view.contains(box.origin + Vec2{box.size.width, box.size.height}))
                << screen << "/" << part->name();
        }
    }

    // Copied before the tap, because the removal shifts the list and place 1 then holds another
    // friend.
    const std::string second = player.friends.at(1).id;
    tap("Button_delete[1]");
    EXPECT_EQ(last_request<DelFriend>(GameCommand::del_friend).id(), second);
    EXPECT_EQ(count("row"), 5u);
}

TEST_F(SocialScreens, TheFriendListsTabsAndMessageButtonsDoNothing) {
    open("FriendLayer");
    const std::size_t rows = count("FriendLayer/row");
    for (const char* button : {"Button_freinds", "Button_plunder", "Button_arena", "Button_system",
                               "Button_enemy", "Button_message"}) {
        // The buttons have to accept the tap, or the missing request would prove nothing.
        ASSERT_TRUE(node(concat("FriendLayer/", button)).is_touchable()) << button;
        tap(concat("FriendLayer/", button));
        EXPECT_THAT(take_requests(), IsEmpty()) << button;
    }
    EXPECT_EQ(count("FriendLayer/row"), rows);
    // The friend list is still the topmost child, so no button opened a layer over it.
    EXPECT_EQ(MainUI::this_layer->children().back().get(), &node("FriendLayer"));
}

TEST_F(SocialScreens, FoundPlayersReplaceTheRecommendedUntilTheScreenCloses) {
    open("AddFriend");
    const std::size_t recommended = count("AddFriend/row");
    tap("Button_invite");
    EXPECT_EQ(count("AddFriend/row"), recommended - 1);

    for (const char* name : {"Pebble", "Nobody", "Tea Thief"}) {
        driver::retype(*this, "TextField_player_name", name);
        tap("Button_serch");
    }
    tap("Button_invite[1]");
    // Tea Thief at place 1 shows that finds add up in the order of the searches, and that the
    // search for Nobody put no row between the two.
    EXPECT_EQ(last_request<ApplyFriend>(GameCommand::apply_friend).id(),
              server->role("Tea Thief").info().id());
    EXPECT_EQ(count("AddFriend/row"), 2u);

    tap("Button_pre");
    tap("Button_add_freinds");
    // The finds last only as long as the screen. Opened again, it offers as many players as at
    // first, before the invitation.
    EXPECT_EQ(count("AddFriend/row"), recommended);
}

TEST_F(SocialScreens, ADeclinedRequestMakesNoFriend) {
    open("FriendApplyToMe");
    const std::string second = player.friend_applies.at(1).id;
    tap("Button_deny[1]");
    EXPECT_EQ(last_request<AgreeApply>(GameCommand::deny_apply).id(), second);
    EXPECT_EQ(count("FriendApplyToMe/row"), 2u);
    // The sandbox still counts the veteran's 6 friends, so the declined player was not added
    // there.
    EXPECT_EQ(server->role(player.name).friends_size(), 6);
}

// ---- Guilds

TEST_F(SocialScreens, OnlySixCharactersThatMakeANumberSearchByLabelAndNoHitKeepsTheRows) {
    open("GuildJoinLayer");
    const auto rows = texts("ListView_guild");
    const auto search = [&](const char* wanted) {
        driver::retype(*this, "TextField_name", wanted);
        tap("Button_serch");
        return take_requests();
    };
    // A sign counts as one of the six characters, and leading zeros are allowed: 000042 is sent as
    // 42.
    for (const auto& [wanted, label] : {std::pair{"000042", 42}, {"-12345", -12345}, {"+12345", 12345}}) {
        EXPECT_THAT(search(wanted), ElementsAre(GameCommand::search_guild_label)) << wanted;
        EXPECT_EQ(last_request<SearchGuildLabel>(GameCommand::search_guild_label).label(), label);
    }
    // Each misses one condition: five characters, seven, a letter at the end, a space in front,
    // and two signs.
    for (const char* wanted : {"12345", "1234567", "12345x", " 12345", "+-1234"}) {
        EXPECT_THAT(search(wanted), ElementsAre(GameCommand::search_guild_name)) << wanted;
        EXPECT_EQ(last_request<SearchGuildName>(GameCommand::search_guild_name).name(), wanted);
    }
    // None of the five names found a guild, and the rows from before are still there.
    EXPECT_EQ(texts("ListView_guild"), rows);
    search("crane");
    EXPECT_EQ(text("Label_guild_name"), "Order of the Crane");
}

TEST_F(SocialScreens, AReusedGuildRowJoinsItsNewGuild) {
    // Unanswered, the list shows its empty state until the test pushes thirty guilds.
    ignore_next(GameCommand::list_guilds);
    open("GuildJoinLayer");
    EXPECT_TRUE(shows("Label_empty"));
    shot("guild_join_empty");
    SearchGuildACK guilds;
    for (int number = 0; number < 30; ++number) {
        *guilds.add_info() = whole_message<SearchGuildACK::Info>(
            concat("id: 'g", number, "' name: 'Wandering Willows ", number, "' memberCount: ", 25 + number));
    }
    push(GameCommand::list_guilds, guilds);
    EXPECT_FALSE(shows("Label_empty"));
    node<ScrollView>("ListView_guild").jump_to_end();
    shot("guild_join_long");
    // A point on the join button of the bottom row. That cell showed another guild before the
    // jump, so g29 proves that its button went along with the new content.
    tap_at({730, 115});
    EXPECT_EQ(last_request<JoinGuild>(GameCommand::join_guild).id(), "g29");
}

TEST_F(SocialScreens, TheSearchScreenOffersTheFirstGuildAndJoiningLeadsToItsHome) {
    edit_role([](sandbox::Role& role) { role.saved.clear_guild_id(); });
    // The client learns that it has no guild from the new logon.
    log_on_again();
    open("GuildSearchLayer");
    tap("img_guild/Button_serch");
    EXPECT_FALSE(shows("img_guild"));
    tap("img_serch/Button_serch");
    EXPECT_FALSE(shows("img_serch"));
    // Both buttons only switch between the panels. With nothing typed, no search is sent.
    EXPECT_THAT(take_requests(), IsEmpty());

    SearchGuildName search;
    search.set_name("crane");
    // Sent past the screen's own field. The answer alone has to fill the panel with the guild.
    send(GameCommand::search_guild_name, search);
    frame();
    tap("img_guild/Button_join");
    EXPECT_FALSE(shows("GuildSearchLayer"));
    EXPECT_EQ(text("GuildHomeLayer/Label_guild_name"), "Order of the Crane");

    // All three doors lead to the same layer, which has to close before the next tap.
    for (const char* door : {"Button_mobai", "Button_copies", "Button_battle"}) {
        tap(concat("GuildHomeLayer/", door));
        tap("BuildLayer/Button_close");
    }
}

TEST_F(SocialScreens, FoundingNamesTheFirstConditionThatFails) {
    const struct {
        const char* name;
        int level, gold, tip;
        const char* argument;
    } cases[] = {{"+12345", 19, 0, tip::guild_name_is_number, ""},
                 {"Nine", 19, 0, tip::guild_needs_level, "20"},
                 {"Nine", 20, 999, tip::not_enough, "Gold"},
                 {"12345678901", 20, 1000, 0, ""}};
    // The first founder fails on all three conditions and the second on level and gold, so each
    // tip shows which check comes first: name, level, gold. Level 20 and 1000 gold are just
    // enough, and eleven digits pass as a name where +12345 does not.
    for (const auto& founder : cases) {
        edit_role([&](sandbox::Role& role) {
            role.leader().set_level(founder.level);
            role.info.set_gold(founder.gold);
        });
        log_on_again();
        open("GuildCreateLayer");
        driver::retype(*this, "TextField_name", founder.name);
        tap("GuildCreateLayer/Button_create");
        // A tip means that the client stopped by itself. Without one, exactly the request to found
        // the guild goes out.
        EXPECT_EQ(take_requests().size(), founder.tip ? 0u : 1u);
        if (!founder.tip) continue;
        EXPECT_THAT(texts("MainUI"),
                    Contains(fill_in(Localization::instance()->error_des(founder.tip), founder.argument)));
    }
}

// ---- Records and mail

TEST_F(SocialScreens, OnlyALossShowsMoneyAndOnlyAFirstBlowCanBeAnswered) {
    const struct {
        bool revenge, may_strike_back, lost, has_button;
    } cases[] = {{false, true, true, true},
                 {false, false, true, true},
                 {false, true, false, false},
                 {true, true, true, false},
                 {true, false, false, false}};
    // The button shows for a loss that was not itself a revenge. Whether it can be tapped depends
    // on may_strike_back alone, as the first two cases differ in nothing else.
    for (const auto& [revenge, may_strike_back, lost, has_button] : cases) {
        player.rob_records.assign(1, {"id", "id", "Bo", 9, 450, revenge, may_strike_back, lost});
        open("RobRecordLayer");
        EXPECT_EQ(text(lost ? "img_lose/plunder_name" : "img_victory/plunder_name"), "Bo");
        EXPECT_EQ(shows("plunder_money"), lost);
        ASSERT_EQ(shows("Button_counterattack"), has_button);
        if (!has_button) continue;
        EXPECT_EQ(node("Button_counterattack").is_touchable(), may_strike_back);
    }
}

TEST_F(SocialScreens, ARefusedFightLeavesNoCoverAndUsesUpNoCounterattack) {
    open("RankPvpRecordLayer");
    expect_one_request_until_refused("Button_review", GameCommand::rank_pvp_replay);

    edit_role([](sandbox::Role& role) {
        // The server keeps the newest record last, while the client's list has it in front. The
        // three values make it a loss that may still be answered.
        RobRecord& newest = *role.info.mutable_robrecords()->rbegin();
        newest.set_attackerwin(true);
        newest.set_revenge(false);
        newest.set_robback(true);
    });
    log_on_again();
    open("RobRecordLayer");
    expect_one_request_until_refused("Button_review", GameCommand::rob_replay);
    expect_one_request_until_refused("Button_counterattack", GameCommand::rob_back);
    // The refusal must clear the record chosen for the counterattack, or it would outlive the
    // attempt.
    EXPECT_EQ(RobRecordLayer::record_id, "");
    ignore_next(GameCommand::rob_back);
    tap("Button_counterattack");
    open("RobRecordLayer");  // the screen goes before any answer comes
    tap("Button_review");
    until("FightUI");
    // The counterattack was never answered, so the record has to stay open for another one, even
    // after its screen was replaced and a replay was watched.
    EXPECT_TRUE(player.rob_records.front().robBack);
}

TEST_F(SocialScreens, AnArenaRecordShowsAtOnceAndAReplayLeadsBackToTheRecords) {
    open("RankPvpRecordLayer");
    push(GameCommand::rank_pvp_record, whole_message<RankPvpRecord>("attackName: 'Bo' rankDelta: -3"));
    // The pushed record goes to the top at once, which moves the earlier ones down: place 1 is now
    // the one that was first.
    EXPECT_EQ(text("plunder_name"), "Bo");
    EXPECT_EQ(text("plunder_money"), "-3");

    EXPECT_THAT(texts("ListView_arena"), Contains("-8")) << "the veteran's own loss";

    const std::string challenger = text("plunder_name[1]");
    tap("Button_review[1]");
    // The replay must name the player of the tapped row and not of the pushed one.
    EXPECT_EQ(FightUI::opp_name, challenger);
    watch_battle("RankPvpRecordLayer");
}

TEST_F(SocialScreens, AnAttachmentIsTakenOnceAndReadingPutsTheHubsDotOut) {
    open("RobRecordLayer");
    edit_role([](sandbox::Role& role) { role.mail("For you.", {{item_id::gold, 70}}); });
    // Read after the mail was added and before its tab opens, as opening the tab is what counts as
    // reading.
    const int unread = player.unread_mail_num;
    tap("Button_arena");
    tap("Button_system");
    EXPECT_EQ(text("Button_system/LabelBMFont_number"), concat(unread));
    EXPECT_FALSE(shows("button_gift/img_notice"));

    const int gold = player.gold;
    const std::size_t mails = count("Button_get");
    ignore_next(GameCommand::get_mail_attachment);
    tap("Button_get");
    // The mail stays in the list until the server answers, since a lost request must not lose the
    // attachment.
    EXPECT_EQ(count("Button_get"), mails);
    const auto request = last_request<GetMailAttachment>(GameCommand::get_mail_attachment);
    tap("Button_get");
    // Repeats the unanswered request by hand. One mail goes and 70 gold arrive once, so the second
    // tap on the button added nothing.
    send(GameCommand::get_mail_attachment, request);
    frame();
    EXPECT_EQ(count("Button_get"), mails - 1);
    EXPECT_EQ(player.gold, gold + 70);

    // Collects from the top until none is left; each answer removes a row and moves the next one
    // to the first place.
    for (std::size_t left = mails - 1; left > 0; --left) tap("Button_get");
    EXPECT_TRUE(shows("Label_empty"));
    shot("mail_empty");
    expect_state_equals_server();
}

TEST_F(SocialScreens, CollectingAMailFarDownKeepsTheListThere) {
    edit_role([](sandbox::Role& role) {
        for (int mail = 0; mail < 10; ++mail) role.mail("For you.", {{item_id::gold, 1}});
    });
    open("MailLayer");
    // Brings the seventh mail into view, so that a list which jumps back to its start would show a
    // different position afterwards.
    node<ScrollView>("ListView_mail").reveal(node("ListView_mail").children()[6]->box());
    const Vec2 place = center_of("Button_get[6]");
    tap("Button_get[6]");
    EXPECT_EQ(player.mails.size(), 14u);
    // The next mail has moved up into the gap, so the same place now belongs to it at the same
    // height.
    EXPECT_EQ(center_of("Button_get[6]").y, place.y);
}

TEST_F(SocialScreens, AMailsKindDecidesHowManyAttachmentsShow) {
    open("MailLayer");
    const struct {
        int kind, attachments;
        std::size_t rows, slots;
    } cases[] = {{0, 0, 1, 0}, {2, 5, 1, 4}, {1, 5, 1, 1}, {1, 0, 1, 0}, {3, 2, 1, 2}, {4, 2, 0, 0}};
    for (const auto& [kind, attachments, rows, slots] : cases) {
        auto mail = partial_message<client_game::Mail>(concat("contentFlag: ", kind));
        for (int index = 0; index < attachments; ++index) mail.add_attachments()->set_itemid(item_id::gold);
        // Added to every mail, and it must not take up a slot: the cases with no other attachment
        // expect 0.
        mail.add_attachments()->set_itemid(-7);  // no such item
        fill_required_fields(mail);
        // Leaves the pushed mail as the only one, so the counts belong to this case.
        player.mails.clear();
        push(GameCommand::mail_incoming, mail);
        EXPECT_EQ(count("Button_get"), rows) << kind;
        EXPECT_EQ(count("ListView_mail/img_icon"), slots) << kind;
    }
}

// ---- All the lists

TEST_F(SocialScreens, ListsMayBeEmptyOrLongAndTheirLastRowCanBeReached) {
    const struct {
        const char *screen, *list, *button;
    } lists[] = {{"FriendLayer", "ScrollView", "Button_delete"},
                 {"AddFriend", "ScrollView", "Button_invite"},
                 {"FriendApplyToMe", "ScrollView", "Button_agree"},
                 {"GuildHomeLayer", "ListView_members", "Button_mobai"},
                 {"RobRecordLayer", "ListView_plunder", "Button_review"},
                 {"MailLayer", "ListView_mail", "Button_get"},
                 {"RankPvpRecordLayer", "ListView_arena", "Button_review"}};
    const std::string name = "Wu Meadowbloom";
    const RoleBriefInfo other{"id", 1903, 0, name, 100, 9'000'000};
    const auto mail = std::make_shared<::Mail>(whole_message<client_game::Mail>(
        "content: 'These were kept for you while your bag was full. The stewards ask you to make room for "
        "them soon.' attachments { itemId: 1 num: 1000000 }"));
    // Nothing at all, and more rows than a view holds at once.
    for (const std::size_t length : {0, 31}) {
        player.guild_members.assign(length, {"id", name, 0, 100, 10});
        player.rob_records.assign(length, {"id", "id", name, 100, 1'000'000, false, false, true});
        player.rank_pvp_records.assign(length, {"id", "id", name, 100, -1234});
        // All entries share one mail object, which is enough for drawing the rows.
        player.mails.assign(length, mail);
        for (const auto& [screen, list, button] : lists) {
            open(screen);
            // The friend lists are filled after the opening and then drawn again, whereas the
            // others must be in place before their screens are built.
            player.friends.assign(length, other);
            player.friend_applies = player.recommend_friends = player.friends;
            MainUI::this_layer->refresh_friend_ui();

            auto& view = node<ScrollView>(concat(screen, "/", list));
            view.jump_to_end();
            shot(concat(screen, length ? "_long" : "_empty"));
            const std::string buttons = concat(screen, "/", list, "/", button);
            // Buttons may be missing only when the list is empty; otherwise the index of the last
            // one below would be out of range.
            ASSERT_EQ(count(buttons) == 0, length == 0) << screen;
            if (length == 0) continue;
            // After the jump to the end, the middle of the last button must lie inside the view,
            // where a tap can reach it.
            EXPECT_TRUE(view.world_box().contains(center_of(concat(buttons, "[", count(buttons) - 1, "]"))))
                << screen;
        }
    }
}

}  // namespace
