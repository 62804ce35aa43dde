/*
 * Chooses and fills the popups that present an item after a drop, a purchase, a reward or a look
 * in the shop. open_item_popup picks the class from the occasion and the item's row.
 * ItemPopup::init then has the subclass build its layout in _init, and _show looks up the row,
 * colours the halo and calls the subclass's _fill. A popup opened for an ordered box has no item
 * yet, and PurchasePopup fills it when the answer to the purchase arrives.
 */
#include "Classes/ui/item/LootItemLayer.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/MakeEquipLayer.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/io/Log.h"

namespace {

// Set only on the popup of equipment dropped in a stage; the other popups for a drop keep the
// default placement.
constexpr int dropped_equipment_tag = 4000;

bool is_activity_item(int id) {
    // Ids that lie a multiple of 4000 apart count as the same activity item, so both
    // activity_id::xp and activity_id::xp + 4000 match.
    return id % 4000 == activity_id::xp;
}

void show_quality(const Node& root, std::string_view label, const MetaItem& item) {
    root.get<DigitLabel>(label).set_text(concat(item.quality));
}

// The growth of the player's first piece of that kind.
std::optional<int> growth_of_owned(const MetaItem& item) {
    const auto pieces = Player::instance()->get_all_equipment_vo(item.vs[equipment_vs::slot_type]);
    const auto piece = std::ranges::find(pieces, item.id, &EquipVo::meta_id);
    // Empty when the player has no piece of that row, which callers must tell apart from a growth
    // of 0.
    return piece == pieces.end() ? std::nullopt : std::optional(piece->gv);
}

// What the two equipment popups have in common.
void show_new_piece(const Node& root, const MetaItem& item) {
    const Localization& texts = *Localization::instance();
    // Works from the row's id alone, without a piece of the player's; that is why the level below
    // is a fixed 1.
    const auto [attribute, value] = Equipment::attr(item.id);
    show_text(root, "Label_des", item.des);
    show_text(root, "LabelBMFont_equip_level", 1);
    if (item.type == item_type::equipment)
        show_text(root, "LabelBMFont_equip_kind", texts.slot_type_des(Equipment::type(item.id)));
    show_text(root, "LabelBMFont_attr_kind", texts.attr_des(attribute));
    show_text(root, "LabelBMFont_equip_attr", texts.add, value);
    show_quality(root, "LabelAtlas_equip_quality", item);
}

// The popups open without an id, so their init only builds the layout. A box outside the listed
// ones gives null, and the range of goods boxes includes both its ends.
Popup* open_for_ordered_box(Node& parent, int box) {
    if (box == item_id::formula_box) return open_screen<LootFormulaLayer>(parent, {});
    if (box == item_id::gem_box) return open_screen<LootGemLayer>(parent, {});
    if (box >= item_id::first_goods_box && box <= item_id::last_goods_box)
        return open_screen<LootGoodLayer>(parent, {});
    return nullptr;
}

// For an item that has gone into the player's bag.
Popup* open_for_gain(Node& parent, const MetaItem& item, int count, Placement equipment_placement = {}) {
    switch (item.type) {
        case item_type::equipment:
            return open_screen<LootEquipmentLayer>(parent, equipment_placement, item.id, count, true);
        case item_type::gem: return open_screen<LootGemLayer>(parent, {}, item.id, count);
        case item_type::passive_skill_book:
            return open_screen<LootPassiveBookLayer>(parent, {}, item.id, count);
        case item_type::formula: return open_screen<LootFormulaLayer>(parent, {}, item.id, count);
        default:
            // Types without a popup of their own, tokens among them, are shown as plain goods.
            engine::log::debug("loot good :: else");
            return open_screen<LootGoodLayer>(parent, {}, item.id, count);
    }
}

// The on-sale popup shares its layout with the bag's, but never shows the sell button: the frame loses the
// band below the card where that button stands, and keeps the popup's margin under the card.
void drop_sell_band(Widget& root) {
    constexpr float margin = 32;
    Node& frame = root.get("frame");
    const Node& card = frame.get("Panel_item");
    // The height under the card's lower edge, less the margin. A card at y 300 with anchor 0.5 and
    // height 400 ends at 100, so the band is 68; a frame 600 high shrinks to 532 and the card's
    // edge comes to lie at 32.
    const float band = card.position().y - card.anchor().y * card.size().height - margin;
    // Nothing to cut when the card already sits at or below the margin. This also makes a second
    // call harmless, since the first leaves a band of 0.
    if (band <= 0) return;
    frame.set_size({frame.size().width, frame.size().height - band});
    // Positions count from the frame's bottom, so all children must move down by what the height
    // lost, or they would stick out at the top.
    for (const auto& child : frame.children()) child->set_position(child->position() - Vec2{0, band});
}

}  // namespace

