#include "Classes/ui/item/MakeEquipLayer.h"

#include "Classes/data/BroadcastData.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/io/Log.h"

namespace {

constexpr int least_cell_count = 6;
constexpr float selection_lift = 20;
constexpr float hammer_blow_seconds = 1.2f;
constexpr float result_seconds = 2;
constexpr Placement result_placement{.z = 2, .tag = 10201};

const PlayerBag& bag() {
    return *Player::instance()->bag;
}

}  // namespace

bool MakeEquipLayer::init() {
    Widget& root = add_layout("scene/main_ui/plunder.ExportJson");
    _effect_holder = &root.get("img_texiao").add<Node>();
    _create = &root.get<Button>("Button_create");
    bind_help();
    on_tap(root.get<Button>("Button_close"), &MakeEquipLayer::close, Feedback::sound);
    on_tap(*_create, &MakeEquipLayer::start_casting, Feedback::press_and_sound);

    _list = &root.get<ListView>("ListView_book");
    _formula_row = RowTemplate(*_list, 0);
    _empty_row = RowTemplate(*_list, 1);
    _list->on_select([this](int index) { selectedItemEvent(index); });
    listen(GameSession::bag_content_change_sig, &MakeEquipLayer::refresh);

    draw_ui();
    selectedItemEvent(0);
    return true;
}

// ---- The formulas

void MakeEquipLayer::draw_ui() {
    _selected_cell = nullptr;
    _list->remove_children();
    const auto formulas = bag().get_all(item_type::formula);
    for (const auto& formula : formulas) _add_formula_cell(*formula);
    while (_list->item_count() < least_cell_count) _empty_row.append_to(*_list);

    if (!formulas.empty()) return draw_book(*formulas.front());
    hide_book();
    _draw_holdings();
    for (const char* cost : {"LabelBMFont_use_money", "LabelBMFont_use_resource"})
        show_text(root(), cost, "");
}

void MakeEquipLayer::_add_formula_cell(const Item& formula) {
    const MetaItem& row = *formula.meta;
    Node& cell = _formula_row.append_to(*_list).get("formula_cell").set_tag(formula.id());
    cell.get<Image>("quality").set_picture(quality_picture(row.quality));
    cell.get<Image>("img_book").set_picture(icon_picture(row.icon));
    show_text(cell, "LabelBMFont_book_name", row.name);
    show_text(cell, "LabelBMFont_book_number", bag().count(row.id));
}

void MakeEquipLayer::draw_book(const Item& formula) {
    _formula = formula.meta;
    _formula_item_id = formula.id();
    _draw_holdings();
    show_text(root(), "LabelBMFont_use_money", _formula->vs[formula_vs::money]);
    show_text(root(), "LabelBMFont_use_resource", _formula->vs[formula_vs::material_count]);

    const MetaItem* const target = MetaData::instance()->get_item(_formula->vs[formula_vs::target]);
    if (!target) {
        engine::log::warning("the formula ", _formula->id, " makes no known item");
        return hide_book();
    }
    const Node& display = root().get("Panel_display");
    show_icon(display.get<Image>("img_book"), *_formula);
    show_icon(display.get<Image>("img_equip"), *target);
    show_text(display, "LabelBMFont_book_name", _formula->name);
    show_name(display.get<Text>("LabelBMFont_equip_name"), target->name, _formula->quality);
    root().get("Panel_display").set_visible(true);
    for (const char* hint : {"Label_choose", "Label_no_formula"}) root().get(hint).set_visible(false);
}

void MakeEquipLayer::_draw_holdings() {
    show_text(root(), "LabelBMFont_has_money", Player::instance()->money);
    show_text(root(), "Label_has_resource", bag().count(item_id::casting_material));
}

void MakeEquipLayer::hide_book() {
    root().get("Panel_display").set_visible(false);
    const bool has_choice = !bag().get_all(item_type::formula).empty();
    root().get("Label_choose").set_visible(has_choice);
    root().get("Label_no_formula").set_visible(!has_choice);
}

// The bag has changed. If that was this screen's casting, its answer follows and redraws.
void MakeEquipLayer::refresh() {
    if (_casting.is_pending()) return;
    if (_selected_cell && !bag().get_by_id(_formula_item_id)) return _start_over();
    _draw_holdings();
}

// Lists the formulas afresh, with none chosen.
void MakeEquipLayer::_start_over() {
    draw_ui();
    hide_book();
}

void MakeEquipLayer::selectedItemEvent(int index) {
    engine::log::debug("****************select child index = ", index);
    Node* const cell = _list->item(index)->find("formula_cell");
    if (!cell) return;
    const std::shared_ptr<Item> formula = bag().get_by_id(cell->tag());
    if (!formula) return _start_over();
    _raise_selected_cell(false);
    _selected_cell = cell;
    _raise_selected_cell(true);
    draw_book(*formula);
}

void MakeEquipLayer::_raise_selected_cell(bool raised) {
    if (!_selected_cell) return;
    _selected_cell->get("img_xuanzhong").set_visible(raised);
    _selected_cell->set_y(_selected_cell->position().y + (raised ? selection_lift : -selection_lift));
}

// ---- Casting

void MakeEquipLayer::start_casting() {
    if (!_formula || bag().get_all(item_type::formula).empty()) return;
    if (bag().count(item_id::casting_material) < _formula->vs[formula_vs::material_count] ||
        Player::instance()->money < _formula->vs[formula_vs::money])
        return TipsMsg::instance()->show(tip::cannot_afford);
    if (!_selected_cell) return;

    set_available(*_create, false);
    _casting.begin([this] { set_available(*_create, true); });
    _ordered_target = _formula->vs[formula_vs::target];
    client_game::MakeEquip request;
    request.set_formulaidx(bag().slot_of(_formula_item_id));
    send(GameCommand::make_equip, request);
}

void MakeEquipLayer::make_equip_ack() {
    _start_over();
    if (!_casting.end()) return;
    flash_armature(*_effect_holder, "qhzz", {});
    after("play_ani_music", hammer_blow_seconds, [] { play_sound("DATIE"); });
    after("goto_ware", result_seconds, [this] { goto_ware(); });
}

void MakeEquipLayer::goto_ware() {
    set_available(*_create, true);
    open_screen<LootEquipmentLayer>(*this, result_placement, _ordered_target, 1, true);
    const MetaItem* const piece = MetaData::instance()->get_item(_ordered_target);
    if (piece && piece->quality > quality::blue)
        BroadcastData::instance()->insert_broadcast(broadcast_type::equipment_forged, piece->id);
}
