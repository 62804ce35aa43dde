/*
 * Walks the player from the channel's SDK to a game server, with each reply's handler sending the
 * next request. The session id goes to the channel log-on server, whose name and id for the
 * account are used to create it or log on to the account server. That brings the server list, and
 * there the chain waits for a tap on the log-in button. The tap sends the chosen server, whose
 * answer opens the game link, and the game server's reply leads to the hub or to role creation.
 * AccountInfo carries the results between the steps, and update() drives NetEngine.
 */
#include "Classes/ui/login/LoginUI.h"

#include <client_gate.pb.h>

#include "Classes/Utility/CommFunction.h"
#include "Classes/bridge/HostBridge.h"
#include "Classes/bridge/LoginManager.h"
#include "Classes/data/Localization.h"
#include "Classes/data/Probability.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/model/Player.h"
#include "Classes/net/NetEngine.h"
#include "Classes/net/Send.h"
#include "Classes/ui/login/AllServerInfo.h"
#include "Classes/ui/login/CloudSea.h"
#include "Classes/ui/login/CreateAccountLayer.h"
#include "Classes/ui/login/CreateRoleUI.h"
#include "Classes/ui/login/ServerListTable.h"
#include "Classes/ui/login/SignInSteps.h"
#include "Classes/ui/login/ToMainUILoading.h"
#include "Engine/backend/Audio.h"
#include "Engine/io/Settings.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Layouts.h"

using engine::Settings;

namespace {

constexpr std::string_view account_name_key = "account_name";
constexpr std::string_view first_login_key = "first_login";
constexpr std::string_view last_server_key = "last_server_id";

// True until a server list with at least one entry has been handled, which is where the flag is
// stored as false.
bool is_first_login() {
    return Settings::instance().get_bool(first_login_key, true);
}

void connect_channel_server() {
    if (!NetEngine::instance()->connect_account_py_server()) TipsMsg::instance()->show(tip::cannot_connect);
}

void connect_account_server() {
    if (!NetEngine::instance()->connect_account_server()) TipsMsg::instance()->show(tip::cannot_connect);
}

// The generator keeps its default seed, so every device starts on the same server of a given list.
int first_server(const std::vector<int>& display_order) {
    boost::random::mt19937 generator;
    // The list must not be empty, or the upper bound would be -1. The caller returns early in that
    // case.
    return display_order[Probability::chose_between(0, static_cast<int>(display_order.size()) - 1,
                                                    generator)];
}

void warn_of_maintenance(const ServerInfo& server) {
    // With 5400 seconds left, hours is 1 and minutes_in_all is 90: the second is the whole time in
    // minutes, not the rest after the hours. An end that is now or past shows nothing.
    const std::chrono::seconds left(server.maintain_end_time - CommFunction::current_seconds());
    if (left.count() <= 0) return;
    const auto hours = static_cast<int>(left / std::chrono::hours(1));
    const auto minutes_in_all = static_cast<int>(left / std::chrono::minutes(1));
    const Localization& texts = *Localization::instance();
    showTipDialog(texts.maintain_title.c_str(), texts.maintain_message(hours, minutes_in_all).c_str());
}

// The channel's dialog no longer offers the name that the player signed in with, so they are told before they
// type one: another name would be a new account, without their heroes.
void tell_of_lost_settings() {
    // Static, so the notice comes once per run of the program, however often the log-in scene is
    // built.
    static bool told = false;
    if (told || !Settings::instance().was_unreadable()) return;
    told = true;
    const Localization& texts = *Localization::instance();
    showTipDialog(texts.settings_lost_title.c_str(), texts.settings_lost_message.c_str());
}

}  // namespace

bool LoginUI::init() {
    engine::PictureCache::instance().load_sheet("ui/ui_main.plist");
    engine::Audio::instance().play_music(SOUND_BG);
    add<CloudSea>();
    Widget& root = add_layout("scene/login_ui/login_ui.ExportJson");
    engine::Layouts::instance().play(root, "idle");
    _server_name = &root.get<Text>("Label_server_name");
    _change_server = &root.get<Button>("Button_change_server");
    on_tap(root.get<Button>("Button_login"), &LoginUI::account_login_button_click, Feedback::press_and_sound);
    on_tap(*_change_server, &LoginUI::change_server_btn_click, Feedback::sound);
    // Until a list has come there is nothing to choose from.
    _change_server->set_touchable(false);
    _change_server->set_bright(false);
    TipsMsg::instance()->set_host_layer(*this);
    schedule_update();
    tell_of_lost_settings();

    if (NetEngine::instance()->game_server_connected()) {
        // A hub may be on stage until the frame ends, and must not offer to reconnect.
        LoginManager::show_reconnect_layer = false;
        NetEngine::instance()->disconnect_gs();
    }
    connect_channel_server();
    connect_account_server();
    return true;
}

void LoginUI::onEnter() {
    LoginManager::instance()->login();
}

void LoginUI::update(float) {
    NetEngine::instance()->update();
}

// The SDK may answer long after init() first asked for this link, so it is asked for again before
// the request goes out.
void LoginUI::sdk_login_on(const std::string& session_id) {
    connect_channel_server();
    client_gate::Login request;
    request.set_id(session_id);
    send(GateCommand::login, request);
}

void LoginUI::login_on_account_server(const std::string& name, const std::string& id) {
    // The channel log-on server has done its part once the account's name and id are known.
    NetEngine::instance()->disconnect_acc_py();
    _take_account(name, id);
    connect_account_server();
    _sign_in_to_account();
}

