/*
 * Runs the screen where the player slides through the tactics, activates one and raises their
 * shared level. Pages number the tactics from 0, and the tactic id, the level that opens a page
 * and the strip's offset all follow from the page number. Touches shift the strip and change
 * _current_page; move_back() then centres that page and redraws the panels from Player and
 * MetaData. The buttons send requests without changing the player's data, and refresh() redraws
 * once a reply is in. init() has to read the table before it computes a page, and create the strip
 * before draw_list().
 */
#include "Classes/ui/hero/FairyUp.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Gestures.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/kit/LayoutPanel.h"
#include "Classes/ui/shop/ShopUI.h"

namespace {

constexpr std::string_view layout_file = "scene/main_ui/fairy_up.ExportJson";

constexpr int levels_per_page = 10;
constexpr int highest_level = 80;
constexpr int levels_per_leader_level = 2;

constexpr float page_spacing = 480;
constexpr float strip_y = -45;
constexpr float page_lift = 50;
constexpr float lowered_scale = 0.6f;
constexpr float centring_seconds = 0.3f;
constexpr Color shadowed{40, 40, 40};
constexpr Color available_bonus{0, 255, 0};

constexpr int lock_tag = 1115;
constexpr int effect_tag = 1116;

int tactics_level() {
    return Player::instance()->get_tactics()->level();
}

bool has_active_tactic() {
    return Player::instance()->actived_tactics_id() != ChessTactics::none;
}

// Without an active tactic the level shown is 1, whatever the stored level is.
int shown_level() {
    return has_active_tactic() ? tactics_level() : 1;
}

// A page opens at ten times its number: at level 25 the division gives 2, so pages 0 to 2 are open
// and page 3 waits for level 30.
bool is_available(int page) {
    return page <= tactics_level() / levels_per_page;
}

// The first spirit sleeps until a tactic has been made active.
bool is_awake(int page) {
    return is_available(page) && (page != 0 || has_active_tactic());
}

// The price belongs to the present level, so it has to be read again after an upgrade.
int items_needed() {
    return MetaData::instance()->get_tactics_lv_item_num(tactics_level());
}

int items_held() {
    return Player::instance()->bag->count(item_id::tactics_upgrade);
}

void show_bonus(Text& label, int attribute, int value) {
    label.set_text(Localization::instance()->attr_des(attribute));
    show_text(label, "LabelBMFont_number", value);
}

}  // namespace

bool FairyUp::init() {
    const auto& rows = MetaData::instance()->_all_tactics;
    if (!rows.empty()) _first_tactic_id = rows.begin()->second->id;
    // _last_page starts at -1 and goes up by one for each row of level 1, so five such rows give
    // 4. An empty table leaves it at -1, which _nearest_page() still turns into page 0.
    for (const auto& [key, row] : rows)
        if (row->lv == 1) ++_last_page;
    _current_page = _nearest_page(_actived_page());

    set_touchable(true);
    Widget& root = add_layout(layout_file);
    engine::Layouts::instance().play(root, "shine");
    _strip = &root.add<Node>().set_name("pages").set_position({0, strip_y}).set_z(1);
    bind_help();
    on_tap(root.get("Panel_menu").get<Button>("Button_close"), &FairyUp::close, Feedback::sound);
    on_tap(root.get<Button>("Button_fairy_up"), &FairyUp::upgrade_baby, Feedback::press);
    on_tap(root.get<Button>("Button_46207"), &FairyUp::open_baby, Feedback::press_and_sound);
    draw_list();
    return true;
}

void FairyUp::onExit() {
    CommFunction::removeTacticsTextures();
}

void FairyUp::refresh() {
    // Where end() returns false, the reply only causes a redraw. After an upgrade to level 20, 20
    // / 10 picks page 2; the clamp matters once the quotient passes the last page.
    if (_upgrade.end()) {
        if (_is_new_tactic) _current_page = _nearest_page(tactics_level() / levels_per_page);
        play_update_animation();
    }
    draw_list();
}

