/*
 * Runs a sweep of five fights on one stage and shows the loot. fight_btn_click checks the
 * conditions, places an order, sends the request and starts the progress bar, which update then
 * moves on. The reply is stored in _loot by rewards_ack. Both paths call showRewards, which does
 * nothing until the bar is full and the loot is in, and then fills the list and ends the run.
 * _set_running switches between the two states and clears what belongs to the last run.
 */
#include "Classes/ui/mode/SweepFightLayer.h"

#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/mode/PveLayer.h"

namespace {

constexpr int fights_per_sweep = 5;
// Either one opens the sweep.
constexpr int sweep_vip_level = 1;
constexpr int sweep_leader_level = 20;
constexpr float percent_per_second = 100;

}  // namespace

bool SweepFightLayer::init() {
    _stage = MetaData::instance()->get_pve_scene(_stage_id);
    // Without the stage's row the popup does not open, so the other methods can use _stage
    // unchecked.
    if (!_stage) return false;

    Widget& root = add_layout("scene/main_ui/fight_sweep.ExportJson");
    on_tap(root.get<Button>("Button_close"), &SweepFightLayer::close, Feedback::sound);
    on_tap(root.get<Button>("Button_sweep"), &SweepFightLayer::fight_btn_click, Feedback::press_and_sound);
    _results = &root.get<ListView>("ListView_sweep_result");
    // The template has to be taken before the sample rows are cleared from the list.
    _result_template = RowTemplate(*_results);
    _results->remove_children();
    _bar = &root.get<LoadingBar>("ProgressBar_sweep");
    _set_running(false);
    _show_earnings(false);
    listen(GameSession::pve_rapid_pass_sig, &SweepFightLayer::rewards_ack);
    return true;
}

bool SweepFightLayer::_may_sweep() const {
    const Player& player = *Player::instance();
    const auto refuse = [](int tip, const std::string& argument = {}) {
        TipsMsg::instance()->show(tip, argument);
        return false;
    };
    // The first condition that fails decides which tip is shown.
    if (player.pve_record(_stage_id, PveLayer::diff) < max_stage_stars)
        return refuse(tip::sweep_needs_three_stars);
    // All five fights must fit into today's limit. With a limit of 10, five fights already made
    // still pass (5 + 5 = 10), but six do not.
    if (player.pve_times_today(_stage_id) + fights_per_sweep > _stage->timesLimit)
        return refuse(tip::stage_limit);
    // Each fight is counted as one point of energy, so a sweep needs five.
    if (player.energy < fights_per_sweep)
        return refuse(tip::not_enough, Localization::instance()->energy_name);
    if (player.vip_lv < sweep_vip_level && player.level() < sweep_leader_level)
        return refuse(tip::sweep_locked);
    return true;
}

void SweepFightLayer::fight_btn_click() {
    // _sweep is set below before _set_running(true) starts the updates, because update reads it
    // without a check.
    if (!_may_sweep()) return;
    // The reply does not say how many fights it stands for, so they are counted ahead of it.
    _sweep = OpenOrders::instance()->place({.command = GameCommand::pve_rapid_pass,
                                            .subject_id = _stage_id,
                                            .count = fights_per_sweep,
                                            .limited = true});

    client_game::PveRapidPass request;
    request.set_id(_stage_id);
    request.set_diff(PveLayer::diff);
    request.set_n(fights_per_sweep);
    send(GameCommand::pve_rapid_pass, request);
    FightUI::expect({ReturnTo::stage});

    _results->remove_children();
    _show_earnings(false);
    _set_running(true);
}

void SweepFightLayer::update(float seconds) {
    // A failed order ends the run without rewards and brings the sweep button back.
    if (_sweep->failed) return _set_running(false);
    // At 100 percent a second the bar takes about one second, so even an instant reply shows its
    // loot only after that.
    _bar->set_percent(_bar->percent() + seconds * percent_per_second);
    showRewards();
}

void SweepFightLayer::rewards_ack(const client_game::PveRapidPassACK& ack) {
    // A reply that arrives while no sweep is running here is ignored.
    if (!_sweep) return;
    // emplace starts an empty map, so a reply without loot still counts as arrived. Entries for
    // the same item are added up: 2 and 3 of one id become a single row of 5.
    std::map<int, int>& totals = _loot.emplace();
    for (const client_game::LootInfo& loot : ack.loot()) totals[loot.itemid()] += loot.num();
    showRewards();
}

void SweepFightLayer::showRewards() {
    if (!_loot || _bar->percent() < 100) return;
    for (const auto& [id, count] : *_loot) {
        const MetaItem* const item = MetaData::instance()->get_item(id);
        // Money has its own label below and gets no row, and neither does an id without item data.
        if (id == item_id::money || !item) continue;
        Image& slot = _result_template.append_to(*_results).get<Image>("img_quality");
        slot.set_picture(quality_picture(item->quality));
        slot.get<Image>("img_item").set_picture(icon_picture(item->icon));
        show_text(slot, "Label_item_name", item->name);
        show_text(slot, "Label_item_number", count);
    }
    // Experience and money come from the stage's row, not from the reply: a stage worth 30
    // experience shows 150.
    show_text(root(), "Label_get_exp", _stage->xp * fights_per_sweep);
    show_text(root(), "Label_get_money", _stage->money * fights_per_sweep);
    _show_earnings(true);
    _set_running(false);
}

void SweepFightLayer::_set_running(bool running) {
    root().get("Button_sweep").set_visible(!running);
    root().get("img_sweep_time").set_visible(running);
    _bar->set_percent(0);
    // Loot is dropped at both the start and the end of a run, so old rewards cannot complete the
    // next one.
    _loot.reset();
    if (!running) _sweep.reset();
    schedule_update(running);
}

void SweepFightLayer::_show_earnings(bool shown) {
    root().get("Label_get_exp").set_visible(shown);
    root().get("Label_get_money").set_visible(shown);
    root().get("Panel_hint").set_visible(!shown);
}
