/*
 * Tests the sandbox's servers from outside: accounts, game log on, framing, storage, ports, the
 * update location and the test commands. Most tests talk through a Peer or a signed-in Client and
 * look at refusals, frames or a closed link. Those that need other options replace the fixture's
 * sandbox with box.emplace(), which ends the old one, so clients must sign in after it.
 */
#include <fstream>
#include "Shared/Frame.h"
#include "tests/Sandbox/SandboxTest.h"
#include "tools/support/TempFolder.h"

namespace sandbox {
namespace {

using namespace client_account;
using testing::HasSubstr;
using testing::Not;

using Servers = SandboxTest;

TEST_F(Servers, AccountsNeedTheirPassword) {
    Peer server(*box, box->ports().account);
    const auto create = [&](const char* text) {
        return server.ask<CreateAccount>(AccountCommand::create_account, text).refusal();
    };
    // Neither the server list nor a game server is open to a link that has not logged on.
    EXPECT_TRUE(server.ask(AccountCommand::server_list).refusal());
    EXPECT_TRUE(server.ask<ChoseGameServer>(AccountCommand::choose_server, "serverId: 1").refusal());
    EXPECT_EQ(create("account_name: '' password: 'p'"), Fail::incorrect_account_name_length);
    // The quote and the SQL after it must be stored as plain text. The accounts created next show
    // that the database still works.
    EXPECT_EQ(create(R"(account_name: 'x"); DROP TABLE records; --' password: 'p')"), std::nullopt);
    EXPECT_EQ(create("account_name: 'mei' password: 'lotus'"), std::nullopt);
    // Repeating the same name and password is no error, which lets admit() run again for a known
    // account. Another password for that name is refused.
    EXPECT_EQ(create("account_name: 'mei' password: 'lotus'"), std::nullopt);
    EXPECT_EQ(create("account_name: 'mei' password: 'pine'"), Fail::account_already_exist);
    // In the text format \0 is a zero byte, so this password is "lotus", a zero and an "x". A
    // comparison that stops at the zero would take it for the right one.
    EXPECT_EQ(server.ask<AccountLogOn>(AccountCommand::log_on, R"(account_name: 'mei' password: 'lotus\0x')")
                  .refusal(),
              Fail::incorrect_password_or_accountname);

    // A reconnect sends these two without waiting.
    AccountLogOn credentials;
    credentials.set_account_name("mei");
    credentials.set_password("lotus");
    // write() does not wait for a reply, so the ask() after it collects the answers to both
    // requests. Choosing a server works only if the log on was handled first.
    server.write(encode_frame(AccountCommand::log_on, credentials.SerializeAsString()));
    const Answer both = server.ask<ChoseGameServer>(AccountCommand::choose_server, "serverId: 2");
    EXPECT_EQ(both.frames.size(), 2u);
    EXPECT_FALSE(both.one<ChoseCameServerACK>(AccountCommand::choose_server).code().empty());
}

TEST_F(Servers, GameLogOnNeedsAnUnusedCodeAndTheAccountsOwnRole) {
    const std::string code = "validateCode: '" + admit("mei").code + "' ";
    Client client(*box);
    EXPECT_TRUE(client.ask(rank_info).refusal());
    EXPECT_TRUE(client.ask<CreateRole>(create_role, "mainChessId: 1900 name: 'Mei'").refusal());
    // A code belongs to the account it was issued for. This failed try must not use it up, because
    // the next line still logs on with it.
    EXPECT_TRUE(client.ask<LogOn>(log_on, code, "accountName: 'veteran'").refusal());
    EXPECT_THAT(client.ask<LogOn>(log_on, code, "accountName: 'mei'").commands(), ElementsAre(log_on));
    // The code is spent now, so a second link cannot log on with it.
    EXPECT_TRUE(Client(*box).ask<LogOn>(log_on, code, "accountName: 'mei'").refusal());
    EXPECT_TRUE(client.ask<RoleLogOn>(role_log_on, "roleId: '", id_of(veteran_name), "'").refusal());

    const auto create = [&](const std::string& name, int leader = first_leader) {
        return client.ask<CreateRole>(create_role, "mainChessId: ", leader, " name: '", name, "'").refusal();
    };
    EXPECT_EQ(create("ARIA moonveil"), Fail::role_name_duplicated);
    // An empty name, a leading space, a line break and 21 letters are all refused with the same
    // reason. The text format turns the \n into the line break.
    for (const std::string& bad :
         {std::string(), std::string(" Mei"), std::string("a\\nb"), std::string(21, 'x')})
        EXPECT_EQ(create(bad), Fail::incorrect_account_name_length) << bad;
    EXPECT_TRUE(create("Mei", first_hero));
    // Eight characters that take 24 bytes in UTF-8. The name is accepted although 21 plain letters
    // are not, so the limit does not count bytes.
    EXPECT_FALSE(create("云中的灯笼守护者"));
    // The account has its one role by now, so even a good name is refused.
    EXPECT_TRUE(create("Second"));
}

TEST_F(Servers, ASecondLogOnTakesTheRoleOver) {
    const auto first = veteran();
    const auto second = veteran();
    EXPECT_TRUE(first->is_closed());
    // The push must arrive on the link that logged on last.
    box->edit_role(veteran_name, [](Role& role) { role.gain(Number::gold, 1); });
    EXPECT_THAT(second->take().commands(), ElementsAre(numerical_change));
}

TEST_F(Servers, ABadFrameClosesItsConnectionOnly) {
    const auto client = sign_in("mei");
    Peer oversized(*box, box->ports().game), garbled(*box, box->ports().account);
    // Only a header is sent, with a length one above the maximum. The server has to close on the
    // header alone, without waiting for a body.
    const auto header = FrameHeader{.body_length = max_body_length + 1, .command = 1}.encode();
    oversized.write({header.data(), header.size()});
    garbled.write(encode_frame(AccountCommand::log_on, "\xff\xff"));
    EXPECT_TRUE(oversized.is_closed());
    EXPECT_TRUE(garbled.is_closed());

    EXPECT_TRUE(client->ask(KEEP_ALIVE_CMD).frames.empty());
    // Test commands are refused unless the options ask for them, and the refusal leaves the link
    // open.
    EXPECT_TRUE(client->ask(test_pass_pve).refusal());
    FindPlayer request;
    request.set_name("pebble");
    // The frame arrives one byte at a time. take() runs before each write, so it shows that no
    // answer comes until the last byte is there.
    for (const char byte : encode_frame(find_player, request.SerializeAsString())) {
        EXPECT_TRUE(client->take().frames.empty());
        client->write({&byte, 1});
    }
    EXPECT_EQ(client->take().one<FindPlayerAck>(find_player).info().name(), "Pebble");

    box->drop_connections();
    EXPECT_TRUE(client->is_closed());
}

TEST_F(Servers, WhatWasAnsweredIsOnDiskAndNoSecretIs) {
    const TempFolder live, copy;
    // This sandbox keeps its data in a file. The options must carry the test's clock and assets
    // too, which options() adds.
    box.emplace(options({.database = live.path() / "sandbox.db"}));
    const auto client = sign_in("mei");
    // A second admission yields the password of the account and a code that is still unused, so
    // both can be looked for in the files.
    const Admission secrets = admit("mei");
    client->ask<Id>(get_gift, id_field("ninefold"));
    const RoleInfo answered = state(*client);

    // The files of a running sandbox are what a kill would leave.
    std::filesystem::copy(live.path(), copy.path());
    for (const auto& file : std::filesystem::directory_iterator(copy.path())) {
        const std::string bytes(std::istreambuf_iterator<char>(std::ifstream(file.path()).rdbuf()), {});
        for (const std::string& secret : {secrets.password, secrets.code, std::string("desktop:")})
            EXPECT_EQ(bytes.find(secret), std::string::npos);
    }
    // The first sandbox still holds this database, so a second one must refuse to start on it.
    EXPECT_THROW(Sandbox(options({.database = live.path() / "sandbox.db"})), std::runtime_error);

    // From here on the sandbox runs on the copied files, as after a kill.
    box.emplace(options({.database = copy.path() / "sandbox.db"}));
    const auto again = sign_in("mei");
    // The clock has not moved, so the whole role has to match, field by field. The gift code must
    // also still count as used.
    EXPECT_EQ(state(*again).DebugString(), answered.DebugString());
    EXPECT_EQ(again->ask<Id>(get_gift, id_field("ninefold")).refusal(), Fail::gift_code_incorrect);
}

TEST_F(Servers, RestartsOnItsPortsAndNamesOneThatIsTaken) {
    const auto client = sign_in("mei");
    const Ports ports = box->ports();
    box->stop();
    EXPECT_TRUE(client->is_closed());
    box->start();
    EXPECT_EQ(box->ports().game, ports.game);
    // at_log_on is the client's own copy and outlives the closed link, so it can be compared with
    // the role after the restart.
    EXPECT_EQ(sign_in("mei")->at_log_on.id(), client->at_log_on.id());

    // The running sandbox holds this port, and the message has to name the number.
    EXPECT_THAT(
        [&] { Sandbox(options({.ports = {.account = ports.account}})); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(ports.account) + " is in use")));
}

TEST_F(Servers, TheUpdateLocationServesItsFolderAndNothingBeyond) {
    const TempFolder folder;
    folder.write("updates/ui.zip", "package");
    // This file really exists beside the served folder, so a path that climbed out of it would
    // find something to return.
    folder.write("private", "secret");
    box.emplace(options({.updates = folder.path() / "updates"}));
    const auto fetch = [&](const std::string& request) {
        Peer http(*box, box->ports().update);
        http.write(request + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        return http.read();
    };
    // Nobody wrote this file to the folder, so the sandbox makes it itself. PK are the first bytes
    // of a zip archive.
    EXPECT_THAT(fetch("GET /version_info.zip"), HasSubstr("\r\n\r\nPK"));
    EXPECT_THAT(fetch("GET /ui.zip"), testing::EndsWith("\r\n\r\npackage"));
    // HEAD gives the length of "package", which is 7, but leaves out the body.
    EXPECT_THAT(fetch("HEAD /ui.zip"), AllOf(HasSubstr("Content-Length: 7"), Not(HasSubstr("package"))));
    for (const char* path : {"/../private", "/..", "/", "/missing.zip"})
        EXPECT_THAT(fetch(std::string("GET ") + path), testing::StartsWith("HTTP/1.1 404")) << path;
}

TEST_F(Servers, TestCommandsWorkWhenAskedFor) {
    box.emplace(options({.test_commands = true}));
    const auto client = sign_in("mei");
    client->ask<TestGetItem>(test_get_item, "itemid: 80001 num: 7");
    EXPECT_EQ(count_of(*client, item_id::xp_book), 7);
    EXPECT_EQ(client->ask<TestGetItem>(test_get_item, "itemid: 10001 num: 201").refusal(), Fail::bag_full);
    EXPECT_EQ(client->ask<TestGetChess>(test_get_chess, "chessId: 1021 quality: 4")
                  .one<ChessAddInform>(chess_add)
                  .c()
                  .quality(),
              4);
    client->ask(test_pass_pve);
    client->ask<TestCharge>(test_charge, "gold: 500");
    const RoleInfo info = state(*client);
    EXPECT_EQ(info.pverec_size(), box->tables().all().pvescene_size());
    EXPECT_EQ(info.viplv(), 2);
    // The charge of 500 gold raised the role to VIP level 2, and the daily resets must follow that
    // level at once.
    EXPECT_EQ(info.pveresettimes(), box->tables().allowance(daily_times::pve_reset, 2));
}

TEST_F(Servers, TheVeteranFillsEveryScreen) {
    const RoleInfo info = veteran()->at_log_on;
    // A set sorts its values and drops repeats, so ElementsAre below lists each kind once, in
    // rising order.
    std::set<int> item_types, mail_kinds;
    std::set<bool> plunder_results;
    for (const SlotInfo& slot : info.bag().content())
        item_types.insert(box->tables().item(slot.iteminfo().metaid())->type());
    for (const Mail& mail : info.mails()) mail_kinds.insert(mail.contentflag());
    for (const RobRecord& record : info.robrecords()) plunder_results.insert(record.attackerwin());
    EXPECT_THAT(item_types, ElementsAre(1, 2, 4, 7, 8, 9, 10, 11));
    EXPECT_THAT(mail_kinds, ElementsAre(0, 1, 3));
    EXPECT_THAT(plunder_results, ElementsAre(false, true));
    EXPECT_TRUE(find_by(info.robrecords(), &RobRecord::robback, true));
    EXPECT_TRUE(std::ranges::is_sorted(info.mails(), {}, &Mail::secsfromepoch));
    EXPECT_TRUE(std::ranges::is_sorted(info.pverec(), {}, &PveRecord::sceneid));
    EXPECT_EQ(info.pverec_size(), box->tables().all().pvescene_size());
    EXPECT_EQ(info.tacinfo().info_size(), 8);
    EXPECT_EQ(info.activities_size(), 8);
    EXPECT_EQ(info.signinrecord_size(), 7);
    EXPECT_EQ(info.viplvgifttaken_size(), 10);
    // The guild's own list of members must include the role, not just the role point to a guild.
    EXPECT_TRUE(find_by(info.g().member(), &Guild::Member::id, info.id()));
    for (const Hero& hero : info.chesses()) EXPECT_TRUE(box->tables().active_skill(hero.powerskillid()));
}

}  // namespace
}  // namespace sandbox
