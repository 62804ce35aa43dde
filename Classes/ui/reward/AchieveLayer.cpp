/*
 * Lists quests under a daily and an achievement tab and claims their rewards. draw_ui builds the
 * full list from the player's progress, init_resource cuts it down to the current tab in _quests,
 * and the table draws its cells from that. A tap marks the quest as claimed and sends the request;
 * refresh then plays the effect on that quest's row before the list is redrawn. The tab badges
 * come from the full list, so they also cover the tab not in view.
 */
#include "Classes/ui/reward/AchieveLayer.h"

#include <algorithm>

#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/reward/Claims.h"
#include "Engine/io/Log.h"

namespace {

constexpr Size cell_size{960, 142};

}  // namespace

bool AchieveLayer::Quest::is_completed() const {
    // Means that the goal is reached and the reward still waits. With a goal of 10, progress of 9
    // fails and 10 passes, while the finished marker is excluded whatever its value.
    return cv != QuestProgress::finished && cv >= meta->value;
}

bool AchieveLayer::init() {
    Widget& root = add_layout("scene/main_ui/achievement.ExportJson");
    bind_help();
    on_tap(root.get<Button>("Button_close"), &AchieveLayer::close, Feedback::sound);
    // The quest type constants also serve as tab positions, in select, current and button, so the
    // order of these names has to match them.
    _tabs.bind(root, {"Button_day", "Button_achievement"}, [this](int) { draw_ui(); });
    _tabs.select(_first_tab == quest_type::daily ? quest_type::daily : quest_type::achievement);

    ListView& list = root.get<ListView>("ListView_achievement");
    _row = RowTemplate(list);
    _table = &replace_with_table(list, {.cell_size = cell_size,
                                        .count = [this] { return static_cast<int>(_quests.size()); },
                                        .fill = [this](TableCell& cell) { _fill(cell); }});
    listen(GameSession::daily_reset_sig, &AchieveLayer::draw_ui);
    draw_ui();
    return true;
}

// All but the level gifts, which the gift window shows.
std::vector<AchieveLayer::Quest> AchieveLayer::_player_quests() {
    std::vector<Quest> quests;
    for (const QuestProgress& entry : Player::instance()->quests) {
        if (entry.id == quest_id::level_gift) continue;
        // The row depends on both id and level. A quest without one is logged and left out, so
        // meta is not null in the quests that go on from here.
        if (const MetaQuest* const meta = MetaData::instance()->get_quest(entry.id, entry.lv))
            quests.push_back({.meta = meta, .cv = entry.cv});
        else
            engine::log::warning("quest ", entry.id, " has no row for level ", entry.lv);
    }
    return quests;
}

// Puts quests with a waiting reward first and orders each group by id: 3 unfinished, 5 and 7
// completed gives 5, 7, 3.
bool AchieveLayer::compare_quest(const Quest& a, const Quest& b) {
    return a.is_completed() != b.is_completed() ? a.is_completed() : a.meta->id < b.meta->id;
}

void AchieveLayer::draw_ui() {
    const std::vector<Quest> quests = _player_quests();
    // _quests has to be replaced before the reload, because the table's count and fill callbacks
    // read it.
    init_resource(quests);
    _table->reload();
    show_coner_text(quests);
}

void AchieveLayer::init_resource(const std::vector<Quest>& quests) {
    _quests = quests;
    std::erase_if(_quests, [this](const Quest& quest) { return quest.meta->type != _tabs.current(); });
    std::ranges::sort(_quests, compare_quest);
}

void AchieveLayer::show_coner_text(const std::vector<Quest>& quests) {
    for (const int type : {quest_type::daily, quest_type::achievement}) {
        const auto waits = [type](const Quest& quest) {
            return quest.meta->type == type && quest.is_completed();
        };
        _tabs.button(type).get("img_notice").set_visible(std::ranges::any_of(quests, waits));
    }
}

