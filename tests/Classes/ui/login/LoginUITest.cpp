// The log-in scene against scripted servers.
#include "Classes/ui/login/LoginUI.h"

#include <client_gate.pb.h>

#include "Classes/Utility/CommFunction.h"
#include "Classes/bridge/VaroSdk.h"
#include "Classes/data/Localization.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/ui/login/AllServerInfo.h"
#include "Classes/ui/login/CreateAccountLayer.h"
#include "Engine/io/Settings.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedNetwork.h"
#include "tests/support/WholeMessage.h"
#include "tools/driver/SignIn.h"

namespace {

using client_account::AccountLogOn;
using client_account::CreateAccount;
using engine::Settings;
using testing::Contains;
using testing::ElementsAre;

// Here the test plays the servers: it takes each request of the scene from the network and pushes
// the reply itself, so it can stop, repeat or break the chain from gate to account server to game
// server at a chosen step.
class LoginUITest : public GameTest {
protected:
    // As long as the sandbox's, and longer than the account dialog lets one type.
    static constexpr const char* channel_id = "0123456789abcdef0123456789abcdef";

    // The SDK has not been started, so it shows no dialog.
    void SetUp() override {
        show(LoginUI::scene());
        VaroSdk::s_logined = true;
    }

    // Gives the account server's first request.
    Request sign_in(const std::string& name) {
        node<LoginUI>("LoginUI").sdk_login_on("session");
        EXPECT_EQ(network.gate.next_request().as<client_gate::Login>().id(), "session");
        // The gate's name becomes the account name and its id the password, as the requests that
        // follow show.
        network.push(GateCommand::login, whole_message<client_gate::AccountInfo>(
                                             concat("name: '", name, "' id: '", channel_id, "'")));
        return network.account.next_request();
    }

    // The last argument goes into the message as it stands, so an empty one makes a server that is
    // not available. For example server(1) is named S1 and available, and server(2, "") is S2 and
    // not. The port is that of the scripted game server, so a chosen server can be reached.
    std::string server(int id, const std::string& more = "available: true") const {
        return concat("infos { serverId: ", id, " name: 'S", id,
                      "' ip: '127.0.0.1' port: ", network.game.port(), " ", more, " } ");
    }

    void list(const std::string& servers) {
        network.push(AccountCommand::server_list, whole_message<client_account::AllGameServerInfo>(servers));
    }

    // The code comes back as the validate code of the log-on to the game server.
    void admit() {
        network.push(AccountCommand::choose_server,
                     whole_message<client_account::ChoseCameServerACK>("code: 'c'"));
    }

    bool shows_tip(int number) {
        return testing::Value(texts("LoginUI"), Contains(Localization::instance()->error_des(number)));
    }

