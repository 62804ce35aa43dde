// The hub's door to the stage map, and the replies that it relays to the map and the screens inside it.
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/mode/DetailSmallStageLayer.h"
#include "Classes/ui/mode/PveLayer.h"

void MainUI::pve_button_click() {
    play_click();
    _open_stage_map();
}

// A hub that is built for the tutorial's first step has opened the map by itself.
void MainUI::_open_stage_map() {
    if (!child(hub_tag::stage_map)) open_child<PveLayer>(hub_tag::stage_map);
}

void MainUI::show_pve_with_loot(int item_id, int count) {
    if (auto* const map = child<PveLayer>(hub_tag::stage_map))
        open_item_popup(*map, ItemOccasion::stage_drop, item_id, count);
}

void MainUI::show_self() {
    if (auto* const map = child<PveLayer>(hub_tag::stage_map)) map->remove();
}

void MainUI::refresh_pve_ui() {
    _relay({hub_tag::stage_map, stage_map_tag::hero_detail}, &ChessInfo::refresh);
    _relay({hub_tag::stage_map, stage_map_tag::stage_detail}, &DetailSmallStageLayer::draw_ui);
}

void MainUI::refresh_player_attributes() {
    draw_mainui();
    _relay({hub_tag::stage_map}, &PveLayer::refresh);
}
