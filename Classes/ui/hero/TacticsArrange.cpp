/*
 * Edits the formation in a working copy of nine slots, which draw_operation_panel fills from the
 * player's formation. A tap on an empty slot opens the hero list, a tap on a hero selects it, and
 * a drag exchanges two slots. Drops change only the slots; _write_formation copies them back
 * before the list opens, after a pick or a removal, and on closing, when the result is also sent.
 * _selected and _dragged point into the slot array, whose elements stay in place while their cells
 * change.
 */
#include "Classes/ui/hero/TacticsArrange.h"

#include <algorithm>

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/hero/ChessList.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Gestures.h"
#include "Classes/ui/kit/Icons.h"

namespace {

// What the player may place from a given level on: heroes in the field and heroes in the
// substitute cells.
struct Limits {
    int from_level;
    int field;
    int substitutes;
};
// Must stay sorted by from_level and begin at 0, because set_limit_num searches it and steps back
// one row from what it finds.
constexpr Limits limits_by_level[] = {{0, 3, 0}, {10, 4, 0}, {20, 5, 0}, {25, 5, 1}, {30, 5, 2}, {40, 5, 3}};

// Holds a cell free for a hired hero.
constexpr int hired_place_id = 0;
constexpr int resting_z = 1;
// Above resting_z, so that a dragged image passes over the others.
constexpr int dragged_z = 20;

bool is_training(int chess_id) {
    return std::ranges::any_of(Player::instance()->chess_in_train,
                               [chess_id](const auto& entry) { return entry.first == chess_id; });
}

}  // namespace