    // As a member it exists before SetUp() runs, so the servers already listen when the scene
    // opens and connects.
    ScriptedNetwork network;
    Settings& settings = Settings::instance();
    AccountInfo& account = *AccountInfo::instance();
};

TEST_F(LoginUITest, CreatesAnAccountOnlyForANameNewToTheDevice) {
    const Request creation = sign_in("ann");
    EXPECT_EQ(creation.command, AccountCommand::create_account);
    // The whole id of 32 characters is sent, although the account dialog would cut it to 15.
    EXPECT_EQ(creation.as<CreateAccount>().password(), channel_id);
    // Each reply sets off the next request: creation, log-on, server list. The button stays locked
    // until the list has come.
    network.push(AccountCommand::create_account);
    EXPECT_EQ(network.account.next_request().as<AccountLogOn>().account_name(), "ann");
    network.push(AccountCommand::log_on);
    EXPECT_EQ(network.account.next_request().command, AccountCommand::server_list);
    EXPECT_FALSE(node("Button_change_server").is_touchable());
    list(server(1));

    // The name is remembered once its creation has been confirmed, so it goes straight to the
    // log-on. Names are compared with their case, which makes Ann a new one.
    EXPECT_EQ(sign_in("ann").command, AccountCommand::log_on);
    EXPECT_EQ(sign_in("Ann").command, AccountCommand::create_account);
}

TEST_F(LoginUITest, EveryDeviceStartsOnTheSameServer) {
    for (const auto& [count, position] : {std::pair{1, 0}, {2, 1}, {3, 2}, {5, 4}, {10, 8}}) {
        // Set again in each round, so that each list is treated as the first that the device sees.
        // With 10 servers the ids run from 100 to 109, and 108 must be chosen.
        settings.set_bool("first_login", true);
        std::string servers;
        for (int id = 0; id < count; ++id) servers += server(100 + id);
        list(servers);
        EXPECT_EQ(settings.get_int("last_server_id"), 100 + position) << count;
    }
}

TEST_F(LoginUITest, AListWithoutServersChoosesNothing) {
    const auto& change = node<Widget>("Button_change_server");
    EXPECT_FALSE(change.is_touchable() || change.is_bright());
    network.push(AccountCommand::server_list, std::string_view("\x78\x01"));  // only an unknown field
    // An empty list leaves first_login on, so a later list with servers can still choose one. The
    // button opens up all the same, but the popup has nothing to offer.
    EXPECT_EQ(account.server_id, AccountInfo::no_server);
    EXPECT_TRUE(settings.get_bool("first_login", true));
    EXPECT_TRUE(change.is_touchable() && change.is_bright());
    tap("Button_change_server");
    EXPECT_FALSE(shows("Button_server1"));
}

TEST_F(LoginUITest, AVanishedServerMustBeReplacedFromTheList) {
    settings.set_bool("first_login", false);
    settings.set_int("last_server_id", 99);
    // Server 1 comes twice and the later, available entry counts. The two servers with a role, 7
    // and 5, are shown first, and the others follow by id whatever their place in the message.
    // Available are 7, 1 and 3, not available 5 and 2, which gives the button counts below.
    list(server(2, "") + server(1, "") + server(1) + server(5, "infos { faceId: 1900 }") + server(3) +
         server(7, "available: true infos { faceId: 1901 }"));
    EXPECT_THAT(AllServerInfo::instance()->display_order, ElementsAre(7, 5, 1, 2, 3));
    EXPECT_EQ(text("Label_server_name"), "");
    // Server 99 is not in the list, and no other takes its place unasked, so there is no name to
    // show and nothing to enter.
    tap("Button_login");
    EXPECT_TRUE(shows_tip(tip::server_offline));

    wait(4);
    tap("Button_change_server");
    shot("server_list_mixed");
    EXPECT_EQ(count("Button_server1"), 3u);
    EXPECT_EQ(count("Button_server2"), 2u);
    EXPECT_FALSE(node("Button_server2").is_touchable());
    EXPECT_FALSE(shows("Button_server2/server_new"));
    EXPECT_EQ(node("Button_server2/LabelBMFont_server_name").color(), (Color{120, 120, 120}));
    // Index 1 is the second available server in display order 7, 1, 3, which is S1.
    tap("Button_server1[1]");
    EXPECT_FALSE(shows("ServerListTable"));
    EXPECT_EQ(text("Label_server_name"), "S1");
    EXPECT_EQ(settings.get_int("last_server_id"), 1);

    tap("Button_login");
    EXPECT_EQ(network.account.next_request().as<client_account::ChoseGameServer>().serverid(), 1);
}

TEST_F(LoginUITest, WarnsOfMaintenance) {
    // The end lies 150 minutes ahead, which hold 2 whole hours, and the message is given both
    // numbers.
    list(server(1, concat("maintainEndTime: ", CommFunction::current_seconds() + 150 * 60)));
    frame();
    EXPECT_EQ(text("host_tip_message"), Localization::instance()->maintain_message(2, 150));
}

TEST_F(LoginUITest, CanBeTriedAgainAfterANetworkError) {
    sign_in("ann");
    // Nothing can be reached on port 0, so the link to the game server fails after the account
    // server has admitted the player.
    list("infos { serverId: 1 ip: '127.0.0.1' port: 0 available: true }");
    admit();
    frame();
    EXPECT_EQ(text("host_tip_message"), Localization::instance()->network_error_message);
    tap("host_tip_ok");

    tap("Button_login");
    // One tap repeats the log-on and then asks for the chosen server again, with no new account
    // and no second tap.
    EXPECT_EQ(network.account.next_request().as<AccountLogOn>().account_name(), "ann");
    EXPECT_EQ(network.account.next_request().command, AccountCommand::choose_server);
    // The new list must come before admit(), for it replaces the entry with port 0. Of the two
    // roles in it, the first is the one logged on.
    list(server(1, "available: true infos { id: 'first' } infos { id: 'second' }"));
    admit();
    network.push(GameCommand::log_on);
    const auto requests = network.game_requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].as<client_game::LogOn>().validatecode(), "c");
    EXPECT_EQ(requests[1].as<client_game::RoleLogOn>().roleid(), "first");
}

