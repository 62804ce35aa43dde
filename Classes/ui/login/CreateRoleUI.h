// The scene in which an account without a role picks its leader and its name.
#pragma once

#include <client_game.pb.h>

#include "Classes/ui/kit/Screen.h"

class CreateRoleUI : public Screen {
public:
    static constexpr int scene_tag = 1000;

    static std::shared_ptr<Scene> scene() { return scene_with<CreateRoleUI>({.tag = scene_tag}); }
    bool init() override;

    void create_role_msg_arrive(const client_game::RoleInfo& role_info);

private:
    void update(float seconds) override;

    void role_face_click(Widget& face);
    void change_name_button_click();
    void create_role_button_click();

    std::array<Widget*, 2> _faces{};  // each tagged with its leader's id
    Widget* _selected = nullptr;
    Armature* _halo = nullptr;  // around the selected one
    TextField* _name = nullptr;
};
