// The log-in scene. It walks the sign-in chain, one reply at a time: the channel's SDK, the channel log-on
// server, the account server with its list of game servers, and the chosen game server.
#pragma once

#include <client_account.pb.h>
#include <client_game.pb.h>

#include "Classes/ui/kit/Screen.h"

class LoginUI : public Screen {
public:
    static constexpr int scene_tag = 1000;
    static constexpr int account_dialog_tag = 1001;
    static constexpr int server_list_tag = 1002;
    static constexpr const char* SOUND_BG = "sounds/login_bk_sound.ogg";

    static std::shared_ptr<Scene> scene() { return scene_with<LoginUI>({.tag = scene_tag}); }
    bool init() override;

    // ---- The chain's answers, in their order

    void sdk_login_on(const std::string& session_id);
    // The channel's id of the account serves as its password.
    void login_on_account_server(const std::string& name, const std::string& id);
    void create_account_msg_arrive();
    // The next tap on "Enter" takes the sign-in up again from the account server.
    void account_step_refused();
    void account_login_msg_arrive();
    void server_info_msg_arrive(std::string_view body);
    void chose_server_msg_arrive(const client_account::ChoseCameServerACK& ack);
    void goto_create_role_scene();
    void role_login_ack_arrive(const client_game::RoleInfo& role_info);

    // The player's pick from the server list.
    void set_server_info(int server_id);

private:
    void onEnter() override;
    void update(float seconds) override;

    void account_login_button_click();
    void change_server_btn_click();
    void goto_main_scene();

    void _take_account(const std::string& name, const std::string& password);
    // Creates the account unless this device has signed in to it before.
    void _sign_in_to_account();

    Button* _change_server = nullptr;
    Text* _server_name = nullptr;
    // Empty until this scene's chain has an account, while AccountInfo may still hold an earlier one.
    std::string _account_name;
    bool _servers_listed = false;  // in this scene
};
