// The hub's doors to the bag, the equipment list and casting, and the replies that it relays to them.
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/EquipOpLayer.h"
#include "Classes/ui/item/EquipmentUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Shared/GameIds.h"

void MainUI::bag_button_click() {
    play_click();
}

void MainUI::equip_button_click() {
    play_click();
    open_child<EquipmentUI>(hub_tag::equipment);
}

void MainUI::make_equip_button_click() {
    play_click();
    if (!_pass_gate(gate::casting)) return;
}

void MainUI::refresh_bag() {
    _relay({hub_tag::stage_map, stage_map_tag::hero_detail, hero_detail_tag::equipment_operation},
           &EquipOpLayer::refresh);
    reset_coner_text();
}

void MainUI::compose_gem_success(bool, int) {}

void MainUI::make_equip_ack() {}