TEST_F(LoginUITest, EnterTakesUpAChainThatALostLinkBroke) {
    node<LoginUI>("LoginUI").sdk_login_on("session");
    network.gate.next_request();
    network.gate.reset();
    frame();
    // Empties the record, so the count below holds only what the tap causes.
    take_host_calls();
    tap("Button_login");
    // The gate never answered, so there is no account yet and the tap has to start again at the
    // SDK.
    EXPECT_EQ(take_host_calls("CVaroGameSdk.login").size(), 1u);
    EXPECT_FALSE(shows_tip(tip::server_offline));

    EXPECT_EQ(sign_in("ann").command, AccountCommand::create_account);
    network.account.reset();
    frame();
    tap("Button_login");
    // The link broke before the creation was confirmed, so the creation itself is sent again.
    // Going on with the log-on would name an account that may not exist.
    EXPECT_EQ(network.account.next_request().as<CreateAccount>().account_name(), "ann");
    network.push(AccountCommand::create_account);
    EXPECT_EQ(network.account.next_request().as<AccountLogOn>().account_name(), "ann");
    network.push(AccountCommand::log_on);
    EXPECT_EQ(network.account.next_request().command, AccountCommand::server_list);
    list(server(1));
    // The first tap only took the chain up again, and it needs this second one to ask for a
    // server.
    tap("Button_login");
    EXPECT_EQ(network.account.next_request().as<client_account::ChoseGameServer>().serverid(), 1);
}

TEST_F(LoginUITest, SaysSoWhenAServerCannotBeReached) {
    // The open link is cut and the listening ended before a new scene is shown, so that the
    // scene's own attempt to connect is the one that fails.
    NetEngine::instance()->disconnect_acc();
    network.account.stop_listening();
    show(LoginUI::scene());
    EXPECT_TRUE(shows_tip(tip::cannot_connect));
}

TEST_F(LoginUITest, TheAccountDialogSendsOnlyAChangeAndHandsItOver) {
    sign_in("ann");
    const auto open_dialog = [&] {
        open_screen<CreateAccountLayer>(node("LoginUI"), {.tag = LoginUI::account_dialog_tag});
    };
    open_dialog();
    // Nothing was changed, so the dialog just closes. A request sent here would be the next one
    // read below and fail the test there.
    tap("Button_creat_account");
    EXPECT_FALSE(shows("CreateAccountLayer"));

    open_dialog();
    driver::retype(*this, "password", "a password that is too long");
    tap("Button_creat_account");
    // The field takes 15 characters, and "a password that" is just that long.
    EXPECT_EQ(network.account.next_request().as<CreateAccount>().password(), "a password that");
    network.push(AccountCommand::create_account);
    EXPECT_FALSE(shows("CreateAccountLayer"));
    // The log-on that follows the confirmation must use the new password and not the one from the
    // gate.
    EXPECT_EQ(network.account.next_request().as<AccountLogOn>().password(), "a password that");
}

}  // namespace
