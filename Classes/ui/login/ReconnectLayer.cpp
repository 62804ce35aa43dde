/*
 * Signs the player in again from the hub: the button goes back through the account server, and its
 * answer opens a new game link with the code it brings.
 */
#include "Classes/ui/login/ReconnectLayer.h"

#include "Classes/net/NetEngine.h"
#include "Classes/ui/login/SignInSteps.h"
#include "Classes/ui/mode/PlunderUI.h"

bool ReconnectLayer::init() {
    Widget& root = add_layout("scene/main_ui/reconnect.ExportJson");
    add_choice(root.get<Button>("Button_reconnect"), [this] { reconnect(); });
    // The flag follows the stage, not the object: the returned subscription clears it.
    while_on_stage([] {
        self_showing = true;
        return engine::Subscription([] { self_showing = false; });
    });
    return true;
}

void ReconnectLayer::close() {
    PlunderUI::_player.clear();
    UrgentDialog::close();
}

void ReconnectLayer::reconnect() {
    // Without a link the dialog stays, ready for another tap.
    if (!NetEngine::instance()->connect_account_server()) return;
    sign_in::log_on_account();
    sign_in::choose_server();
}

void ReconnectLayer::connect_game_server(const client_account::ChoseCameServerACK& ack) {
    NetEngine::instance()->disconnect_acc();
    if (sign_in::connect_chosen_server()) sign_in::log_on_game(ack.code());
}
