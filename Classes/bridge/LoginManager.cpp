/*
 * Passes the client's requests to the channel SDK and names the callbacks that receive the
 * answers. The requests return no result: the outcome arrives in VaroSdkCallback, which updates
 * the state in VaroSdk and calls back into this class. sdk_init has to come first, as it supplies
 * the ids and starts the SDK.
 */
#include "Classes/bridge/LoginManager.h"

#include <nlohmann/json.hpp>

#include "Classes/bridge/VaroSdk.h"
#include "Engine/io/Settings.h"
#include "Platform/sdk/VaroGameSdk.h"

using varogamesdk::CVaroGameSdk;

LoginManager* LoginManager::instance() {
    static LoginManager manager;
    return &manager;
}

void LoginManager::sdk_init() {
    VaroSdk::s_cpid = engine::Settings::instance().get_int("channel_cp_id");
    VaroSdk::s_gameid = engine::Settings::instance().get_int("channel_game_id");
    CVaroGameSdk::setLogLevel(VaroSdk::s_loglevel);
    CVaroGameSdk::setOrientation(VaroSdk::s_orientation);
    CVaroGameSdk::setLogoutCallback(VaroSdkCallback::logout_callback);
    // Comes last, because start passes on the ids set above. A retry after a failure repeats only
    // this step, not the settings and the logout callback.
    VaroSdk::start();
}

bool LoginManager::sdk_logined() const {
    return VaroSdk::s_logined;
}

void LoginManager::login() {
    CVaroGameSdk::login(true, "TOVA", VaroSdkCallback::login_callback,
                        VaroSdkCallback::gameUserLogin_callback);
}

void LoginManager::exit() {
    CVaroGameSdk::exitSDK(VaroSdkCallback::exit_callback);
}

void LoginManager::submit_ext_data(const std::string& role_id, const std::string& role_name, int role_level,
                                   int zone_id, const std::string& zone_name) {
    const nlohmann::ordered_json role{{"roleId", role_id},
                                      {"roleName", role_name},
                                      {"roleLevel", std::to_string(role_level)},
                                      {"zoneId", zone_id},
                                      {"zoneName", zone_name}};
    // The ordered type keeps the fields in the order written, and -1 puts them on one line. Level
    // 12 in zone 3 is sent as "roleLevel":"12","zoneId":3. Invalid UTF-8, perhaps in a name, is
    // replaced where dump would otherwise throw.
    CVaroGameSdk::submitExtendData("loginGameRole",
                                   role.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
