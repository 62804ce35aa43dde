/*
 * Runs the training slots, each a small state machine going from locked through empty, ready and
 * running to finished. A tap changes a slot at once and sends a request; the answer to query_train
 * then settles what is really in training. Changes of state end in _set_slot, which also redraws
 * the panel, so the two stay in step. A hero sits in one slot at most, because _release empties
 * his old slot before he enters a new one.
 */
#include "Classes/ui/hero/ChessTrainLayer.h"

#include <algorithm>

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hero/ChessList.h"
#include "Classes/ui/hub/HubTags.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/kit/LayoutPanel.h"

namespace {

constexpr std::string_view layout_file = "scene/main_ui/xiulian.ExportJson";

// After the hero list's two.
constexpr int training_tab = 2;
constexpr int effect_tag = 103;
constexpr int hero_list_z = 999;
constexpr int minute = 60;

// Charges 20 gold per whole minute left, divided by the player's level plus 86, and at least 1.
// Part minutes are dropped, but less than one minute counts as one. With 7200 seconds left at
// level 14 that is 20 * 120 / 100 = 24.
int price_of_finishing(int seconds_left) {
    constexpr int per_minute = 20;
    constexpr int level_offset = 86;
    const int minutes = std::max(seconds_left / minute, 1);
    return std::max(per_minute * minutes / (Player::instance()->level() + level_offset), 1);
}

}  // namespace

const MetaTrainInfo* ChessTrainLayer::Slot::row() const {
    const auto hero = Player::instance()->get_chess(chess_id);
    return hero ? MetaData::instance()->get_train(index, hero->level) : nullptr;
}

bool ChessTrainLayer::init() {
    Widget& root = add_layout(layout_file);
    const Node& menu = root.get("Panel_menu");
    for (const char* name : {"Button_pre", "Button_close"})
        on_tap(menu.get<Button>(name), &ChessTrainLayer::close, Feedback::sound);
    bind_help();
    _tabs.bind(menu, {"button_chess", "button_sprite", "button_xiulian"},
               [this](int tab) { switch_button_click(tab); });
    _tabs.select(training_tab);

    for (int i = 0; i < std::ssize(_slots); ++i) {
        // The slot is filled in before binding, which needs the panel, and bound before drawing,
        // which looks up the armature that _bind_slot adds. Panels count from 1, so slot 0 is
        // img_atr1. It stays locked until the first reply.
        _slots[i] = {.index = i, .panel = &root.get(concat("img_atr", i + 1))};
        _bind_slot(_slots[i]);
        _draw_slot(_slots[i]);
    }
    listen(GameSession::query_train_sig, &ChessTrainLayer::train_slot_ack);
    send(GameCommand::query_train);
    _requery_if_refused();
    return true;
}

// The handlers keep a reference to the slot, which holds because _slots is a fixed array inside
// this screen.
void ChessTrainLayer::_bind_slot(Slot& slot) {
    const auto bind = [&](std::string_view name, void (ChessTrainLayer::*handler)(Slot&), Feedback feedback) {
        on_tap(
            slot.panel->get<Widget>(name), [this, &slot, handler] { (this->*handler)(slot); }, feedback);
    };
    bind("Button_chess_chose", &ChessTrainLayer::stove_btn_click, Feedback::sound);
    bind("img_chess", &ChessTrainLayer::stove_btn_click, Feedback::sound);
    bind("Button_xiulian", &ChessTrainLayer::began_btn_click, Feedback::press_and_sound);
    bind("Button_out", &ChessTrainLayer::_complete, Feedback::press_and_sound);
    bind("Button_out_now", &ChessTrainLayer::finish_now_btn_click, Feedback::press_and_sound);

    play_armature(*slot.panel, "XIULIANTX", slot.panel->get("Button_chess_chose").position())
        .set_tag(effect_tag);
}

