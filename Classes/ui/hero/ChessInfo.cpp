/*
 * Shows one hero of a list, chosen by turning a row of figures, and fills the panels around it.
 * init() picks the layout by tab, builds the row and shows the first page; later page turns fill
 * the panels again. Game signals lead to refresh(), which announces changed attributes, redraws,
 * and passes the news to the detail screens that are open. The player's own heroes are looked up
 * afresh by id, another player's are taken from the list.
 */
#include "Classes/ui/hero/ChessInfo.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hero/ChessEquipLayer.h"
#include "Classes/ui/hero/HeroBonds.h"
#include "Classes/ui/hero/ShengJiLayer.h"
#include "Classes/ui/hero/SkillLayer.h"
#include "Classes/ui/item/EquipOpLayer.h"
#include "Classes/ui/item/EquipmentChoosers.h"
#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/kit/TPageView.h"

namespace {

constexpr int page_turn_distance = 100;
constexpr float free_above_figures = 50;
constexpr float figure_y = 5;
// Marks the sprite of a worn piece within its slot. Its presence tells equipment_btn_click that
// the slot is filled.
constexpr int worn_piece_tag = 1001;
constexpr float seconds_between_tips = 0.5f;
constexpr float unavailable_opacity = 110;

constexpr std::pair<int, std::string_view> attribute_labels[] = {
    {attribute::hp, "attr_hp_label"},
    {attribute::attack, "attr_attack_label"},
    {attribute::defense, "attr__label_defence"},
    {attribute::speed, "attr_speed_label"},
    {attribute::dodge, "attr_dodge_label"},
    {attribute::criti, "attr_criti_label"},
};

Image& slot_image(const Node& root, int type) {
    return root.get("Panel_equip").get<Image>(concat("equip_img", type));
}

}  // namespace

bool ChessInfo::init() {
    // Another player may own a hero that these tables do not know.
    std::erase_if(_heroes, [](const auto& hero) { return !hero->meta; });
    // Tested after the erasure, which may have emptied the list.
    if (_heroes.empty()) return false;
    const auto first = _shown_chess_id == 0 ? _heroes.cbegin() : _find_in_list(_shown_chess_id);
    if (first == _heroes.cend()) {
        engine::log::error("error:can not find the chess!");
        return false;
    }

    add_layout(_panel == equipment_tab ? "scene/main_ui/chess_equip.ExportJson"
                                       : "scene/main_ui/chess_fate.ExportJson");
    _bind_menu();
    if (_panel == equipment_tab) _bind_equipment_panel();
    // The iterator becomes a page index, which holds because pages are made in the order of the
    // list, one for each hero. The row must exist before _show_page asks it for the current page.
    _add_figures(static_cast<int>(first - _heroes.cbegin()));
    _show_page();

    for (Signal<>* change : {&GameSession::chess_skill_change_sig, &GameSession::item_swap_between_bag_sig,
                             &GameSession::bag_content_change_sig, &GameSession::chess_attr_change_sig})
        listen(*change, &ChessInfo::refresh);
    return true;
}

void ChessInfo::_bind_menu() {
    const Node& menu = root().get("Panel_menu");
    on_tap(menu.get<Button>("Button_pre"), &ChessInfo::close, Feedback::sound);
    on_tap(menu.get<Button>("Button_close"), &ChessInfo::close, Feedback::sound);
    bind_help();
    _tabs.bind(menu, {"Button_equip", "Button_xianyuan"}, [this](int tab) { switch_button_click(tab); });
    _tabs.select(_panel);
    // switch_button_click opens the next screen for the player's own heroes, so this way is barred
    // for another player's.
    if (!_own) _tabs.button(bonds_tab).set_enabled(false).set_opacity(unavailable_opacity);
}

void ChessInfo::_bind_equipment_panel() {
    const Node& panel = root().get("Panel_chess");
    Button& experience = panel.get<Button>("Button_xihun");
    Button& skill = panel.get<Button>("Button_xihun_0");
    on_tap(experience, &ChessInfo::xihun_btn_click, Feedback::none);
    on_tap(skill, &ChessInfo::power_skill_btn_click, Feedback::sound);
    for (Button* button : {&experience, &skill}) set_available(*button, _own);

    for (int type = 0; type < slot_type::count; ++type) {
        Image& slot = slot_image(root(), type);
        on_tap(slot, &ChessInfo::equipment_btn_click, Feedback::sound);
        // The tag carries the slot type to equipment_btn_click. Slots of another player's hero
        // take no touches.
        slot.set_tag(type).set_touchable(_own);
    }
}

