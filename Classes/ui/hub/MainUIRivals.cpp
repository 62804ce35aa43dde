// The hub's doors to the arena and to plunder.
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Shared/GameIds.h"

void MainUI::rank_button_click() {
    play_click();
    if (!_pass_gate(gate::arena)) return;
}

void MainUI::rob_button_click() {
    play_click();
    if (!_pass_gate(gate::plunder)) return;
}

void MainUI::rank_detail_info_ack(const client_game::PlayerDetailInfoACK&) {}