// Ids are taken to run without gaps from the first one: with a first id of 101, tactic 103 is page
// 2. Having no active tactic also gives 0, so a caller that must tell the two apart asks
// has_active_tactic() as well.
int FairyUp::_actived_page() const {
    return has_active_tactic() ? Player::instance()->actived_tactics_id() - _first_tactic_id : 0;
}

// ---- The row

void FairyUp::draw_list() {
    // Building the row anew brings the locks in line with the present level. Each spirit's tag is
    // its page number, which _page_at() and _raise_only() read back, and the lock is the spirit's
    // child so that it moves and shrinks with it.
    _strip->remove_children();
    for (int page = 0; page <= _last_page; ++page) {
        Image& spirit = _strip->add<Image>(concat("ui/tactics/", _first_tactic_id + page, ".png"));
        spirit.set_tag(page).set_x(screen_center.x + page_spacing * static_cast<float>(page));
        Image& lock = spirit.add<Image>("sprite_xianling.png");
        lock.set_tag(lock_tag).set_position(spirit.center()).set_visible(!is_available(page));
    }
    // The new spirits have no height, scale or colour of their own until this call sets them.
    move_back();
}

void FairyUp::move_back() {
    _raise_only(_current_page);
    _strip->stop_actions();
    // Page 2 stands 960 to the right of the centre, so the strip goes to -960 to bring it there.
    // The earlier action is stopped first, or two moves would pull at the strip together.
    _strip->run(act::move_to(centring_seconds, {-page_spacing * static_cast<float>(_current_page), strip_y}));
    _show_glow(true);
    draw_info_panel();
}

void FairyUp::_raise_only(int page) {
    for (const auto& spirit : _strip->children()) {
        const bool raised = spirit->tag() == page;
        spirit->set_y(screen_center.y + (raised ? page_lift : 0)).set_scale(raised ? 1 : lowered_scale);
        // A locked or sleeping spirit is still raised when it is centred, but it stays dark.
        spirit->set_color(raised && is_awake(page) ? colors::white : shadowed);
    }
}

int FairyUp::_page_at(Vec2 point) const {
    for (const auto& spirit : _strip->children())
        if (spirit->hit_test(point)) return spirit->tag();
    return no_page;
}

void FairyUp::_show_glow(bool shown) {
    for (const char* glow : {"guang1", "guang2"}) root().get(glow).set_visible(shown);
}

bool FairyUp::onTouchBegan(const Touch& /*touch*/) {
    _is_moved = false;
    return true;
}

// During a drag the info panels keep showing the old page; move_back() brings them up to date on
// release.
void FairyUp::onTouchMoved(const Touch& touch) {
    _show_glow(false);
    if (is_drag(touch)) _is_moved = true;
    _strip->stop_actions();
    // Whole points, taken so that a slow mouse's fractions add up.
    const float step = std::trunc(touch.location.x) - std::trunc(touch.previous.x);
    // From 100.4 to 100.8 the step is 0, and from 100.8 to 101.2 it is 1.
    _strip->set_x(_strip->position().x + step);

    const int centred = _page_at(screen_center);
    // In a gap between two spirits the last centred page stays current, so a release there still
    // has a page to go to, while the whole row is lowered.
    if (centred != no_page) _current_page = centred;
    _raise_only(centred);
}

void FairyUp::onTouchEnded(const Touch& touch) {
    // After a drag, the page found while moving stands; only a tap picks the spirit under the
    // finger. move_back() follows in both cases, since onTouchMoved() may have stopped the strip
    // halfway.
    if (const int tapped = _page_at(touch.location); !_is_moved && tapped != no_page) _current_page = tapped;
    move_back();
}

// ---- The current page's panels

void FairyUp::draw_info_panel() {
    _draw_upgrade();
    _draw_tactic();
    _draw_activate_button();
}

