/*
 * Builds and sends the requests of the sign-in chain and opens the game link. The functions keep
 * no state and do not wait for answers, which the calling screens handle. Name, password and
 * server id come from AccountInfo, so a caller must have set them there first.
 */
#include "Classes/ui/login/SignInSteps.h"

#include <client_game.pb.h>

#include "Classes/bridge/LoginManager.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/model/Player.h"
#include "Classes/net/NetEngine.h"
#include "Classes/net/Send.h"
#include "Classes/ui/login/AllServerInfo.h"

namespace sign_in {

// Takes the pair as arguments, because a pair typed in the dialog enters AccountInfo only after
// the server has agreed.
void create_account(const std::string& name, const std::string& password) {
    client_account::CreateAccount request;
    request.set_account_name(name);
    request.set_password(password);
    send(AccountCommand::create_account, request);
}

void log_on_account() {
    client_account::AccountLogOn request;
    request.set_account_name(AccountInfo::instance()->account_name);
    request.set_password(AccountInfo::instance()->password);
    send(AccountCommand::log_on, request);
}

void choose_server() {
    client_account::ChoseGameServer request;
    request.set_serverid(AccountInfo::instance()->server_id);
    send(AccountCommand::choose_server, request);
}

bool connect_chosen_server() {
    const ServerInfo& server = AllServerInfo::instance()->chosen();
    return NetEngine::instance()->connect_game_server(server.ip, static_cast<std::uint32_t>(server.port));
}

// The code comes from the account server's answer to choose_server and goes with the account's
// name.
void log_on_game(const std::string& validate_code) {
    client_game::LogOn request;
    request.set_validatecode(validate_code);
    request.set_accountname(AccountInfo::instance()->account_name);
    send(GameCommand::log_on, request);
}

void report_role() {
    const AccountInfo& account = *AccountInfo::instance();
    const auto leader = Player::instance()->main_chess();
    // Both are needed below: the role's id for the report and the leader for its name and level.
    if (account.role_id.empty() || !leader) return;
    LoginManager::instance()->submit_ext_data(account.role_id, leader->name(), leader->level,
                                              account.server_id, AllServerInfo::instance()->chosen().name);
}

}  // namespace sign_in
