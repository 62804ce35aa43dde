// The hub's door to the stage map, and the replies that it relays to the map and the screens inside it.
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"

void MainUI::pve_button_click() {
    play_click();
    _open_stage_map();
}

void MainUI::_open_stage_map() {}

void MainUI::show_pve_with_loot(int, int) {}

void MainUI::show_self() {
    remove_child(hub_tag::stage_map);
}

void MainUI::refresh_pve_ui() {
    _relay({hub_tag::stage_map, stage_map_tag::hero_detail}, &ChessInfo::refresh);
}

void MainUI::refresh_player_attributes() {
    draw_mainui();
}