void FairyUp::_draw_upgrade() {
    show_text(root(), "LabelBMFont_fairy_level", shown_level());
    show_text(root(), "LabelBMFont_sprite_need", items_needed());
    show_text(root(), "LabelBMFont_sprite_total", items_held());

    const bool available = is_available(_current_page);
    show_text(root(), "Label_open_level", levels_per_page * _current_page).set_visible(!available);
    // Upgrading needs an open page in the centre, an active tactic and a shared level below 80.
    set_available(root().get<Button>("Button_fairy_up"),
                  available && has_active_tactic() && tactics_level() < highest_level);
}

void FairyUp::_draw_tactic() {
    const bool available = is_available(_current_page);
    Text& first_bonus = root().get<Text>("LabelBMFont_attr1");
    Text& second_bonus = root().get<Text>("LabelBMFont_attr2");
    for (Text* const label : {&first_bonus, &second_bonus}) {
        label->set_color(available ? available_bonus : colors::white);
        label->get("LabelBMFont_number").set_color(label->color());
    }

    const int id = _first_tactic_id + _current_page;
    // An open page shows the bonuses at the shared level, a locked one those at the end of its own
    // ten levels: page 3 previews level 40.
    const int level = available ? shown_level() : levels_per_page * (_current_page + 1);
    const MetaChessTactics* const row = MetaData::instance()->get_tactics(id, level);
    // With no row for this id and level, the texts and pictures stay as they were.
    if (!row) return;
    show_text(root(), "LabelBMFont_skill_name", row->skillName);
    show_text(root(), "LabelBMFont_skill_name_0", row->skillDes);
    root().get<Image>("img_fairy_skill").set_picture(icon_picture(row->skillIcon));
    root().get<Image>("img_fairy_name").set_picture(concat("ui/tactics/xianling", id, ".png"));
    show_bonus(first_bonus, row->attrType0, row->value0);
    show_bonus(second_bonus, row->attrType1, row->value1);
}

void FairyUp::_draw_activate_button() {
    const bool active = has_active_tactic() && _current_page == _actived_page();
    Button& button = root().get<Button>("Button_46207");
    button.set_picture(active ? "button_xianling5.png" : "button_xianling4.png");
    set_available(button, is_available(_current_page));
    // Comes after set_available(), so that an open page cannot make the button of the already
    // active tactic touchable again.
    if (active) button.set_touchable(false);
}

// ---- Requests

void FairyUp::open_baby() {
    client_game::ActiveTactics request;
    request.set_id(_first_tactic_id + _current_page);
    send(GameCommand::active_tactics, request);
}

// Missing items are reported before the leader's cap. The cap is twice the leader's level, so a
// leader of level 12 holds the tactics at 24.
void FairyUp::upgrade_baby() {
    const int level = tactics_level();
    if (level == 0) return;
    if (items_held() < items_needed()) {
        open<NoticeFairyUp>();
    } else if (level >= levels_per_leader_level * Player::instance()->level()) {
        TipsMsg::instance()->show(tip::tactics_level_limit);
    } else {
        // Going from 19 to 20 opens page 2, so refresh() should move there. The flag and the
        // pending state are set before sending, so that they are ready when the reply arrives.
        _is_new_tactic = (level + 1) % levels_per_page == 0;
        _upgrade.begin();
        send(GameCommand::upgrade_tactics);
    }
}

void FairyUp::play_update_animation() {
    // Takes away the effect of an earlier upgrade, so that quick upgrades don't pile up effects.
    remove_child(effect_tag);
    flash_armature(*this, "FBSJ", {480, 325}).set_tag(effect_tag);
    play_sound("XLSJ");
}

bool NoticeFairyUp::init() {
    const Node& panel = add_layout_panel(*this, layout_file, "Panel_notice");
    on_tap(panel.get<Button>("Button_close"), &NoticeFairyUp::close, Feedback::sound);
    on_tap(panel.get<Button>("Button_recharge"), &NoticeFairyUp::goto_shop, Feedback::sound);
    return true;
}

void NoticeFairyUp::goto_shop() {
    if (MainUI::this_layer) MainUI::this_layer->open_child<ShopUI>(hub_tag::shop);
    // Closing the tactics screen comes last because this notice is its child and may go with it.
    if (auto* const tactics = dynamic_cast<FairyUp*>(parent())) tactics->close();
}
