// The settings that the channel SDK is started with, what it has reported so far, and its callbacks.
#pragma once

#include <span>
#include <string>

struct VaroSdk {
    VaroSdk() = delete;

    static inline bool s_debugMode = false;
    static inline int s_loglevel = 2;
    // The channel assigns these two; they come from the settings "channel_cp_id" and "channel_game_id".
    static inline int s_cpid = 0;
    static inline int s_gameid = 0;
    static inline int s_serverid = 0;
    static inline std::string s_servername = "server name";
    static inline bool s_enablePayHistory = true;
    static inline bool s_enableLogout = true;
    static inline int s_orientation = 1;

    static inline bool s_inited = false;
    static inline bool s_logined = false;
    static inline std::string s_sid;
    static inline int s_initRetryTimes = 0;

    // Asks the SDK to initialise itself with the settings above.
    static void start();
};

struct VaroSdkCallback {
    VaroSdkCallback() = delete;

    static void init_callback(int code, const char* msg);
    static void login_callback(int code, const char* msg);
    static void logout_callback(int code, const char* msg);
    static void floatMenu_callback(int code, const char* msg);
    static void exit_callback(int code, const char* msg);

    // Refuses everyone, unless NINEFOLD_GAME_USER, NINEFOLD_GAME_PASSWORD and NINEFOLD_GAME_SESSION are set
    // in the environment. They are not in the settings store, which holds no secrets.
    static int gameUserLogin_callback(const char* user, const char* password, std::span<char> session_id);
};
