/*
 * Draws the trial from two sources: Player holds the floor, stars and buffs of the run, while the
 * static buffs and pass_rank_pve_id hold what the last battle left to answer. A redraw opens the
 * buff or gift panel when its source is filled, so closing a panel also empties its source, or the
 * next redraw would bring it back. Choosing a difficulty sends a fight for the next floor.
 * Choosing a buff changes Player at once and is undone if the server refuses.
 */
#include "Classes/ui/mode/EmpowermentLayer.h"

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Tips.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/mode/EmpowerRankLayer.h"
#include "Engine/io/Log.h"

namespace {

// This has to agree with the spacing of the gift floors in the table, since _draw_gifts compares a
// counted distance with it.
constexpr int floors_between_gifts = 5;
// In stars, by the buff's place in the offer.
constexpr std::array buff_prices = {5, 15, 30};

// The number becomes the button's tag, and level_btn_click passes it on to find the next floor.
constexpr std::pair<std::string_view, int> difficulty_buttons[] = {
    {"Button_first", 3}, {"Button_secend", 2}, {"Button_third", 1}};
constexpr std::pair<std::string_view, int> buff_totals[] = {{"Label_shengming", attribute::hp},
                                                            {"Label_gongji", attribute::attack},
                                                            {"Label_fangyu", attribute::defense},
                                                            {"Label_sudu", attribute::speed}};

// Whole percents only: 50 gives 5%, and 125 gives 12% because the division drops the rest.
std::string percent_text(int tenths) {
    return concat(tenths / 10, "%");
}

// Touch follows visibility, so that a closed panel does not catch taps meant for what lies under
// it.
void set_open(Widget& panel, bool open) {
    panel.set_visible(open).set_touchable(open);
}

// Counts the gift floor itself; 0 if no gift lies ahead.
int floors_to_next_gift(int scene_id) {
    if (scene_id == 0) return floors_between_gifts;
    // Subtracting the floor's number from its id leaves what the floors of one climb share, so
    // equal results mean the same climb.
    const auto group = [](int id) { return id - trial_stage_number(id); };
    int floors = 0;
    // Counting up to the first gift relies on the map giving the ids in ascending order. From
    // floor 3, with no gift on 4 and one on 5, the count reaches 2.
    for (const auto& [id, floor] : MetaData::instance()->_all_rank_scene) {
        if (id <= scene_id || group(id) != group(scene_id)) continue;
        ++floors;
        if (floor->itemId1 != 0 || floor->itemId2 != 0 || floor->itemId3 != 0) return floors;
    }
    return 0;
}

// place is the number at the end of the widgets' names, from 1: place 2 fills icon2, Label_gift2
// and Label_item_name2. An item id of 0, or one without a row, hides all three.
void draw_gift(const Widget& panel, int place, int item_id, int count) {
    const MetaItem* const item = item_id != 0 ? item_row(item_id) : nullptr;
    for (const char* const widget : {"icon", "Label_gift", "Label_item_name"})
        panel.get(concat(widget, place)).set_visible(item != nullptr);
    if (!item) return;
    show_icon(panel.get<Image>(concat("icon", place)), *item);
    show_text(panel, concat("Label_gift", place), count);
    show_text(panel, concat("Label_item_name", place), item->name);
}

}  // namespace

bool EmpowermentLayer::init() {
    Widget& root = add_layout("scene/main_ui/activity3-1.ExportJson");
    root.get<Image>("bg_1").set_picture("ui/story/PT_03.jpg");
    on_tap(root.get<Button>("Button_close"), &EmpowermentLayer::close, Feedback::sound);
    on_tap(root.get<Button>("Button_ranking"), &EmpowermentLayer::rank_btn_click, Feedback::press_and_sound);
    for (const auto& [name, difficulty] : difficulty_buttons) {
        Button& button = root.get<Button>(name);
        button.set_tag(difficulty);
        on_tap(button, &EmpowermentLayer::level_btn_click, Feedback::press_and_sound);
    }
    _bind_buff_panel();
    _gift_panel = &root.get<Widget>("Panel_gift");
    on_tap(_gift_panel->get<Button>("Button_35"), &EmpowermentLayer::close_gift_btn_click,
           Feedback::press_and_sound);

    listen(GameSession::daily_reset_sig, &EmpowermentLayer::draw_ui);
    // No request is needed before this: Player and the static members already hold the state, so a
    // waiting offer or gift opens with the screen.
    draw_ui();
    return true;
}

