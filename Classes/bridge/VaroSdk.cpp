/*
 * Starts the channel SDK and turns its answers into state and next steps. A successful start leads
 * to the resource update, a successful sign-in to the channel log-on, and a logout back through
 * LoginManager. The flags and the session id are static and shared with LoginManager, so the
 * callbacks update them before they call it.
 */
#include "Classes/bridge/VaroSdk.h"

#include <cstdlib>

#include "Classes/bridge/LoginManager.h"
#include "Engine/io/Log.h"
#include "Engine/scene/Director.h"
#include "Platform/sdk/VaroGameSdk.h"

using namespace varogamesdk;
using engine::log::debug;

namespace {

constexpr int most_init_retries = 9;
constexpr engine::Vec2 float_button_position{100, 30};

void log_answer(const char* what, int code, const char* msg) {
    debug(what, " code=", code, ", msg=", msg);
}

// The result points into the environment itself and holds only until that variable is changed. An
// unset variable reads as empty.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void VaroSdk::start() {
    CVaroGameSdk::initSDK(s_debugMode, s_loglevel, s_cpid, s_gameid, s_serverid, s_servername,
                          s_enablePayHistory, s_enableLogout, VaroSdkCallback::init_callback);
}

void VaroSdkCallback::init_callback(int code, const char* msg) {
    log_answer("received init_callback:", code, msg);
    if (code == result::success) {
        VaroSdk::s_inited = true;
        debug("init succeeded");
        LoginManager::instance()->begin_resource_update();
        return;
    }
    log_answer("Failed initing Varo game sdk,", code, msg);
    // The count rises before the test, so failures 1 to 9 each start another try and the tenth
    // ends it: ten attempts in all. The count is not reset on success.
    if (++VaroSdk::s_initRetryTimes > most_init_retries) return;
    debug("retry initing sdk...");
    VaroSdk::start();
}

void VaroSdkCallback::login_callback(int code, const char* msg) {
    log_answer("received login_callback:", code, msg);
    // Closing the dialog is the player's choice, so it is kept apart from the failures below.
    if (code == result::login_closed) return debug("login UI exit, back to game UI");
    if (code != result::success) return log_answer("Failed login,", code, msg);

    VaroSdk::s_logined = true;
    VaroSdk::s_sid = CVaroGameSdk::getSid();
    debug("login succeeded");
    CVaroGameSdk::createFloatButton(floatMenu_callback);
    CVaroGameSdk::showFloatButton(float_button_position.x, float_button_position.y, true);
    // Passes a reference to s_sid itself, which logout_callback clears; code that needs the id for
    // longer has to copy it.
    LoginManager::instance()->begin_channel_log_on(VaroSdk::s_sid);
}

void VaroSdkCallback::logout_callback(int code, const char* msg) {
    log_answer("received logout_callback:", code, msg);
    if (code != result::success) return log_answer("unknown error:", code, msg);

    // Cleared before logout() runs, so that whatever it calls already finds the player signed out.
    VaroSdk::s_logined = false;
    VaroSdk::s_sid.clear();
    LoginManager::instance()->logout();
}

void VaroSdkCallback::floatMenu_callback(int code, const char* msg) {
    log_answer("received floatMenu_callback:", code, msg);
    if (code == result::menu_opened) debug("user opened the SDK UI");
    if (code == result::menu_closed) debug("user closed the SDK UI, backed to game UI");
}

void VaroSdkCallback::exit_callback(int code, const char* msg) {
    log_answer("received exit_callback:", code, msg);
    // Other codes leave the game running.
    if (code == result::exit_confirmed) engine::Director::instance().end();
}

int VaroSdkCallback::gameUserLogin_callback(const char* user, const char* password,
                                            std::span<char> session_id) {
    // An empty entry is refused before the comparison, since it would otherwise equal an unset
    // variable.
    const auto matches = [](std::string_view given, const char* variable) {
        return !given.empty() && given == environment(variable);
    };
    const std::string_view configured_id = environment("NINEFOLD_GAME_SESSION");
    // The id must be shorter than the buffer to leave room for the closing zero: 32 characters
    // need 33. On refusal the buffer is left untouched.
    if (!matches(user, "NINEFOLD_GAME_USER") || !matches(password, "NINEFOLD_GAME_PASSWORD") ||
        configured_id.empty() || configured_id.size() >= session_id.size()) {
        return result::game_user_refused;
    }
    *std::ranges::copy(configured_id, session_id.begin()).out = '\0';
    return result::success;
}