// Logs an unknown id and returns null, so each caller has to check before using the row.
const MetaItem* item_row(int id) {
    const MetaItem* const item = MetaData::instance()->get_item(id);
    if (!item) engine::log::warning("no item ", id, " to show");
    return item;
}

// Null means that no popup was opened: the id has no row, the drop is a currency, or the ordered
// box is not a known one. For box_ordered the id is that of the box itself, and it needs a row
// too.
Popup* open_item_popup(Node& parent, ItemOccasion occasion, int id, int count) {
    const MetaItem* const item = item_row(id);
    if (!item) return nullptr;
    const bool is_equipment = item->type == item_type::equipment;
    const bool is_formula = item->type == item_type::formula;

    switch (occasion) {
        case ItemOccasion::box_opened:
            if (id == item_id::money || id == item_id::gold)
                return open_screen<LootMoneyLayer>(parent, {}, id, count);
            // Tokens split by id: 100'000 and above open the soul popup, while 99'999 goes on to
            // open_for_gain and ends as plain goods.
            if (item->type == item_type::token && id > 99'999)
                return open_screen<LootSoulLayer>(parent, {}, id, count);
            return open_for_gain(parent, *item, count);
        case ItemOccasion::stage_drop:
            // The special ids are tested before the item's type is looked at, because
            // open_for_gain knows nothing of souls or activities and would show them by type.
            if (item_id::is_currency(id)) return nullptr;
            if (item_id::is_soul(id)) return open_screen<LootSoulLayer>(parent, {}, id, count);
            if (is_activity_item(id)) return open_screen<LootActivityLayer>(parent, {}, id, count);
            return open_for_gain(parent, *item, count, {.tag = dropped_equipment_tag});
        case ItemOccasion::box_preview:
            // Formulas are the one difference between a preview and a quest reward; there a
            // formula is shown as plain goods.
            if (is_formula) return open_screen<LootFormulaLayer>(parent, {}, id, count);
            [[fallthrough]];
        case ItemOccasion::quest_reward:
            // The false marks the piece as not owned, which hides the wear button and the growth.
            if (is_equipment) return open_screen<LootEquipmentLayer>(parent, {}, id, count, false);
            return open_screen<LootGoodLayer>(parent, {}, id, count);
        case ItemOccasion::bought:
            if (is_equipment) return open_screen<LootEquipForShopLayer>(parent, {}, id, count);
            if (is_formula) return open_screen<LootFormulaLayer>(parent, {}, id, count);
            return open_screen<LootGoodLayer>(parent, {}, id, count);
        case ItemOccasion::box_ordered: return open_for_ordered_box(parent, id);
        case ItemOccasion::on_sale: return open_screen<LootItemIntroLayer>(parent, {}, id);
    }
    return nullptr;
}

// ---- The bases

bool ItemPopup::init() {
    // The layout has to exist first, since _show reaches into root(). Without an id the popup
    // opens unfilled and succeeds; with an id that has no row, init fails.
    _init();
    return !_id || _show(*_id, _count);
}

Widget& ItemPopup::_add_layout(std::string_view name, std::initializer_list<std::string_view> close_buttons,
                               Feedback feedback) {
    Widget& root = add_layout(concat("scene/main_ui/", name, ".ExportJson"));
    // Every layout opened through here needs a node named halo, which _show later colours by the
    // item's quality.
    root.get("halo").run(act::forever(act::rotate_by(24, 360)));
    for (const std::string_view button : close_buttons)
        on_tap(root.get<Button>(button), &ItemPopup::close, feedback);
    return root;
}

void ItemPopup::_show_item(const MetaItem& item, std::string_view slot, std::string_view name_label) {
    show_icon(root().get<Image>(slot), item);
    show_name(root().get<Text>(name_label), item.name, item.quality);
}

void ItemPopup::_show_gem(const MetaItem& item, int count) {
    const Localization& texts = *Localization::instance();
    show_text(root(), "LabelBMFont_des", item.des);
    _show_item(item, "img_gems", "LabelBMFont_goods_name");
    show_text(root(), "LabelBMFont_has_number", count);
    show_text(root(), "Label_attr", texts.attr_des(item.vs[gem_vs::attribute]), texts.colon);
    show_text(root(), "Label_attr_name", texts.add, item.vs[gem_vs::value]);
}

void ItemPopup::_show_goods_info(const MetaItem& item, int count) {
    _show_item(item, "img_goods", "LabelBMFont_goods_name");
    show_quality(root(), "LabelAtlas_goods_quality", item);
    show_text(root(), "LabelBMFont_des", item.des);
    show_text(root(), "LabelBMFont_has_number", count);
}

bool ItemPopup::_show(int id, int count) {
    const MetaItem* const item = item_row(id);
    if (!item) return false;
    // Done here for all subclasses, so a _fill only has to care for its own widgets.
    root().get("halo").set_color(CommFunction::get_clor_with_quality(item->quality));
    _fill(*item, count);
    return true;
}

bool PurchasePopup::init() {
    listen(GameSession::buy_random_box_sig, [this](const client_game::BuyACK& ack) {
        // Purchases are answered in turn, and each is settled just before its answer goes out.
        if (_order && (_answered || !_order->granted)) return;
        _answered = _order != nullptr;
        // Ends the wait and tells whether one was running, that is, whether the popup was still
        // empty. If the answer then brings no item that can be shown, an empty popup closes, while
        // one that already shows something stays.
        const bool was_empty = _purchase.end();
        const bool shown = ack.items_size() > 0 && _show(ack.items(0).itemid(), ack.items(0).num());
        if (was_empty && !shown) close();
    });
    // Only a popup opened without an item waits; this first wait closes it when it runs out.
    if (!_has_item()) _purchase.begin([this] { close(); });
    return ItemPopup::init();
}

void PurchasePopup::show_order(std::shared_ptr<const Order> order) {
    _order = std::move(order);
    // An order that is already settled when handed over counts as answered, so later answers to
    // other purchases do not overwrite what is shown.
    _answered = _order->granted || _order->failed;
    // Replaces the first wait, which would close the popup even though the order might still be
    // granted.
    if (_purchase.is_pending()) _await_refusal();
}

void PurchasePopup::_await_refusal() {
    // Starts itself again as long as the order has not failed, so a slow answer does not close the
    // popup. A granted order ends the cycle through the listener, which calls _purchase.end().
    _purchase.begin([this] { _order->failed ? close() : _await_refusal(); });
}

// ---- Goods, gems, formulas and books

void LootGoodLayer::_init() {
    _add_layout("pve_loot_goods", {"Button_close", "Button_continue"});
}

void LootGoodLayer::_fill(const MetaItem& item, int count) {
    show_text(root(), "LabelBMFont_des", item.des);
    show_icon(root().get<Image>("img_goods"), item);
    show_text(root(), "LabelBMFont_goods_name", item.name);
    show_quality(root(), "LabelAtlas_goods_quality", item);
    show_text(root(), "LabelBMFont_has_number", count);
}

void LootGemLayer::_init() {
    _add_layout("pve_loot_gems", {"Button_close", "Button_continue"});
}

// The gem layout names its label LabelBMFont_goods_name as well, which _show_gem allows for.
void LootGemLayer::_fill(const MetaItem& item, int count) {
    _show_gem(item, count);
}

void LootFormulaLayer::_init() {
    Widget& root = _add_layout("pve_loot_material", {"Button_close", "Button_continue"});
    on_tap(root.get<Button>("Button_plunder"), &LootFormulaLayer::make_equip_click,
           Feedback::press_and_sound);
}

void LootFormulaLayer::_fill(const MetaItem& item, int) {
    show_text(root(), "Label_des", item.des);
    _show_item(item, "img_material", "LabelBMFont_material_name");
}

void LootFormulaLayer::make_equip_click() {
    // Before the casting gate is passed, the tap gives only a tip and this popup stays open.
    if (!Player::instance()->has_passed(gate::casting)) return TipsMsg::instance()->show(tip::casting_locked);
    // Opened on the parent and not on this popup, which closes right after and would take a child
    // of its own with it.
    open_screen<MakeEquipLayer>(*parent(), {.tag = hub_tag::casting});
    close();
}

void LootPassiveBookLayer::_init() {
    _add_layout("pve_loot_book", {"Button_close", "Button_continue"});
}

void LootPassiveBookLayer::_fill(const MetaItem& item, int count) {
    show_text(root(), "LabelBMFont_des", item.des);
    _show_item(item, "img_book", "LabelBMFont__name");
    show_text(root(), "LabelBMFont_has_number", count);
}

// ---- Souls, currencies and the items of activities

void LootSoulLayer::_init() {
    _add_layout("pve_loot_soul", {"button_ok"});
}

void LootSoulLayer::_fill(const MetaItem& item, int count) {
    // The soul's id leads to the hero, who supplies the text, name and attack type; only the icon
    // comes from the soul's own row. A soul without a hero is an error in the data and stops the
    // building of the popup.
    const MetaChess* const hero = MetaData::instance()->get_chess(item_id::chess_of_soul(item.id));
    if (!hero) throw engine::BuildError(concat("no hero for the soul ", item.id));
    show_text(root(), "Label_des", hero->des);
    show_icon(root().get<Image>("chess_icon"), item);
    const Node& panel = root().get("Panel_chess");
    show_name(panel.get<Text>("LabelBMFont_chess_name"), hero->name, hero->qualityLimit);
    show_text(panel, "LabelBMFont_chess_kind", Localization::instance()->attack_type_des(hero->attackType));
    show_text(panel, "LabelBMFont", count);
}

void LootMoneyLayer::_init() {
    _add_layout("pve_loot_money", {"Button_continue"});
}

void LootMoneyLayer::_fill(const MetaItem& item, int count) {
    // The item's name goes into two labels of this layout, here and in the type label below.
    _show_item(item, "img_money", "LabelBMFont__name");
    show_text(root(), "LabelBMFont_type", item.name);
    show_text(root(), "LabelBMFont_number", count);
}

void LootActivityLayer::_init() {
    Widget& root = _add_layout("pve_loot_exp", {"Button_close", "Button_continue"});
    on_tap(root.get<Button>("Button_check"), &LootActivityLayer::check_btn_click, Feedback::press_and_sound);
}

void LootActivityLayer::_fill(const MetaItem& item, int) {
    _show_item(item, "img_item", "LabelBMFont_item");
}

void LootActivityLayer::check_btn_click() {
    // The tag check makes sure that the parent about to be removed is the stage map and not some
    // other screen.
    if (parent()->tag() != hub_tag::stage_map) return engine::log::error("PveLayer not exist!");
    // Removing the parent takes this popup along, so nothing after this line may touch a member;
    // MainUI is reached through its static pointer.
    parent()->remove();
    if (MainUI::this_layer) MainUI::this_layer->activity_button_click();
}

// ---- Equipment

void LootEquipmentLayer::_init() {
    Widget& root = _add_layout("pve_loot_equip", {"Button_close", "Button_continue"}, Feedback::sound);
    on_tap(root.get<Button>("Button_wear"), &LootEquipmentLayer::wear_btn_click, Feedback::press_and_sound);
    // A piece that is only announced offers no way to wear it; the label takes the place of the
    // two buttons, and Button_close remains.
    root.get("Button_wear").set_visible(_owned);
    root.get("Button_continue").set_visible(_owned);
    root.get("Label_not_owned").set_visible(!_owned);
}

void LootEquipmentLayer::_fill(const MetaItem& item, int) {
    _show_item(item, "img_equip", "LabelBMFont_equip_name");
    show_new_piece(root(), item);

    // -1 stands for an unknown growth, either because the piece is not owned or because none was
    // found. The label then shows "?", whereas a growth of 0 is shown as 0.
    const int growth = _owned ? growth_of_owned(item).value_or(-1) : -1;
    if (_owned && growth < 0) engine::log::debug("error LootEquipmentLayer : growth_val not exist");
    show_text(root(), "LabelBMFont_equip_grouth", growth < 0 ? "?" : concat(growth));

    const std::string grade = CommFunction::get_pinji_png(item.vs[equipment_vs::min_growth],
                                                          item.vs[equipment_vs::max_growth], growth);
    Image& badge = root().get<Image>("img_pinjie");
    badge.set_visible(grade != CommFunction::no_grade);
    // The picture is set only for a real grade, as no_grade names none.
    if (badge.is_visible()) badge.set_picture(grade);
}

void LootEquipmentLayer::wear_btn_click() {
    Heroes heroes = Player::instance()->get_all_chess();
    CommFunction::sort_chess(heroes);
    // The sorted list is handed over by move, so heroes must not be used after this. The call
    // needs parent() and therefore comes before close().
    open_screen<ChessInfo>(*parent(), {.tag = stage_map_tag::hero_detail}, std::move(heroes));
    close();
}

void LootEquipForShopLayer::_init() {
    engine::log::debug("loot init");
    _add_layout("pve_loot_equip2", {"Button_continue"}, Feedback::press);
}

void LootEquipForShopLayer::_fill(const MetaItem& item, int) {
    _show_item(item, "img_equip", "LabelBMFont_equip_name");
    show_new_piece(root(), item);
    const std::optional<int> growth = growth_of_owned(item);
    // The 0 is never seen: without an owned piece the label is hidden, unlike the "?" of
    // LootEquipmentLayer.
    show_text(root(), "LabelBMFont_equip_grouth", growth.value_or(0)).set_visible(growth.has_value());
}

// ---- Information, and several items at once

void LootItemIntroLayer::_init() {
    // Cuts the frame once, while the layout is fresh and before _fill runs.
    drop_sell_band(_add_layout("goods_info", {"Button_close"}, Feedback::sound));
}

void LootItemIntroLayer::_fill(const MetaItem& item, int) {
    // Shows how many the player holds, not a count passed in, because an item on sale is opened by
    // its id alone.
    _show_goods_info(item, Player::instance()->bag->count(item.id));

    Text& bonus = root().get<Text>("Label_attr");
    bonus.set_visible(item.type == item_type::equipment);
    if (!bonus.is_visible()) return;
    const Localization& texts = *Localization::instance();
    const auto [attribute, value] = Equipment::attr(item.id);
    bonus.set_text(texts.attr_des(attribute) + texts.colon);
    // The number is a child of the bonus label, so hiding that label for other items hides both.
    show_text(bonus, "Label_attr_number", value);
}

bool LootBoxLayer::init() {
    constexpr std::size_t cell_count = 8;
    Widget& root = add_layout("scene/main_ui/box_loot.ExportJson");
    on_tap(root, &LootBoxLayer::close, Feedback::sound);
    for (std::size_t i = 0; i < cell_count; ++i) {
        Image& cell = root.get<Image>(concat("img_quality", i + 1));
        // Three items fill cells 1 to 3 and hide 4 to 8; items after the eighth are not shown. An
        // id without a row hides its own cell, and the later ones do not move up.
        const MetaItem* const item = i < _items.size() ? item_row(_items[i].first) : nullptr;
        cell.set_visible(item != nullptr);
        if (!item) continue;
        cell.set_picture(quality_picture(item->quality));
        cell.get<Image>("img_item").set_picture(icon_picture(item->icon));
        show_text(cell, "Label_item_name", item->name);
        show_text(cell, "Label_item_number", _items[i].second);
    }
    return true;
}
