// The red dots on the hub's buttons. Nothing polls them: each keeps its state until it is recomputed.
#include <algorithm>

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hub/MainUI.h"

namespace {

// Equipment is left out because its unseen pieces light button_equip instead.
constexpr int types_shown_in_bag[] = {
    item_type::material, item_type::potions,    item_type::xp_book,   item_type::passive_skill_book,
    item_type::gem,      item_type::random_bag, item_type::fixed_bag,
};

void show_dot(const Node& root, std::string_view button, bool lit) {
    root.get<Button>(button).get<Image>("img_notice").set_visible(lit);
}

bool has_unseen(int type) {
    return CommFunction::get_items_uncheck_num(type, false) != 0;
}

// A quest whose id and level have no row counts as not reached. Meeting the target is enough: with
// a value of 10, a cv of 10 passes and 9 does not.
bool is_reached(const QuestProgress& quest) {
    const MetaQuest* const row = MetaData::instance()->get_quest(quest.id, quest.lv);
    return row && quest.cv >= row->value;
}

}  // namespace

void MainUI::reset_coner_text() {
    show_dot(root(), "button_bag", std::ranges::any_of(types_shown_in_bag, has_unseen));
    show_dot(root(), "button_equip", has_unseen(item_type::equipment));
}

void MainUI::_refresh_achievement_dot() {
    show_dot(root(), "Button_achievement", get_achieve_complted_num() != 0);
}

void MainUI::refresh_gift_button_corner_icon() {
    const bool waiting = get_gift_not_get_num() != 0;
    show_dot(root(), "Button_gift", waiting);
    _gift_glow->set_visible(waiting);
}

void MainUI::refresh_new_record_num() {
    const Player& player = *Player::instance();
    // One sum lights one dot, so it goes out when both record counts and the mail are at zero.
    const int unread = player.new_rob_record_num + player.new_rank_pvp_record_num + player.unread_mail_num;
    show_dot(root(), "button_gift", unread != 0);
}

int MainUI::get_achieve_complted_num() {
    return static_cast<int>(std::ranges::count_if(Player::instance()->quests, [](const QuestProgress& quest) {
        // The level gift sits among the quests too, but get_gift_not_get_num counts it, so it
        // lights the gift button and not this one.
        return quest.id != quest_id::level_gift && is_reached(quest);
    }));
}

int MainUI::get_gift_not_get_num() {
    const Player& player = *Player::instance();
    int waiting = 0;
    // A day waits when it was signed in and its reward was not taken. The shorter list sets the
    // end, so neither is read past its size: records 1, 1, 0 against rewards 1, 0 give one waiting
    // day, the second.
    for (std::size_t day = 0; day < std::min(player.sign_in_record.size(), player.sign_in_reward.size());
         ++day)
        if (player.sign_in_record[day] && !player.sign_in_reward[day]) ++waiting;

    // Adds one at most, and nothing when the player has no such quest.
    const auto level_gift = std::ranges::find(player.quests, quest_id::level_gift, &QuestProgress::id);
    if (level_gift != player.quests.end() && is_reached(*level_gift)) ++waiting;
    return waiting;
}
