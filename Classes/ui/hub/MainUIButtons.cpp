// Which widget of the hub leads where, and the gates that keep some of them shut.
#include "Classes/model/Player.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"

namespace {

// One row of the table that _bind_buttons() walks. The group is part of the key: button_shop in
// layer_menu_right calls shop_button_click(), while button_shop in ScrollView_pve calls
// recruit_button_click().
struct HubButton {
    std::string_view group;  // names repeat among the groups
    std::string_view name;
    Feedback feedback;  // a click is the handler's own to play
    void (MainUI::*handler)();
};

constexpr HubButton hub_buttons[] = {
    {"layer_menu_top", "Button_chess", Feedback::press, &MainUI::chess_button_click},
    {"layer_menu_top", "button_tactics", Feedback::press, &MainUI::tactics_button_click},
    {"layer_menu_top", "button_bag", Feedback::press, &MainUI::bag_button_click},
    {"layer_menu_top", "button_equip", Feedback::press, &MainUI::equip_button_click},
    {"layer_menu_top", "button_casting", Feedback::press, &MainUI::make_equip_button_click},
    {"layer_menu_top", "Button_team_info", Feedback::press, &MainUI::team_button_click},
    {"layer_menu_right", "Button_achievement", Feedback::press, &MainUI::achieve_button_click},
    {"layer_menu_right", "button_active", Feedback::press, &MainUI::activity_button_click},
    {"layer_menu_right", "button_gift", Feedback::press, &MainUI::msg_button_click},
    {"layer_menu_right", "button_shop", Feedback::none, &MainUI::shop_button_click},
    {"ScrollView_pve", "Button_pve", Feedback::none, &MainUI::pve_button_click},
    {"ScrollView_pve", "button_shop", Feedback::none, &MainUI::recruit_button_click},
    {"ScrollView_pve", "Button_treasure", Feedback::none, &MainUI::baby_btn},
    {"ScrollView_pve", "Button_fight", Feedback::none, &MainUI::rank_button_click},
    {"ScrollView_pve", "Button_guild", Feedback::none, &MainUI::guild_button_click},
    {"ScrollView_pve", "button_plunder", Feedback::none, &MainUI::rob_button_click},
    {"Panel_player", "Button_recharge2", Feedback::none, &MainUI::add_gold_btn_click},
    {"Panel_player", "Button_caishen", Feedback::none, &MainUI::add_money_btn_click},
    {"Panel_hub", "Button_chat", Feedback::press, &MainUI::chat_button_click},
    {"Panel_hub", "Button_gift", Feedback::press, &MainUI::daily_gift_button_click},
};

// Ties a stage to the text that shows while it has not been passed. The notice has to name a Text
// in the hub's layout, since show_notice() looks up the whole table each time.
struct Gate {
    int stage;
    std::string_view notice;
};

constexpr Gate gates[] = {
    {gate::tactics_upgrade, "LabelBMFont_open_xianling"},
    {gate::arena, "LabelBMFont_open_xianzhan"},
    {gate::plunder, "LabelBMFont_open_lveduo"},
    {gate::casting, "LabelBMFont_open_zhuzao"},
};

void show_for_a_while(Node& node) {
    // Without the stop, a fade begun by an earlier tap would run on under the new one. The node
    // then stands for 3 seconds and fades for 1.
    node.stop_actions();
    node.set_opacity(255).run(act::sequence(act::delay(3), act::fade_out(1)));
}

}  // namespace

void MainUI::_bind_buttons() {
    for (const HubButton& button : hub_buttons)
        on_tap(get(button.group).get<Button>(button.name), button.handler, button.feedback);
    // Nothing is for sale here, so this one only clicks.
    on_tap(get<Button>("Button_recharge"), play_click, Feedback::press);
}

// A handler can go on when this is true. A stage with no row in the table is refused without a
// notice, so a new gate needs a row there as well.
bool MainUI::_pass_gate(int stage) {
    if (Player::instance()->has_passed(stage)) return true;
    for (const Gate& gate : gates)
        if (gate.stage == stage) show_notice(root().get<Text>(gate.notice));
    return false;
}

void MainUI::show_notice(Text& text) {
    // Every notice goes blank, the wanted one included, so this has to come before the showing
    // below.
    for (const Gate& gate : gates) {
        // An earlier notice that is still fading would otherwise show through the new one.
        Text& other = root().get<Text>(gate.notice);
        other.stop_actions();
        other.set_opacity(0);
    }
    // The picture and the text run the same sequence, and so fade out together.
    show_for_a_while(root().get<Image>("img_notice"));
    show_for_a_while(text);
}