void LoginUI::_sign_in_to_account() {
    // Both tests must hold for a plain log-on. If the stored name is "anna" and the channel brings
    // "ben", the account is created first, and create_account_msg_arrive then logs on to it.
    if (!is_first_login() && Settings::instance().get_string(account_name_key) == _account_name) {
        sign_in::log_on_account();
    } else {
        sign_in::create_account(_account_name, AccountInfo::instance()->password);
    }
}

// The answer may belong to the dialog or to the automatic creation in _sign_in_to_account. With
// the dialog open, its typed pair becomes the account; without it, the pair taken from the channel
// stays.
void LoginUI::create_account_msg_arrive() {
    if (auto* const dialog = child<CreateAccountLayer>(account_dialog_tag)) {
        _take_account(dialog->account_name(), dialog->password());
        dialog->close();
    }
    // Stored only after the server has agreed, so that a refused name does not pass for a known
    // account at the next sign-in.
    Settings::instance().set_string(account_name_key, _account_name);
    connect_account_server();
    sign_in::log_on_account();
}

void LoginUI::_take_account(const std::string& name, const std::string& password) {
    // The scene's copy and AccountInfo are set together, since log_on_account reads AccountInfo
    // while the log-in button tests _account_name.
    AccountInfo::instance()->account_name = _account_name = name;
    AccountInfo::instance()->password = password;
}

void LoginUI::account_step_refused() {
    // The account server has kept nothing of a refused step, and a log-on is made again on a fresh link.
    NetEngine::instance()->disconnect_acc();
}

void LoginUI::account_login_msg_arrive() {
    send(AccountCommand::server_list);
}

void LoginUI::server_info_msg_arrive(std::string_view body) {
    client_account::AllGameServerInfo list;
    // A body that cannot be parsed leaves the earlier list and the button's state as they were.
    if (!PackageGen::parse(list, body)) return;
    AllServerInfo& all = *AllServerInfo::instance();
    all.fill(list);
    _servers_listed = true;
    _change_server->set_touchable(true);
    _change_server->set_bright(true);

    // Returning here keeps first_login set and the last server's id in the settings, so an empty
    // list does not use up the first choice.
    if (all.servers.empty()) {
        AccountInfo::instance()->server_id = AccountInfo::no_server;
        _server_name->set_text("");
        return;
    }
    Settings& settings = Settings::instance();
    // A stored id that is no longer listed gives the empty record. Its id 0 and blank name are
    // then taken over, and a tap on the log-in button reports the server as offline until another
    // is picked.
    const ServerInfo& server =
        all.get(is_first_login() ? first_server(all.display_order)
                                 : settings.get_int(last_server_key, AccountInfo::no_server));
    set_server_info(server.server_id);
    settings.set_bool(first_login_key, false);
    warn_of_maintenance(server);
}

// Shared by the arriving list and the player's pick, so the label, the settings and AccountInfo
// stay in step.
void LoginUI::set_server_info(int server_id) {
    _server_name->set_text(AllServerInfo::instance()->get(server_id).name);
    Settings::instance().set_int(last_server_key, server_id);
    AccountInfo::instance()->server_id = server_id;
}

void LoginUI::change_server_btn_click() {
    open_screen<ServerListTable>(*this, {.tag = server_list_tag});
}

void LoginUI::account_login_button_click() {
    // Without the SDK's log-on the tap just starts it; the player taps again once the chain has
    // run.
    if (!LoginManager::instance()->sdk_logined()) return LoginManager::instance()->login();

    // A link that was lost or could not be opened has broken the chain, which is taken up again where it
    // broke. An earlier try that then failed at the game server, or that the account server refused, has
    // closed the account link, too.
    const NetEngine& net = *NetEngine::instance();
    // Which link matters depends on how far the chain got: no account name yet means the channel's
    // link, a known name means the account server's.
    if (_account_name.empty() && !net.account_py_server_connected()) return LoginManager::instance()->login();
    if (!_account_name.empty() && !net.account_server_connected()) {
        connect_account_server();
        // A list of servers comes only to an account that has logged on.
        if (!_servers_listed) return _sign_in_to_account();
        // Unlike the line above, this goes on to choose_server without waiting for the log-on's
        // answer, as the list is already here.
        sign_in::log_on_account();
    }

    if (!AllServerInfo::instance()->chosen().available) return TipsMsg::instance()->show(tip::server_offline);
    sign_in::choose_server();
}

void LoginUI::chose_server_msg_arrive(const client_account::ChoseCameServerACK& ack) {
    AccountInfo& account = *AccountInfo::instance();
    account.validate_code = ack.code();
    // The account link is closed before the game link is tried. If that fails, the next tap finds
    // the account link down and logs on again before choosing.
    NetEngine::instance()->disconnect_acc();
    if (!sign_in::connect_chosen_server()) {
        const Localization& texts = *Localization::instance();
        return showTipDialog(texts.network_error_title.c_str(), texts.network_error_message.c_str());
    }
    // Set once the game link is open, so that the hub may offer to reconnect if it is lost from
    // now on.
    LoginManager::show_reconnect_layer = true;
    const auto& roles = AllServerInfo::instance()->chosen().roles;
    // The first listed role stands for the account. An empty id means there is none, and
    // report_role then tells the channel nothing.
    account.role_id = roles.empty() ? "" : roles.front().id;
    sign_in::log_on_game(ack.code());
}

void LoginUI::goto_create_role_scene() {
    Director::instance().replace_scene(CreateRoleUI::scene());
}

void LoginUI::role_login_ack_arrive(const client_game::RoleInfo& role_info) {
    Player::instance()->init(role_info);
    sign_in::report_role();
    goto_main_scene();
}

void LoginUI::goto_main_scene() {
    engine::Audio::instance().stop_music();
    Director::instance().replace_scene(ToMainUILoading::scene());
}
