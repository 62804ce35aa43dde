/*
 * Asks for the trial's ranking and rebuilds the list from the answer, with the most stars on top.
 */
#include "Classes/ui/mode/EmpowerRankLayer.h"

#include <algorithm>

#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"

bool EmpowerRankLayer::init() {
    Widget& root = add_layout("scene/main_ui/activity3-2.ExportJson");
    on_tap(root.get<Button>("Button_close"), &EmpowerRankLayer::close, Feedback::none);
    _list = &root.get<ListView>("ListView_ranking");
    // The template is taken from the row in the layout's list, so this must precede
    // remove_children.
    _row = RowTemplate(*_list);
    _list->remove_children();

    listen(GameSession::get_pve_rank_info_sig, &EmpowerRankLayer::draw_ui);
    send(GameCommand::pve_rank);
    return true;
}

void EmpowerRankLayer::draw_ui(const client_game::GetPveRank& ranking) {
    std::vector climbers(ranking.info().begin(), ranking.info().end());
    // Stable, so players with equal stars keep the order in which the message lists them.
    std::ranges::stable_sort(climbers, std::greater{}, &client_game::GetPveRank::Info::star);
    _list->remove_children();
    for (const auto& climber : climbers) {
        const Widget& row = _row.append_to(*_list);
        // The new row is already counted, so the first one shows 1.
        show_text(row, "Label_ranking", _list->item_count());
        show_text(row, "Label_name", climber.name());
        show_text(row, "Label_star_number", climber.star());
    }
}
