/*
 * Shows the boss's window, the fights left and the damage ranking, and starts a fight. The ranking
 * is requested once on entering, even if the window is closed, and then every five seconds while
 * it is open; each answer goes to refresh. The same timer calls draw_ui, which is how the page
 * notices the window opening or closing. Fights go through _fight, not through the base class's
 * request.
 */
#include "Classes/ui/mode/activity/ActivityWorldBossLayer.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"

namespace {

constexpr float poll_seconds = 5;
constexpr int ranking_rows = 10;

std::shared_ptr<WorldBossActivity> boss() {
    return Player::instance()->get_activity<WorldBossActivity>();
}

}  // namespace

bool ActivityWorldBossLayer::init() {
    Widget& root = add_page("scene/main_ui/activity5.ExportJson");
    _ranking = &root.get<Widget>("Panel_ranking");
    _time_left = &_ranking->get<Text>("Label_time_left");
    on_tap(root.get<Button>("Button_fight"), &ActivityWorldBossLayer::fight_btn_click,
           Feedback::press_and_sound);
    listen(GameSession::get_world_boss_dps_rank_sig, &ActivityWorldBossLayer::refresh);
    listen(GameSession::daily_reset_sig, &ActivityWorldBossLayer::draw_ui);

    draw_ui();
    every("refresh_timer", poll_seconds, [this] { refresh_timer(); });
    return true;
}

void ActivityWorldBossLayer::onEnter() {
    // Not before: after a battle the page is built while the old scene runs, and would miss a quick answer.
    send(GameCommand::world_boss_dps_rank);
}

void ActivityWorldBossLayer::draw_ui() {
    const auto activity = boss();
    _open = activity && activity->open();
    set_available(root().get<Button>("Button_fight"), _open);
    show_text(*_ranking, "Label_dekaron_number", Player::instance()->world_boss_times);
    // The countdown runs per frame only while the window is open. The direct call below fills the
    // label at once instead of a frame later.
    schedule_update(_open);
    if (_open) update(0);
}

void ActivityWorldBossLayer::update(float) {
    if (const auto activity = boss())
        _time_left->set_text(CommFunction::time_text(activity->activity_seconds_left()));
}

void ActivityWorldBossLayer::refresh_timer() {
    // The redraw comes first because it renews _open, which decides whether to ask for the
    // ranking.
    draw_ui();
    if (_open) send(GameCommand::world_boss_dps_rank);
}

void ActivityWorldBossLayer::refresh(const client_game::WorldBossDpsRank& ranking) {
    // Goes over all ten rows, not just the entries received, so that rows left from a longer
    // ranking are hidden. With 3 entries, rows 4 to 10 disappear; entries past the tenth are
    // ignored.
    for (int index = 0; index < ranking_rows; ++index) {
        const Node& row = _ranking->get(concat("Label_ranking", index + 1));
        Text& name = row.get<Text>("Label_chess_name");
        Text& damage = row.get<Text>("Label_hurt");
        const bool filled = index < ranking.i_size();
        name.set_visible(filled);
        damage.set_visible(filled);
        if (!filled) continue;
        name.set_text(ranking.i(index).name());
        damage.set_text(concat(ranking.i(index).dps()));
    }
    // This total comes as a field of its own and is not the sum of the rows, so it is shown even
    // if the ranking is empty.
    show_text(*_ranking, "Label_total_hurt", ranking.selfdps());
}

void ActivityWorldBossLayer::fight_btn_click() {
    // The button depends only on the window, so it can be tapped with no fights left; that case
    // ends here with a notice and sends nothing.
    if (Player::instance()->world_boss_times <= 0)
        return TipsMsg::instance()->show(tip::no_world_boss_fights);
    if (const auto activity = boss())
        _fight.send({ReturnTo::world_boss, activity->meta->name}, GameCommand::join_activity,
                    join_request(*activity));
}
