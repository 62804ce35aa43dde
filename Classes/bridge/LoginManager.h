// The channel SDK, as the rest of the client uses it.
#pragma once

#include <string>

class LoginManager {
public:
    static LoginManager* instance();

    // Whether a lost game connection opens the reconnect dialog.
    static inline bool show_reconnect_layer = false;

    void sdk_init();
    bool sdk_logined() const;
    // Show the channel's sign-in dialog, and its exit confirmation.
    void login();
    void exit();

    // Tells the channel which role has been entered.
    void submit_ext_data(const std::string& role_id, const std::string& role_name, int role_level,
                         int zone_id, const std::string& zone_name);

    // ---- Where the SDK's answers lead. These are defined with the screens, in ui/login/ChannelFlow.cpp.

    void begin_resource_update();
    void begin_channel_log_on(const std::string& session_id);
    // Returns to the log-in scene.
    void logout();

private:
    LoginManager() = default;
};
