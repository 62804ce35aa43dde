// The hub's doors to the arena and to plunder.
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/mode/PlunderUI.h"
#include "Classes/ui/mode/RankLayer.h"
#include "Shared/GameIds.h"

void MainUI::rank_button_click() {
    play_click();
    // scene_rank comes through here too, so the gate also holds on the way back from a battle.
    if (_pass_gate(gate::arena)) open_child<RankLayer>(hub_tag::arena);
}

void MainUI::rob_button_click() {
    play_click();
    if (_pass_gate(gate::plunder)) open_child<PlunderUI>(hub_tag::plunder);
}

void MainUI::rank_detail_info_ack(const client_game::PlayerDetailInfoACK& ack) {
    // Reaches RankLayer by the tag that rank_button_click gave it.
    _relay({hub_tag::arena}, &RankLayer::show_detail, ack);
}