void AchieveLayer::_fill(TableCell& cell) {
    const Quest& quest = _quests[cell.index()];
    const MetaQuest& meta = *quest.meta;
    const bool finished = quest.cv == QuestProgress::finished;
    Widget& row = _row.in(cell);
    show_text(row, "LabelBMFont_name", meta.name);
    show_text(row, "LabelBMFont_des", meta.des);
    show_text(row, "LabelBMFont_jindu", quest.cv, "/", meta.value);
    // A goal of 0 is treated as 1 to avoid dividing by zero. Progress of 3 towards 4 gives 75
    // percent.
    row.get<LoadingBar>("bar_progress")
        .set_percent(100.f * static_cast<float>(quest.cv) / static_cast<float>(std::max(meta.value, 1)));
    row.get("progress").set_visible(!finished);
    row.get("img_finished").set_visible(finished);
    _fill_reward(row.get<Image>("img_icon"), meta);

    Button& button = row.get<Button>("Button_get");
    // Captures the index, not the quest, because a redraw replaces the contents of _quests. The
    // handler is set again on each fill, since a reused cell may get another index.
    const auto claim = [this, index = cell.index()](Widget& tapped) {
        get_btn_click(tapped, _quests[index]);
    };
    on_tap(button, claim, Feedback::press_and_sound);
    // The claimed flag keeps the button locked if the cell is scrolled away and filled again
    // before the answer comes.
    set_available(button, quest.is_completed() && !quest.claimed);
    // A padlock would suggest that a finished quest has more to give.
    Image& mark = row.get<Image>("img1");
    // Hidden while a reward waits: the check mark is for finished quests and the lock for those
    // short of their goal.
    mark.set_picture(finished ? "check_mark.png" : "icon_lock.png").set_visible(!quest.is_completed());
}

void AchieveLayer::_fill_reward(Image& slot, const MetaQuest& quest) {
    // A reused cell may still carry the effect from the quest it showed before.
    remove_claim_effect(slot);
    Image* const icon =
        show_reward(slot, quest.itemId, quest.num, "LabelBMFont_item_name", "LabelBMFont_number");
    // The item id is copied into the handler, which outlives this call and the quest reference.
    const auto show_item_info = [this, id = quest.itemId] {
        open_item_popup(*this, ItemOccasion::quest_reward, id);
    };
    if (icon) on_tap(*icon, show_item_info, Feedback::none);
}

void AchieveLayer::get_btn_click(Widget& button, Quest& quest) {
    button.set_touchable(false);
    // The quest is a reference into _quests, so the flag lasts until draw_ui rebuilds the list,
    // which does not carry it over.
    quest.claimed = true;
    // The id is kept because positions can change before the answer comes; _claimed_row uses it to
    // find the quest again.
    _claimed_id = quest.meta->id;
    _claim.begin();

    client_game::GetQuestReward request;
    request.set_id(_claimed_id);
    send(GameCommand::get_quest_reward, request);
}

// Cells are reused, so the widgets that were tapped may show another quest by now.
Widget* AchieveLayer::_claimed_row() {
    const auto quest =
        std::ranges::find(_quests, _claimed_id, [](const Quest& each) { return each.meta->id; });
    // Table rows follow the order of _quests, so the distance from its start is the cell index.
    // The cell may be null, in which case refresh skips the effect.
    TableCell* const cell = _table->cell(static_cast<int>(quest - _quests.begin()));
    return cell ? &_row.in(*cell) : nullptr;
}

void AchieveLayer::refresh() {
    // If no claim of this window was waiting, there is no row to celebrate and a plain redraw is
    // enough.
    if (!_claim.end()) return draw_ui();
    play_claim_sound();
    if (Widget* const row = _claimed_row()) {
        set_available(row->get<Button>("Button_get"), false);
        play_claim_effect(row->get("img_icon"));
    }
    // The redraw is left to redraw_after_claim, because calling draw_ui here would refill the row
    // and strip off the effect just started.
    redraw_after_claim(*this, [this] { draw_ui(); });
}
