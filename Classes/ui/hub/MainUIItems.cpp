// The hub's doors to the bag, the equipment list and casting, and the replies that it relays to them.
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/BagLayer.h"
#include "Classes/ui/item/EquipOpLayer.h"
#include "Classes/ui/item/EquipmentUI.h"
#include "Classes/ui/item/MakeEquipLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Shared/GameIds.h"

namespace {

// A formula's popup opens casting inside whichever screen showed it, so no path of tags leads to them all.
void tell_casting_screens(Node& node) {
    if (auto* const casting = dynamic_cast<MakeEquipLayer*>(&node)) casting->make_equip_ack();
    for (const auto& child : node.children()) tell_casting_screens(*child);
}

}  // namespace

void MainUI::bag_button_click() {
    play_click();
    open_child<BagLayer>(hub_tag::bag);
}

void MainUI::equip_button_click() {
    play_click();
    open_child<EquipmentUI>(hub_tag::equipment);
}

void MainUI::make_equip_button_click() {
    play_click();
    if (_pass_gate(gate::casting)) open_child<MakeEquipLayer>(hub_tag::casting);
}

void MainUI::refresh_bag() {
    _relay({hub_tag::bag}, &BagLayer::refresh);
    _relay({hub_tag::stage_map, stage_map_tag::hero_detail, hero_detail_tag::equipment_operation},
           &EquipOpLayer::refresh);
    reset_coner_text();
}

void MainUI::compose_gem_success(bool ok, int lose) {
    _relay({hub_tag::bag}, &BagLayer::compose_gem_success_info, ok, lose);
}

void MainUI::make_equip_ack() {
    tell_casting_screens(*this);
}
