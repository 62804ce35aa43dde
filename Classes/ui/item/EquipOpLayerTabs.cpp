// The three tabs of the equipment operations, and the panel that describes the piece beside each.
#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/item/EquipOpLayer.h"
#include "Classes/ui/item/EquipmentSheet.h"
#include "Classes/ui/kit/Icons.h"
#include "Engine/widgets/Layouts.h"

namespace {

// Indexed by Tab, so the order must be that of the enum.
constexpr std::string_view tab_layouts[] = {"scene/main_ui/equip_enhance.ExportJson",
                                            "scene/main_ui/equip_insert.ExportJson",
                                            "scene/main_ui/equip_reset.ExportJson"};

constexpr float notice_seconds = 2;
constexpr float notice_fade_seconds = 2;

// "Label_attr01" is that of gem slot 0.
std::string numbered(std::string_view name, int gem_slot) {
    return concat(name, "0", gem_slot + 1);
}

// An empty slot hides the image and clears the labels.
void show_gem(const GemVo& gem, Image& image, Text& attribute, Text& value) {
    // An id without a row hides the image too, but the labels depend on the gem alone and still
    // show its attribute and value.
    const MetaItem* const row = gem.empty ? nullptr : MetaData::instance()->get_item(gem.meta_id);
    image.set_visible(row != nullptr);
    if (row) show_icon(image, *row);
    attribute.set_text(gem.attr_des_colon);
    value.set_text(gem.empty ? "" : concat(gem.value));
}

}  // namespace

void EquipOpLayer::_tab_click(Tab tab) {
    const Player& player = *Player::instance();
    // The gates come before anything is unloaded, so a refused tap leaves the current tab as it
    // was.
    if (tab == gems_tab && !player.has_passed(gate::gems)) return _show_notice("Label1");
    if (tab == recast_tab && !player.has_passed(gate::recast)) return _show_notice("Label2");

    const auto piece = _address.get_current_item();
    // The piece may have left its address since the last drawing, and then there is nothing to
    // operate on.
    if (!piece) return close();
    _load_tab(tab);
    draw_ui(*piece);
}

// Says why a tab stays shut.
void EquipOpLayer::_show_notice(std::string_view text) {
    // Puts the mark back on the tab that stays open, which _tab still names.
    _tabs.select(_tab);
    Node& notice = _layout->get("img_notice");
    // The text is the name of a child and not the words themselves. One panel holds the lines for
    // both gates, and only the matching one is shown.
    for (const auto& line : notice.children()) line->set_visible(line->name() == text);
    // An earlier notice may be halfway through its fade. Its actions are stopped and the opacity
    // restored, or they would go on to fade and hide the new one too early. Each notice stays for
    // 2 seconds, fades for 2 more and is then hidden.
    notice.stop_actions();
    notice.set_opacity(255).set_visible(true);
    notice.run(act::sequence(act::delay(notice_seconds), act::fade_out(notice_fade_seconds), act::hide()));
}

void EquipOpLayer::_load_tab(Tab tab) {
    // What is playing belongs to the tab that goes, and may be about to touch its widgets.
    _clear_effects();
    // There is no layout yet when init() loads the first tab.
    if (_layout) _layout->remove();
    // Set before _bind_operations(), which chooses the buttons by it.
    _tab = tab;
    _layout = &add_child(engine::Layouts::instance().load(tab_layouts[tab]));
    _operations = &_layout->get("Panel_Operation");

    const Node& menu = _layout->get("Panel_menu");
    // The old buttons went with the old layout, so the group starts empty and is bound to the menu
    // of the new one. The index of a button is cast to Tab, so their order must follow the enum
    // too.
    _tabs = {};
    _tabs.bind(menu, {"Button_enhance", "Button_insert", "Button_recasting"},
               [this](int chosen) { _tab_click(static_cast<Tab>(chosen)); });
    _tabs.select(tab);
    on_tap(menu.get<Button>("Button_help"), &EquipOpLayer::show_help, Feedback::sound);
    for (const char* way_out : {"Button_close", "Button_pre"})
        on_tap(menu.get<Button>(way_out), &EquipOpLayer::close, Feedback::sound);
    _bind_operations();
}

void EquipOpLayer::_bind_operations() {
    // Looks the button up in _operations, which must already point into the new layout.
    const auto bind = [this](std::string_view button, auto handler, Feedback feedback = Feedback::press) {
        on_tap(_operations->get<Button>(button), handler, feedback);
    };
    switch (_tab) {
        case enhance_tab:
            bind("Button_enhance", &EquipOpLayer::start_strenthen_btn_click);
            bind("Button_enhance_max", &EquipOpLayer::start_strenthen_max_btn_click);
            break;
        case gems_tab:
            for (int slot = 0; slot < gem_slots; ++slot) {
                // The slot is captured by value, since the handlers run long after the loop has
                // ended.
                bind(
                    numbered("Button_insert", slot), [this, slot] { start_insert_btn_click(slot); },
                    Feedback::press_and_sound);
                bind(numbered("Button_isassemble", slot), [this, slot] { uninsert_btn_click(slot); });
            }
            break;
        case recast_tab:
            bind("Button_reset", &EquipOpLayer::start_xilian_btn_click);
            // Only puts the result away. The recast has already taken place, so nothing is sent.
            bind(
                "Button_ok", [this] { _show_xilian_result(false); }, Feedback::none);
            break;
    }
}