bool TacticsArrange::init() {
    set_touchable(true);
    Widget& root = add_layout("scene/main_ui/tactics_arrangement.ExportJson");
    bind_help();
    on_tap(root.get<Button>("Button_ok"), &TacticsArrange::close, Feedback::sound);
    on_tap(root.get<Button>("Button_chess_equip"), &TacticsArrange::equip_btn_click, Feedback::sound);
    on_tap(root.get<Button>("Button_out"), &TacticsArrange::remove_chess, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_change"), &TacticsArrange::change_chess_click, Feedback::press_and_sound);

    // The order matters: the substitute limit decides which slots are locked, and the slots must
    // be filled before the leader can be found in them and the heroes counted.
    set_limit_num();
    draw_operation_panel();
    set_img_state(_leader_slot());
    draw_infor_panel();
    // The hero detail, which opens over this screen, levels and equips the shown hero.
    for (Signal<>* change : {&GameSession::chess_attr_change_sig, &GameSession::item_swap_between_bag_sig,
                             &GameSession::bag_content_change_sig})
        listen(*change, &TacticsArrange::draw_infor_panel);
    return true;
}

void TacticsArrange::close() {
    _write_formation();
    // net_obj is taken from the player's formation, so the slots have to be written into it first.
    send(GameCommand::set_tactics, Player::instance()->get_tactics()->net_obj());
    remove();
}

// ---- Drawing

void TacticsArrange::set_limit_num() {
    // Finds the first row above the player's level; the row before it applies. Level 27 finds the
    // row for 30 and so gets 5 field heroes and 1 substitute. Raising a negative level to 0 keeps
    // the step back inside the table.
    const Limits* const next = std::ranges::upper_bound(
        limits_by_level, std::max(Player::instance()->level(), 0), {}, &Limits::from_level);
    onfight_num = std::prev(next)->field;
    substitution_num = std::prev(next)->substitutes;

    Text& next_level = root().get<Text>("Label_opn_level");
    // From level 40 on there is no further row, so next is the end of the table and must not be
    // read.
    next_level.set_visible(next != std::end(limits_by_level));
    if (next_level.is_visible()) next_level.set_text(concat(next->from_level));
}

void TacticsArrange::draw_operation_panel() {
    const Node& panel = root().get("Panel_operation");
    for (int cell = 0; cell < ChessTactics::cell_count; ++cell) {
        Image& image = panel.get<Image>(concat("chess", cell + 1));
        // Home is taken from where the image stands now, so this must run while the images are
        // still at their layout positions. With one substitute allowed, the first substitute cell
        // is open and those after it are locked.
        _slots[cell] = {.image = &image,
                        .chess_id = Player::instance()->get_tactics()->get_chess(cell),
                        .cell = cell,
                        .home = image.position(),
                        .locked = cell >= ChessTactics::first_substitute_cell + substitution_num};
        _draw_slot(_slots[cell]);
    }
}

// An id above 0 is a hero, 0 is the place held for a hired hero, and a negative one is an empty
// slot, drawn as locked or open.
void TacticsArrange::_draw_slot(const Slot& slot) {
    const auto hero = Player::instance()->get_chess(slot.chess_id);
    if (hero) {
        show_icon(*slot.image, *hero);
    } else if (slot.chess_id == hired_place_id) {
        clear_icon(*slot.image, "yongbing.png");
    } else {
        clear_icon(*slot.image, slot.locked ? "sprite109.png" : "bg25-1.png");
    }
    slot.image->get("img_xiulian").set_visible(hero && is_training(slot.chess_id));
}

void TacticsArrange::draw_infor_panel() {
    // Field heroes and substitutes are counted together. The hired place does not count, as its id
    // is not above 0.
    show_text(root(), "LabelBMFont_menber_now", std::ranges::count_if(_slots, &Slot::has_hero), "/",
              onfight_num + substitution_num);

    const Player& player = *Player::instance();
    // With nothing selected, the panel falls back to the leader.
    const auto hero = _selected ? player.get_chess(_selected->chess_id) : player.main_chess();
    if (!hero) return;

    const Node& info = root().get("Panel_info");
    info.get<Image>("Image_chess_head").set_picture(hero_picture(hero->id())).set_anchor(hero->meta->anchor);
    show_name(info.get<Text>("LabelBMFont_chess_name"), hero->name(), hero->quality);
    show_text(info, "LabelBMFont_chess_level", hero->level);
    show_text(info, "LabelBMFont_chess_kind",
              Localization::instance()->attack_type_des(hero->meta->attackType));
    info.get<DigitLabel>("LabelAtlas_quality").set_text(concat(hero->quality));
    for (const auto& [index, label] : sheet_attribute_labels)
        CommFunction::set_chess_attr(root().get<Text>(label), hero->base_attr[index],
                                     hero->equip_attr[index]);
    root().get("Label_xiulian").set_visible(is_training(hero->id()));
}

void TacticsArrange::set_img_state(Slot* selected) {
    _selected = selected;
    for (const Slot& slot : _slots) slot.image->get("img").set_visible(&slot == selected);
}

void TacticsArrange::_float_notice(std::string_view name) {
    constexpr float seconds = 4;
    constexpr Vec2 rise{0, 400};
    Node& notice = root().get(name);
    // A notice that is still rising is left alone. Starting again would record a position halfway
    // up as the start, and the notice would return there from then on.
    if (notice.has_actions()) return;
    notice.set_visible(true);
    notice.run(act::sequence(act::together(act::move_by(seconds, rise), act::fade_out(seconds)),
                             [&notice, start = notice.position()] {
                                 // Undoes the rise and the fade, so that the next call begins from
                                 // the layout position at full opacity.
                                 notice.set_visible(false).set_position(start).set_opacity(255);
                             }));
}

// ---- Picking and taking out

void TacticsArrange::open_judge(Slot& empty) {
    if (empty.is_substitute()) {
        // Shows its own tip when the substitutes are full, so nothing more is needed here.
        if (_has_room_for_substitute()) open_chess_list(empty);
    } else if (_count_heroes(false) < onfight_num) {
        open_chess_list(empty);
    } else {
        _float_notice("img_notice2");
    }
}

void TacticsArrange::open_chess_list(Slot& slot) {
    // The pick comes back later through change_chess_arv, which puts it into the selected slot;
    // the slot must therefore be selected before the list opens.
    set_img_state(&slot);
    // The list offers whoever is not in the player's formation, which a reconnect may have put back.
    _write_formation();
    open<ChessList>(ChessList::Mode::formation_pick, [this](int chess_id) { change_chess_arv(chess_id); });
}

void TacticsArrange::change_chess_arv(int chess_id) {
    if (!_selected) return;
    // Replaces whoever stood in the slot, so the same path serves both an empty slot and the
    // change button.
    _selected->chess_id = chess_id;
    _draw_slot(*_selected);
    _write_formation();
    draw_infor_panel();
}

void TacticsArrange::change_chess_click() {
    if (_may_vacate_selected()) open_chess_list(*_selected);
}

void TacticsArrange::remove_chess() {
    if (!_may_vacate_selected()) return;
    // Empty and redraw the slot before the selection moves to the leader, since _selected points
    // elsewhere afterwards.
    _selected->chess_id = ChessTactics::none;
    _draw_slot(*_selected);
    set_img_state(_leader_slot());
    _write_formation();
    draw_infor_panel();
}

bool TacticsArrange::_may_vacate_selected() {
    if (!_selected) return false;
    // The leader can be moved to another cell but neither taken out nor exchanged for another
    // hero.
    if (_selected != _leader_slot()) return true;
    _float_notice("img_notice1");
    return false;
}

void TacticsArrange::equip_btn_click() {
    if (!_selected || !_selected->has_hero()) return;
    open<ChessInfo>(Player::instance()->get_all_chess(), _selected->chess_id);
}

// ---- Dragging

bool TacticsArrange::onTouchBegan(const Touch& touch) {
    engine::log::debug("TacticsArrange touch begin ", touch.location.x, " ", touch.location.y);
    _moved = false;
    if (Slot* const slot = _slot_at(touch.location)) {
        play_click();
        // An empty slot reacts at once. An occupied one waits for the end of the touch, which
        // tells a tap from a drag.
        if (slot->is_empty()) {
            open_judge(*slot);
        } else {
            _dragged = slot;
        }
    }
    return true;
}

void TacticsArrange::onTouchMoved(const Touch& touch) {
    engine::log::debug("TacticsArrange touch move");
    if (!_dragged) return;
    // Stays set for the rest of the touch: a finger that returns to its starting point still ends
    // a drag, not a tap.
    if (is_drag(touch)) _moved = true;
    _dragged->image->set_position(_dragged->image->position() + touch.delta()).set_z(dragged_z);
}

void TacticsArrange::onTouchEnded(const Touch& /*touch*/) {
    engine::log::debug("TacticsArrange touch end");
    // Cleared before anything else, so that no later touch event can move the same slot.
    Slot* const slot = std::exchange(_dragged, nullptr);
    if (!slot) return;
    if (_moved) {
        _drop(*slot);
    } else {
        chess_img_click(*slot);
    }
    // Runs in every case, as even a tap may have shifted the image a little. After a successful
    // drop, home is already the new place.
    move_to_record_pos(*slot);
}

void TacticsArrange::onTouchLost() {
    // An interrupted drag drops nothing; the image just returns to its home.
    if (const Slot* const slot = std::exchange(_dragged, nullptr)) move_to_record_pos(*slot);
}

void TacticsArrange::chess_img_click(Slot& slot) {
    if (!slot.has_hero()) return;
    set_img_state(&slot);
    draw_infor_panel();
}

// The field's limit is not checked here: a substitute may be dropped onto its sixth cell.
void TacticsArrange::_drop(Slot& dragged) {
    // The image's centre decides, not the finger. The dragged slot is excluded, or it would be
    // found under itself.
    Slot* const target = _slot_at(dragged.image->world_box().center(), &dragged);
    if (!target) return;
    // Only an empty substitute cell asks for room; an exchange with an occupant does not need it.
    if (target->is_empty() && target->is_substitute() && !_has_room_for_substitute()) return;
    // Image and occupant stay in their slot while cell and home change hands. If the slot of cell
    // 1 is dropped on that of cell 4, it now has cell 4 and the other cell 1, so an array index no
    // longer tells the cell. The locked flag can stay, because _slot_at never gives a locked slot.
    std::swap(dragged.cell, target->cell);
    std::swap(dragged.home, target->home);
    move_to_record_pos(*target);
}

void TacticsArrange::move_to_record_pos(const Slot& slot) {
    slot.image->set_position(slot.home).set_z(resting_z);
}

// ---- The slots

TacticsArrange::Slot* TacticsArrange::_slot_at(Vec2 point, const Slot* except) {
    for (Slot& slot : _slots)
        if (!slot.locked && &slot != except && slot.image->hit_test(point)) return &slot;
    return nullptr;
}

TacticsArrange::Slot* TacticsArrange::_leader_slot() {
    // Searched by occupant on each call, since the leader may have been dragged; null if the
    // leader stands in no slot.
    const auto slot = std::ranges::find(_slots, Player::instance()->main_chess_id, &Slot::chess_id);
    return slot != _slots.end() ? &*slot : nullptr;
}

int TacticsArrange::_count_heroes(bool substitutes) const {
    return static_cast<int>(std::ranges::count_if(_slots, [substitutes](const Slot& slot) {
        // Goes by the slot's present cell, so a hero dragged between field and substitutes changes
        // sides in the count.
        return slot.has_hero() && slot.is_substitute() == substitutes;
    }));
}

bool TacticsArrange::_has_room_for_substitute() const {
    if (_count_heroes(true) < substitution_num) return true;
    TipsMsg::instance()->show(tip::substitutes_full);
    return false;
}

// Always all nine cells: after a drop, the player's formation no longer says who stands in any one of them.
void TacticsArrange::_write_formation() const {
    ChessTactics& formation = *Player::instance()->get_tactics();
    // Cleared first, or cells that have since been vacated would keep their old heroes.
    formation.clear();
    for (const Slot& slot : _slots) {
        if (!slot.is_empty()) formation.set_chess(slot.cell, slot.chess_id);
        // The hired place is recorded twice: as id 0 in its cell, and as the cell number itself.
        if (slot.chess_id == hired_place_id) formation.zero_chess_cell = slot.cell;
    }
}