// The tabs are bound in the order of ChessList::Tab, so tab 0 casts to heroes_tab and tab 1 to
// souls_tab.
void ChessTrainLayer::switch_button_click(int tab) {
    // With the tag by which a summon finds the list to redraw.
    switch_to<ChessList>({.z = hero_list_z, .tag = hub_tag::hero_list}, static_cast<ChessList::Tab>(tab));
}

// Works in two passes: first each slot in training falls back to ready with its hero, then the
// reply puts back those it confirms. A start that was refused thus ends as ready, and the player
// can try again.
void ChessTrainLayer::train_slot_ack(const client_game::ChessTrainSlotInfo& reply) {
    Player& player = *Player::instance();
    // What the screen took for started stands only if the reply has it too.
    for (Slot& slot : _slots) {
        if (!slot.is_training()) continue;
        player.delete_chess_in_train(slot.chess_id);
        draw_start_train_slot(slot, slot.chess_id);
    }

    // The shorter of reply and array sets the range, so neither is read past its end; slots beyond
    // the reply keep the state they have.
    for (Slot& slot : std::span(_slots).first(std::min<std::size_t>(reply.s_size(), _slots.size()))) {
        const auto& told = reply.s(slot.index);
        if (told.chessid() != 0) {
            player.add_chess_in_train(told.chessid(), told.cd());
            // The hero may stand ready in another slot, which must give him up.
            _release(told.chessid());
            _set_slot(slot, told.cd() > 0 ? State::running : State::finished, told.chessid(), told.cd());
        } else if (slot.state == State::locked) {
            _set_slot(slot, State::empty);
        }
    }
    every("time_second", 1, [this] { time_second(); });
}

void ChessTrainLayer::time_second() {
    for (Slot& slot : _slots)
        if (slot.is_training() && slot.cd > 0)
            show_text(*slot.panel, "Label_time_left", CommFunction::time_text(--slot.cd));
}

void ChessTrainLayer::stove_btn_click(Slot& slot) {
    // Heroes who merely stand ready are still offered, since picking one moves him here from his
    // other slot.
    std::vector<int> in_training;
    for (const Slot& other : _slots)
        if (other.is_training()) in_training.push_back(other.chess_id);
    open<ChessList>(
        ChessList::Mode::training_pick,
        [this, &slot](int chess_id) { draw_start_train_slot(slot, chess_id); }, in_training);
}

void ChessTrainLayer::began_btn_click(Slot& slot) {
    Player& player = *Player::instance();
    // Null if the hero is gone or his level has no row; then nothing is sent.
    const MetaTrainInfo* const row = slot.row();
    if (!row) return;
    if (const int held = player.bag->count(row->itemId); held < row->itemNum) {
        engine::log::debug(held);
        return TipsMsg::instance()->show(tip::not_enough, MetaData::instance()->item_name(row->itemId));
    }
    if (player.honor < row->honor)
        return TipsMsg::instance()->show(tip::not_enough, Localization::instance()->honor_name);

    client_game::ChessTrain request;
    request.set_idx(slot.index);
    request.set_chessid(slot.chess_id);
    send(GameCommand::chess_train, request);
    _requery_if_refused();
    player.add_chess_in_train(slot.chess_id, slot.cd);
    _set_slot(slot, State::running, slot.chess_id, slot.cd);
}

// The price is fixed as the popup opens and does not fall while the countdown runs on.
void ChessTrainLayer::finish_now_btn_click(Slot& slot) {
    open<ChessTrainNoticeLayer>(price_of_finishing(slot.cd), [this, &slot] { _complete(slot); });
}

// Serves both the finished slot's button and a confirmed early finish. The hero stays in the slot
// as ready, with the cost and time for his present level.
void ChessTrainLayer::_complete(Slot& slot) {
    client_game::CompleteTrain request;
    request.set_idx(slot.index);
    send(GameCommand::complete_train, request);
    _requery_if_refused();
    Player::instance()->delete_chess_in_train(slot.chess_id);
    draw_start_train_slot(slot, slot.chess_id);
}