void EmpowermentLayer::_bind_buff_panel() {
    _buff_panel = &root().get<Widget>("Panel_buff");
    on_tap(_buff_panel->get<Button>("Button_close"), &EmpowermentLayer::close_buff_btn_click,
           Feedback::press_and_sound);
    // Where the first, second and third offer will stand, whatever their types. The positions are
    // borrowed from three templates, and these three types all have one, so the pointers are not
    // null.
    _slots = {get_btn_by_type(attribute::defense)->position(), get_btn_by_type(attribute::hp)->position(),
              get_btn_by_type(attribute::attack)->position()};
}

// Critical and dodge buffs share the template of defense. A null result means an unknown type,
// which _draw_buffs leaves out.
const Button* EmpowermentLayer::get_btn_by_type(int type) const {
    switch (type) {
        case attribute::hp: return &_buff_panel->get<Button>("Button_shengming");
        case attribute::attack: return &_buff_panel->get<Button>("Button_gongji");
        case attribute::defense:
        case attribute::criti:
        case attribute::dodge: return &_buff_panel->get<Button>("Button_fangyu");
        case attribute::speed: return &_buff_panel->get<Button>("Button_sudu");
        default: return nullptr;
    }
}

void EmpowermentLayer::draw_ui() {
    _draw_info();
    _draw_buffs();
    _draw_gifts();
}

void EmpowermentLayer::_draw_info() {
    const Player& player = *Player::instance();
    const Node& info = root().get("Panel_info");
    for (const auto& [label, type] : buff_totals)
        show_text(info, label, percent_text(value_or_empty(player.rank_pve_buffs, type)));
    show_text(info, "Label_star_get", player.stars_in_round);
    show_text(info, "Label_star_has", player.star);
    show_text(info, "Label_star_max", player.best_stars_in_round);
    show_text(info, "Label_level_max", player.best_num_in_round);
    show_text(info, "Label_level_now", trial_stage_number(player.rank_pve_scene_id));
    show_text(info, "Label_level_number", floors_to_next_gift(player.rank_pve_scene_id));
}

void EmpowermentLayer::_draw_buffs() {
    set_open(*_buff_panel, !buffs.empty());
    const Player& player = *Player::instance();
    show_text(*_buff_panel, "Label_level", trial_stage_number(player.rank_pve_scene_id));
    show_text(*_buff_panel, "Label_total_star", player.star);

    Node& offers = _buff_panel->get("Panel_offers");
    // Removes the copies of the previous draw, which would otherwise pile up. The templates must
    // lie outside this node, or they would be lost with them.
    offers.remove_children();
    for (int i = 0; i < slot_count && has_index(buffs, i); ++i) {
        const Button* const model = get_btn_by_type(buffs[i].type);
        if (!model) {
            engine::log::warning("the trial offers a buff of the unknown type ", buffs[i].type);
            continue;
        }
        Button& offer = offers.add_child(clone(*model));
        // The tag is the place in the offer, not the buff's type: buff_btn_click uses it to find
        // both the buff and its price, and sends it to the server. A skipped buff therefore leaves
        // its slot empty and the others keep their places.
        offer.set_visible(true).set_position(_slots[i]).set_tag(i);
        // Dimming only shows that the stars are short. The button still takes taps, and
        // buff_btn_click compares the price again.
        offer.set_bright(player.star >= buff_prices[i]);
        show_text(offer, "Label_number", percent_text(buffs[i].value));
        show_text(offer, "Label_price", buff_prices[i]);
        on_tap(offer, &EmpowermentLayer::buff_btn_click, Feedback::press_and_sound);
    }
}

