/*
 * Shows the player's equipment of one slot type as pages of cards and opens the detail or the
 * operations for a tapped card. Tab taps and bag changes both end in draw_equipment, which reads
 * the pieces anew and lets the pages call back for each card by index. The two popups are opened
 * under fixed tags, by which refresh finds them again.
 */
#include "Classes/ui/item/EquipmentUI.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/EquipOpLayer.h"
#include "Classes/ui/item/ItemCards.h"
#include "Classes/ui/item/OneEquipmentLayer.h"

namespace {

constexpr Placement detail_place{.z = 999, .tag = global_oneequipmentlayer_tag};
// One above the detail's z, so the operations lie on top when both are open.
constexpr Placement operations_place{.z = 1000, .tag = global_equip_op_layer_tag};

}  // namespace

bool EquipmentUI::init() {
    Widget& root = add_layout("scene/main_ui/equip_list.ExportJson");
    const Node& menu = root.get("Panel_menu");
    _tabs.bind(menu, {"Button_weapon", "Button_rmor", "Button_belt", "Button_shose"},
               [this](int type) { draw_equipment(type); });
    on_tap(menu.get<Button>("Button_close"), &EquipmentUI::close, Feedback::sound);

    // The template and the pages must be in place before the first draw_equipment, which uses
    // both.
    _card_template = &root.get<Widget>("equplist");
    _pages.emplace(root, root.get<PageView>("PageView_list"),
                   std::bind_front(&EquipmentUI::_draw_card, this));
    draw_equipment(slot_type::weapon);
    listen(GameSession::bag_change_inform_sig, &EquipmentUI::refresh);
    return true;
}

void EquipmentUI::refresh() {
    // Redraws the tab that is open, so a bag change does not throw the player back to the weapons.
    draw_equipment(_tabs.current());
    if (auto* const detail = child<OneEquipmentLayer>(detail_place.tag)) detail->refresh();
    if (auto* const operations = child<EquipOpLayer>(operations_place.tag)) operations->refresh();
}

void EquipmentUI::draw_equipment(int type) {
    Player& player = *Player::instance();
    // The list is replaced before the pages are shown, because _draw_card indexes into it.
    _pieces = player.get_all_equipment_vo(type);
    _pages->show(static_cast<int>(_pieces.size()));
    show_text(root(), "LabelBMFont_has_number", _pieces.size());

    // Comes before the counts below, so that the dots and the main screen's corner text already
    // take it into account.
    player.remove_items_uncheck(type, true);
    // Weapons need no dot: the list opens on them.
    for (const int dotted : {slot_type::armour, slot_type::belt, slot_type::shoes})
        _tabs.button(dotted)
            .get("img_notice")
            .set_visible(CommFunction::get_items_uncheck_num(dotted, true) != 0);
    if (MainUI::this_layer) MainUI::this_layer->reset_coner_text();
}

Widget& EquipmentUI::_draw_card(Widget& page, int index) {
    const EquipVo& piece = _pieces[index];
    Widget& card = add_equipment_card(page, *_card_template, piece);
    // The handlers capture a copy of the piece: a reference into _pieces would dangle once the
    // next draw replaces the list.
    CardPages::on_card_tap(card.get<Button>("Button_scale"), [this, piece] { scale_btn(piece); });
    on_tap(
        card.get<Button>("Button_enhance"), [this, piece] { strenthen(piece); }, Feedback::press_and_sound);
    return card;
}

void EquipmentUI::scale_btn(const EquipVo& piece) {
    open_screen<OneEquipmentLayer>(*this, detail_place, piece.type, piece.id);
}

void EquipmentUI::strenthen(const EquipVo& piece) {
    engine::log::debug("type*2***:", piece.type);
    engine::log::debug("type*3***:", piece.type);
    open_screen<EquipOpLayer>(*this, operations_place, EquipAddress::of(piece));
}
