/*
 * Shows two leaders and a name field, and asks the game server to create the chosen role. The
 * tapped face is kept in _selected, and its tag is the leader id that goes into the request. The
 * reply fills Player and AccountInfo and leads on to the opening story. Meanwhile update() watches
 * the game link and falls back to the log-in scene if it is lost.
 */
#include "Classes/ui/login/CreateRoleUI.h"

#include "Classes/data/MetaRows.h"
#include "Classes/data/Probability.h"
#include "Classes/data/RandomName.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/model/Player.h"
#include "Classes/net/NetEngine.h"
#include "Classes/net/Send.h"
#include "Classes/ui/battle/StoryLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/login/CloudSea.h"
#include "Classes/ui/login/LoginUI.h"
#include "Classes/ui/login/SignInSteps.h"
#include "Engine/backend/Audio.h"
#include "Engine/widgets/Layouts.h"

namespace {

constexpr Color unselected_color{56, 56, 56};

}  // namespace

bool CreateRoleUI::init() {
    add<CloudSea>();
    Widget& root = add_layout("scene/login_ui/create_role_ui.ExportJson");
    engine::Layouts::instance().play(root, "idle");
    on_tap(root.get<Button>("button_change_name"), &CreateRoleUI::change_name_button_click,
           Feedback::press_and_sound);
    on_tap(root.get<Button>("button_create_role_ok"), &CreateRoleUI::create_role_button_click,
           Feedback::press_and_sound);

    // Index 0 belongs to "button_role_01" and index 1 to "button_role_02". The tag set here is
    // later sent as the leader's id.
    for (std::size_t index = 0; index < _faces.size(); ++index) {
        _faces[index] = &root.get<Button>(concat("button_role_0", index + 1));
        _faces[index]->set_tag(MetaChess::main_chess_id[index]);
        on_tap(*_faces[index], &CreateRoleUI::role_face_click, Feedback::none);
    }
    _halo = &play_armature(root.get("Panel_halo"), "ZJXZ", {});
    // Preselecting the last face keeps _selected from being null when the button is tapped. It has
    // to come after the loop and the halo, as role_face_click uses both.
    role_face_click(*_faces.back());

    _name = &root.get<TextField>("role_name_label");
    // The first name is drawn with either value of the flag at even choice, while the change
    // button passes false.
    _name->set_text(RandomName::instance()->name(Probability::chose_between(0, 1) == 1));
    TipsMsg::instance()->set_host_layer(*this);
    schedule_update();
    return true;
}

void CreateRoleUI::update(float) {
    NetEngine::instance()->update();
    if (NetEngine::instance()->game_server_connected()) return;
    // No role can be made without the link, and this scene cannot sign in again: the log-in scene can.
    schedule_update(false);
    Director::instance().replace_scene(LoginUI::scene());
    TipsMsg::instance()->show(tip::cannot_connect);
}

void CreateRoleUI::role_face_click(Widget& face) {
    // The face is remembered before the loop below, which compares each button with it to light
    // one and darken the other.
    _selected = &face;
    _halo->set_position(face.position());
    for (const Widget* each : _faces)
        each->get("img_role").set_color(each == _selected ? colors::white : unselected_color);
}

void CreateRoleUI::change_name_button_click() {
    _name->set_text(RandomName::instance()->name(false));
}

void CreateRoleUI::create_role_button_click() {
    client_game::CreateRole request;
    request.set_mainchessid(_selected->tag());
    request.set_name(_name->text());
    send(GameCommand::create_role, request);
}

void CreateRoleUI::create_role_msg_arrive(const client_game::RoleInfo& role_info) {
    // Player is filled first, because report_role reads the leader from it.
    Player::instance()->init(role_info);
    sign_in::report_role();
    // A reconnect logs on by this id, and no server list brings it before the next sign-in.
    AccountInfo::instance()->role_id = role_info.id();
    engine::Audio::instance().stop_music();
    Director::instance().replace_scene(StoryLayer::scene(story_id::before_battle));
}