// A start is never acknowledged, so the screen cannot tell which request a refusal is for.
void ChessTrainLayer::_requery_if_refused() {
    // Any refusal therefore fetches all slots anew, and train_slot_ack sorts out which changes
    // stand.
    _change.begin([] { send(GameCommand::query_train); });
}

// chess_id must stay a copy: callers pass slot.chess_id, which _release sets to 0 before the id is
// used again.
void ChessTrainLayer::draw_start_train_slot(Slot& slot, int chess_id) {
    _release(chess_id);
    slot.chess_id = chess_id;
    // row() looks up slot.chess_id, so the id has to be stored first. A row's cd of 30 gives 30 *
    // 60 = 1800 seconds.
    if (const MetaTrainInfo* const row = slot.row()) {
        _set_slot(slot, State::ready, chess_id, row->cd * minute);
    } else {
        engine::log::warning("no training for hero ", chess_id, " in slot ", slot.index);
        _set_slot(slot, State::empty);
    }
}

// Must not get 0: locked and empty slots hold that id too, so the call would unlock the locked
// ones.
void ChessTrainLayer::_release(int chess_id) {
    for (Slot& slot : _slots)
        if (slot.chess_id == chess_id) _set_slot(slot, State::empty);
}

void ChessTrainLayer::_set_slot(Slot& slot, State state, int chess_id, int cd) {
    slot.state = state;
    slot.chess_id = chess_id;
    slot.cd = cd;
    _draw_slot(slot);
}

void ChessTrainLayer::_draw_slot(const Slot& slot) {
    const Node& panel = *slot.panel;
    const bool ready = slot.state == State::ready;
    const bool running = slot.state == State::running;
    const bool occupied = ready || slot.is_training();

    panel.get("Button_chess_chose").set_visible(!occupied).set_touchable(slot.state == State::empty);
    panel.get("img_chess").set_visible(occupied).set_touchable(ready);
    panel.child(effect_tag)->set_visible(slot.is_training());
    for (const char* name : {"Label_atr_name", "Label_atr"}) panel.get(name).set_visible(occupied);
    for (const char* name : {"Label_resource", "Label_honor", "Button_xiulian"})
        panel.get(name).set_visible(ready);
    panel.get("Button_out_now").set_visible(running);
    panel.get("Button_out").set_visible(slot.state == State::finished);
    show_text(panel, "Label_time_left", CommFunction::time_text(slot.cd)).set_visible(ready || running);

    // A slot without a hero keeps its old picture and texts, which the lines above have hidden.
    if (const auto hero = Player::instance()->get_chess(slot.chess_id))
        panel.get<Image>("img_chess").set_picture(hero_picture(hero->meta->faceId));
    if (const MetaTrainInfo* const row = slot.row()) {
        show_text(panel, "Label_atr", row->v);
        show_text(panel, "Label_resource", MetaData::instance()->item_name(row->itemId), " ", row->itemNum);
        show_text(panel, "Label_honor", Localization::instance()->honor_name, " ", row->honor);
    }
}

bool ChessTrainNoticeLayer::init() {
    const Node& panel = add_layout_panel(*this, layout_file, "Panel_out_now");
    show_text(panel, "Label_use_gold", _gold);
    on_tap(panel.get<Button>("Button_out"), &ChessTrainNoticeLayer::btn_yes_click, Feedback::sound);
    on_tap(panel.get<Button>("Button_close"), &ChessTrainNoticeLayer::close, Feedback::sound);
    return true;
}

// Too little gold leaves the popup open. _confirmed belongs to the popup, so it runs before
// close() gives that up.
void ChessTrainNoticeLayer::btn_yes_click() {
    if (Player::instance()->gold < _gold)
        return TipsMsg::instance()->show(tip::not_enough, Localization::instance()->gold_name);
    _confirmed();
    close();
}