void EmpowermentLayer::_draw_gifts() {
    // A floor has given gifts if the next ones are a whole interval away.
    const int current = Player::instance()->rank_pve_scene_id;
    // With gifts on floors 5 and 10, floor 5 is five floors from the next gift and goes on, while
    // floor 6 is four away and returns.
    if (pass_rank_pve_id == 0 || current == 0 || floors_to_next_gift(current) != floors_between_gifts) return;
    const MetaRankScene* const floor = MetaData::instance()->get_rank_scene(pass_rank_pve_id);
    if (!floor) return engine::log::error("trial floor ", pass_rank_pve_id, " has no row");
    // Only close_gift_btn_click closes this panel again; a redraw with nothing to give leaves it
    // as it is.
    set_open(*_gift_panel, true);
    draw_gift(*_gift_panel, 1, floor->itemId1, floor->itemNum1);
    draw_gift(*_gift_panel, 2, floor->itemId2, floor->itemNum2);
    draw_gift(*_gift_panel, 3, floor->itemId3, floor->itemNum3);
}

void EmpowermentLayer::level_btn_click(Widget& button) {
    const Player& player = *Player::instance();
    if (player.rank_pve_times <= 0) {
        TipsMsg::instance()->show(tip::no_trial_attempts);
        return;
    }
    client_game::RankPve request;
    request.set_id(MetaData::instance()->get_next_rank_scene_id(button.tag(), player.rank_pve_scene_id));
    _fight.send({ReturnTo::trial}, GameCommand::rank_pve, request, [this] {
        // The floor may have been fought and its reply lost with the link. The server's state follows this.
        pass_rank_pve_id = 0;
        // Drawn later rather than here, because Player does not yet hold the server's state at
        // this point.
        after("redraw", 0, [this] { draw_ui(); });
    });
}

void EmpowermentLayer::buff_btn_click(Widget& button) {
    const int place = button.tag();
    if (!has_index(buffs, place)) return;
    Player& player = *Player::instance();
    if (player.star < buff_prices[place]) return engine::log::debug("star number not enough!");

    client_game::ChoseBuff request;
    request.set_idx(place);
    send(GameCommand::choose_buff, request);
    // The request has no reply: the buff counts at once, and a refusal takes it back and offers it again.
    // A new link brings the server's own stars and buffs.
    const Buff chosen = buffs[place];
    const int price = buff_prices[place];
    _choice.begin(
        [this, offer = buffs, chosen, price] {
            // The callback also runs when the link is replaced. Taking the buff back then would
            // subtract it from totals that the server has just set.
            if (!GameSession::refused_command) return;
            Player& player = *Player::instance();
            player.rank_pve_buffs[chosen.type] -= chosen.value;
            player.star += price;
            buffs = offer;
            draw_ui();
        },
        GameCommand::choose_buff);
    // With 20 stars, the second buff leaves 5, and a refusal returns the 15.
    player.rank_pve_buffs[chosen.type] += chosen.value;
    player.star -= price;
    // One offer allows one choice, and the empty list makes the redraw close the panel. That
    // redraw also removes the tapped button, so nothing after it may use the parameter.
    buffs.clear();
    draw_ui();
}

void EmpowermentLayer::close_buff_btn_click() {
    set_open(*_buff_panel, false);
    // Closing without a choice gives the offer up: nothing is sent and the stars are kept.
    buffs.clear();
}

void EmpowermentLayer::close_gift_btn_click() {
    set_open(*_gift_panel, false);
    // Marks the gifts as seen, so that later redraws do not open the panel again.
    pass_rank_pve_id = 0;
}

void EmpowermentLayer::rank_btn_click() {
    open_screen<EmpowerRankLayer>(*this, {.z = 4});
}