void EquipOpLayer::draw_ui(const Equipment& piece) {
    // Only the open tab has its operations loaded, so only that one is drawn. The information
    // panel is drawn for all three.
    switch (_tab) {
        case enhance_tab: _draw_enhance(piece); break;
        case gems_tab: _draw_gems(piece); break;
        case recast_tab: _draw_recast(piece); break;
    }
    _draw_info(piece);
}

void EquipOpLayer::_draw_info(const Equipment& piece) {
    const MetaItem& row = *piece.meta;
    const Localization& words = *Localization::instance();
    Widget& info = _layout->get<Widget>("Panel_info");
    show_piece_heading(info, piece, _address.wearer_name());
    show_text(info, "enhance_level", piece.lv);
    info.get<Image>("img_attr").set_picture(CommFunction::get_img_name(piece.attr_index()));
    show_text(info, "Label_attr_name", words.attr_des(piece.attr_index()));
    show_text(info, "Label_equip_attr", piece.attr_value());
    // This label and the workpiece below are optional: a layout without them is simply passed
    // over, whereas the other widgets are taken as present.
    if (Text* const money = info.find<Text>("LabelBMFont_has_money"))
        money->set_text(concat(Player::instance()->money));
    if (Image* const workpiece = _layout->find<Image>("img_workpiece"))
        workpiece->set_picture(icon_picture(row.icon));

    const std::vector<GemVo> gems = piece.gems();
    info.get("Label_no_sockets").set_visible(gems.empty());
    for (int slot = 0; slot < gem_slots; ++slot) {
        const GemVo gem = element_or_empty(gems, slot);
        // The list has one entry for each socket, filled or not, so an index past its end means
        // that the piece lacks that socket.
        info.get(concat("img_socket", slot + 1)).set_visible(has_index(gems, slot));
        info.get(concat("Label_vacant", slot + 1)).set_visible(gem.empty);
        show_gem(gem, info.get<Image>(concat("img_gem", slot + 1)),
                 info.get<Text>(numbered("LabelBMFont_jews", slot)),
                 info.get<Text>(numbered("Label_attr", slot)));
    }
}

void EquipOpLayer::_draw_enhance(const Equipment& piece) {
    const Node& panel = *_operations;
    const Localization& words = *Localization::instance();
    const int level_limit = Player::instance()->level();
    // The player's level is the limit. At player level 30 a piece of level 29 can still be
    // enhanced, and one of level 30 cannot.
    for (const char* button : {"Button_enhance", "Button_enhance_max"})
        set_available(panel.get<Button>(button), piece.lv < level_limit);

    show_text(panel, "LabelBMFont_enhance_money", _enhance_cost(piece));
    show_text(panel, "LabelBMFont_attr_name", words.attr_des(piece.attr_index()));
    show_text(panel, "LabelBMFont_equip_attr", words.add, piece.attr_value());
    // One level adds the growth once: an attribute of 120 with a growth of 8 is shown as 128 for
    // the next level.
    show_text(panel, "LabelBMFont_equip_attr_next", words.add, piece.attr_value() + piece.gv);
    show_text(panel, "LabelBMFont_enhance_maxlevel", level_limit);
    show_text(panel, "enhance_level", piece.lv);
    show_text(panel, "enhance_level_next", piece.lv + 1);
    // Written only here, so refresh() counts the rise from the level last drawn on this tab.
    // Coming back to the tab draws it as well, so levels gained meanwhile are not played as a new
    // enhancing.
    _level_memo = piece.lv;
}

void EquipOpLayer::_draw_gems(const Equipment& piece) {
    const Node& panel = *_operations;
    const std::vector<GemVo> gems = piece.gems();
    for (int slot = 0; slot < gem_slots; ++slot) {
        const GemVo gem = element_or_empty(gems, slot);
        const bool is_there = has_index(gems, slot);
        // Each slot is in one of three states. With two sockets and a gem in the first, slot 0
        // offers to take the gem out, slot 1 to insert one, and slot 2 is locked. A slot past the
        // end counts as empty, so it never offers removal.
        panel.get(numbered("Panel_locked", slot)).set_visible(!is_there);
        panel.get(numbered("Button_insert", slot)).set_visible(is_there && gem.empty);
        panel.get(numbered("Button_isassemble", slot)).set_visible(!gem.empty);

        const std::string& vacant = Localization::instance()->ui_des(ui_group::bag, bag_text::empty_gem_slot);
        // The text is set for a locked slot as well, and the label is then hidden.
        show_text(panel, numbered("LabelBMFont_gem_name", slot), gem.empty ? vacant : gem.name)
            .set_visible(is_there);
        show_gem(gem, panel.get<Image>(numbered("Image_gem", slot)),
                 panel.get<Text>(numbered("LabelBMFont_Label_attr", slot)),
                 panel.get<Text>(numbered("Label_attr", slot)));
    }
}

void EquipOpLayer::_draw_recast(const Equipment& piece) {
    show_text(*_operations, "LabelBMFont_xuantie_has", Player::instance()->bag->count(item_id::recast_stone));
    // The range belongs to the kind of item, while the growth drawn within it belongs to the
    // piece.
    const auto& values = piece.meta->vs;
    show_text(*_operations, "Label_growth_range", values[equipment_vs::min_growth], " - ",
              values[equipment_vs::max_growth]);
}

// The result and its button sit in different parts of the layout, so they are switched together
// here. The recast animation hides and later shows them, and the OK button hides them again.
void EquipOpLayer::_show_xilian_result(bool shown) {
    _layout->get("img_result").set_visible(shown);
    _operations->get("Button_ok").set_visible(shown);
}