// ---- The row of figures

void ChessInfo::_add_figures(int first_page) {
    // The layout's image serves as a measure: it is hidden, and its box gives the size of a page,
    // the height at which pages stand and the area to which they are clipped.
    const Rect frame = root().get("img_chess").set_visible(false).box();
    _figures = &root().add<TPageView>(Size{design_size.width, design_size.height - free_above_figures});
    _figures->set_z(1);
    _figures->setFrontDistance(frame.origin.x);
    _figures->setTurnPageScrollDistance(page_turn_distance);
    _figures->addEventListenerPageView([this](TPageViewEventType event) {
        if (event == TPageViewEventType::page_turned) _show_page();
    });
    // Pages start out empty. updatePageView draws the figures around the current page, so a long
    // list need not load them all at once.
    while (_figures->getPages().size() < _heroes.size()) {
        const auto page = make<Panel>(frame.size);
        _figures->addPage(page);
        page->set_y(frame.origin.y);
    }
    _figures->setClipRect(frame);
    _figures->setNeedClip(true);
    // Scrolling comes last, when the page to go to exists.
    _figures->scrollToPageWithOutAnimation(first_page);
}

void ChessInfo::updatePageView() {
    draw_pages_around(
        _figures->getCurPageIndex(), [this](int index) { return _figures->getPage(index); },
        [this](Widget& page, int index) { drawPageView(page, index); });
}

void ChessInfo::drawPageView(Widget& page, int index) const {
    engine::log::debug("draw!");
    const MetaChess& row = *_heroes[index]->meta;
    const float side = page.size().width;
    // The figure is a square as wide as the page. The row's anchor puts its own reference point at
    // mid-page, a little above the lower edge.
    Image& figure = page.add<Image>(hero_picture(row.faceId));
    figure.set_size({side, side}).set_anchor(row.anchor).set_position({side / 2, figure_y});
}

void ChessInfo::_show_page() {
    updatePageView();
    // The id has to be set before _shown_hero() is called, which looks the hero up by it. If the
    // player no longer has him, the panels keep their content.
    _shown_chess_id = _heroes[_figures->getCurPageIndex()]->id();
    if (const auto hero = _shown_hero()) fill_chess_attr(*hero);
}

// ---- The shown hero

Heroes::const_iterator ChessInfo::_find_in_list(int chess_id) const {
    return std::ranges::find(_heroes, chess_id, &Chess::id);
}

std::shared_ptr<Chess> ChessInfo::_shown_hero() const {
    // The player may have lost the hero, so the result can be null. In another player's list the
    // id is sure to be found, since it was taken from there.
    return _own ? Player::instance()->get_chess(_shown_chess_id) : *_find_in_list(_shown_chess_id);
}

bool ChessInfo::chess_is_on_fight(int chess_id) const {
    // All heroes in another player's list count as being in the fight. An own hero must be in the
    // fight and also among the player's heroes.
    if (!_own) return _find_in_list(chess_id) != _heroes.end();
    return CommFunction::chess_is_on_fight(chess_id) && Player::instance()->get_chess(chess_id);
}

void ChessInfo::fill_chess_attr(const Chess& hero) {
    engine::log::debug("fill-->", hero.id());
    // Kept as the baseline against which refresh() measures the next change.
    _last_attr = hero.attr;

    Widget& info = root().get<Widget>("Panel_info");
    show_name(info.get<Text>("chess_name_label"), hero.name(), hero.quality);
    show_hero_level(info, hero);
    info.get<DigitLabel>("chess_quality_LabelAtlas").set_text(concat(hero.quality));
    show_text(info, "LabelBMFont_chess_type",
              Localization::instance()->attack_type_des(hero.meta->attackType));
    // Looked up with find, because a layout may lack this label.
    if (Text* const worth = info.find<Text>("LabelBMFont_worth"))
        worth->set_text(concat(hero.hire_money_cost));
    info.get("ImageView").set_visible(chess_is_on_fight(hero.id()));

    const std::vector<Bond> bonds =
        bonds_of(hero, [this](int chess_id) { return chess_is_on_fight(chess_id); });
    show_bond_names(root().get("Panel_chess"), bonds);
    // The two tabs have different layouts, so each branch touches widgets that its own layout
    // provides.
    if (_panel == equipment_tab) {
        _fill_attributes(hero);
        _fill_slots(hero);
    } else {
        show_text(root(), "Label_des", hero.meta->des);
        show_bond_rows(root(), bonds);
    }
}

void ChessInfo::_fill_attributes(const Chess& hero) {
    const Node& info = root().get("Panel_info");
    for (const auto& [index, label] : attribute_labels)
        CommFunction::set_chess_attr(info.get<Text>(label), hero.base_attr[index], hero.equip_attr[index]);
    show_text(info, "LabelBMFont_des_change", hero.meta->transBuffText);
    show_text(info, "LabelBMFont_des_dead", hero.meta->soulText);
    // The text is worked out with the hero's full attack, so it has to be filled again when attack
    // changes.
    show_text(info, "LabelBMFont_des_skill",
              skill_description(hero.power_skill_id, hero.attr[attribute::attack]));

    // Null if there is no such skill; the icon is then hidden and keeps its old picture.
    const MetaActiveSkill* const skill = MetaData::instance()->get_active_skill(hero.power_skill_id);
    Image& icon = root().get("Panel_equip").get<Image>("img_skill01");
    icon.set_visible(skill != nullptr);
    if (skill) icon.set_picture(icon_picture(skill->base->iconId));
}

void ChessInfo::_fill_slots(const Chess& hero) {
    for (int type = 0; type < slot_type::count; ++type) {
        const std::shared_ptr<Equipment> piece = hero.get_equiped(type);
        Image& slot = slot_image(root(), type);
        // The same slots are filled again on each refresh. Without this the sprites would pile up,
        // and an emptied slot would still pass for a filled one when tapped.
        slot.remove_child(worn_piece_tag);
        slot.get("ImageView").set_visible(piece != nullptr);
        Text& level = slot.get<Text>("LabelBMFont_equip_level");
        level.set_visible(piece != nullptr);
        if (!piece) continue;
        slot.add<SpriteWithQuality>(*piece->meta).set_tag(worn_piece_tag).set_position(slot.center());
        level.set_text(concat(piece->lv));
    }
}

void ChessInfo::refresh() {
    const std::shared_ptr<Chess> hero = _shown_hero();
    if (!hero) return;
    // This must come before fill_chess_attr, which overwrites _last_attr. The other way round no
    // change would be found.
    show_changed_attr_animation(hero->attr);
    fill_chess_attr(*hero);
    // A detail screen that is not open gives null and is passed over.
    if (auto* const operations = child<EquipOpLayer>(hero_detail_tag::equipment_operation))
        operations->refresh();
    if (auto* const change = child<ChangeEquipLayer>(hero_detail_tag::equipment_change)) change->refresh();
    if (auto* const skill = child<SkillLayer>(hero_detail_tag::power_skill)) skill->refresh();
}

void ChessInfo::show_changed_attr_animation(const MetaChess::Attr& now) {
    float delay = 0;
    for (const int index : attribute::of_heroes) {
        const int change = now[index] - _last_attr[index];
        // Unchanged attributes take up no time. If two attributes changed, their tips start at 0
        // and 0.5 s, so that they do not cover each other.
        if (change == 0) continue;
        TipsMsg::float_gain(*this, Localization::instance()->attr_des(index), change, delay);
        delay += seconds_between_tips;
    }
}

// ---- Buttons

void ChessInfo::switch_button_click(int tab) {
    engine::log::debug("switch button");
    // The other tab needs another layout, so a new screen takes over with the same list and the
    // hero now shown.
    switch_to<ChessInfo>({.z = on_top.z, .tag = tab}, _heroes, _shown_chess_id, Owner::player,
                         static_cast<Tab>(tab));
}

void ChessInfo::equipment_btn_click(Widget& slot) {
    // A filled slot opens the piece with its options, an empty one goes straight to the choice of
    // a piece.
    if (slot.child(worn_piece_tag)) {
        open<ChessEquipLayer>(slot.tag(), _shown_chess_id);
    } else {
        open_screen<ChangeEquipLayer>(*this, {.tag = hero_detail_tag::equipment_change}, slot.tag(),
                                      _shown_chess_id);
    }
}

void ChessInfo::xihun_btn_click() {
    open<ShengJiLayer>(_shown_chess_id);
}

void ChessInfo::power_skill_btn_click() {
    open_screen<SkillLayer>(*this, {.tag = hero_detail_tag::power_skill}, _shown_chess_id);
}
