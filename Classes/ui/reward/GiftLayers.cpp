/*
 * Runs the gift window's tabs for level gifts, sign-in gifts and gift codes. The two lists share
 * one table: init_resource rebuilds their data and gives the number of rows, then each cell takes
 * its content from _fill and the look of its button from _state. A tap on a claimable row ends in
 * get_btn_click, which sends the request. The claimed row shows the effect first, and only a later
 * draw_ui reads the Player's state again. Codes have no list: the text is sent, and the gift that
 * comes back opens a loot box.
 */
#include "Classes/ui/reward/GiftLayers.h"

#include <algorithm>

#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Classes/ui/reward/Claims.h"

namespace {

constexpr Size cell_size{650, 180};
constexpr int day_template = 0;
constexpr int level_template = 1;

constexpr int slots_per_day = 4;
constexpr int seventh_day = 6;
// The lists behind those of the seven days: the bonus of a full week, and of the very first.
constexpr int week_bonus_list = 7;
constexpr int first_week_bonus_list = 8;
constexpr Color unearned_tint{166, 166, 166};

constexpr int max_code_length = 20;

Image* show_gift_item(Image& slot, int item_id, int count) {
    return show_reward(slot, item_id, count, "Label_item_name", "Label_item_number");
}

// All zero if the player has no such entry.
QuestProgress level_gift_progress() {
    const std::vector<QuestProgress>& quests = Player::instance()->quests;
    const auto entry = std::ranges::find(quests, quest_id::level_gift, &QuestProgress::id);
    return entry == quests.end() ? QuestProgress{} : *entry;
}

// (item id, count)
std::vector<std::pair<int, int>> rewards_of_day(int day) {
    const MetaData& tables = *MetaData::instance();
    auto rewards = tables.get_sign_in_reward(day);
    // Drops the empty places, so the remaining rewards move up and fill the slots from the first
    // one.
    std::erase_if(rewards, [](const auto& reward) { return reward.first == 0; });
    // Days count from 0, so 6 is the seventh. Its bonus follows its own rewards: after three of
    // those it is the fourth entry, and lands in the slot that GiftSignInLayer::_fill tints.
    if (day == seventh_day) {
        const auto bonus =
            tables.get_sign_in_reward(Player::instance()->first7 ? first_week_bonus_list : week_bonus_list);
        rewards.insert(rewards.end(), bonus.begin(), bonus.end());
    }
    return rewards;
}

// Whatever the locale, the bytes of other characters stay as they are.
std::string ascii_lower_case(std::string text) {
    for (char& byte : text)
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
    return text;
}

}  // namespace

// ---- The window

Widget& GiftWindow::_add_window(std::string_view file, Tab tab) {
    Widget& root = add_layout(file);
    on_tap(root.get<Button>("Button_close"), &GiftWindow::close, Feedback::sound);
    _tabs.bind(root, {"Button_gift_level", "Button_gift_open", "Button_gift_active"},
               [this](int chosen) { switch_btn_click(chosen); });
    _tabs.select(tab);
    return root;
}

void GiftWindow::switch_btn_click(int tab) {
    switch (tab) {
        case level_tab: switch_to<GiftPlayerLevelLayer>({}); break;
        case sign_in_tab: switch_to<GiftSignInLayer>({}); break;
        case code_tab: switch_to<GiftActiveCodeLayer>({}); break;
    }
}

// ---- The lists

void GiftList::_add_list(Tab tab, int row_template) {
    ListView& list = _add_window("scene/main_ui/gift_bag.ExportJson", tab).get<ListView>("ListView_gift");
    _row = RowTemplate(list, row_template);
    _table = &replace_with_table(list, {.cell_size = cell_size,
                                        .count = [this] { return _count; },
                                        .fill = [this](TableCell& cell) { _fill_cell(cell); }});
    listen(GameSession::daily_reset_sig, &GiftList::draw_ui);
    // Comes last, because it reloads the table made above.
    draw_ui();
}

void GiftList::draw_ui() {
    // The count must be new before the reload, since the table reads it from _count.
    _count = init_resource();
    reload_in_place(*_table);
}

void GiftList::_fill_cell(TableCell& cell) {
    const int index = cell.index();
    Widget& row = _row.in(cell);
    _fill(row, index);

    const State state = _state(index);
    Button& button = row.get<Button>("Button_gift");
    // The cell may still carry the effect of a claim that was shown in it before.
    remove_claim_effect(button);
    const auto claim = [this, index](Widget& tapped) {
        // Touch goes off before the claim, so a second quick tap on the same button can't send
        // another request.
        tapped.set_touchable(false);
        get_btn_click(index);
    };
    on_tap(button, claim, Feedback::press_and_sound);
    // Only a locked gift is dim. A claimed one stays bright under its stamp, but takes no touch.
    button.set_bright(state != State::locked).set_touchable(state == State::claimable);
    button.get("img_already").set_visible(state == State::claimed);
}

void GiftList::_celebrate(int index) {
    // A row without a cell has nothing to stamp. The redraw below is asked for all the same, and
    // brings the list up to date.
    if (TableCell* const cell = _table->cell(index)) {
        Button& button = _row.in(*cell).get<Button>("Button_gift");
        set_available(button, false);
        button.get("img_already").set_visible(true);
        play_claim_effect(button);
    }
    redraw_after_claim(*this, [this] { draw_ui(); });
}

void GiftList::_refresh_hub_notice() const {
    if (auto* const hub = dynamic_cast<MainUI*>(parent())) hub->refresh_gift_button_corner_icon();
}

// ---- Level gifts

bool GiftPlayerLevelLayer::init() {
    _add_list(level_tab, level_template);
    listen(GameSession::quest_change_sig, &GiftPlayerLevelLayer::refresh);
    return true;
}

int GiftPlayerLevelLayer::init_resource() {
    _gifts.clear();
    for (const auto& [key, quest] : MetaData::instance()->_all_quest)
        if (quest->id == quest_id::level_gift) _gifts.push_back(quest);
    return static_cast<int>(_gifts.size());
}

void GiftPlayerLevelLayer::_fill(Widget& row, int index) const {
    const MetaQuest& gift = *_gifts[index];
    show_text(row, "Label_chess_level", gift.value);
    show_gift_item(row.get<Image>("img_item1"), gift.itemId, gift.num);
}

GiftList::State GiftPlayerLevelLayer::_state(int index) const {
    const MetaQuest& gift = *_gifts[index];
    // The gift whose lv equals progress.lv is next in turn. With lv 2 and cv 15, the gifts of lv 0
    // and 1 are claimed, that of lv 2 is claimable if its value is 15 or less, and those from lv 3
    // on are locked.
    const QuestProgress progress = level_gift_progress();
    if (gift.lv < progress.lv) return State::claimed;
    return gift.lv == progress.lv && progress.cv >= gift.value ? State::claimable : State::locked;
}

void GiftPlayerLevelLayer::get_btn_click(int index) {
    // The request names no level, so a second one would take the next gift.
    if (_claim.is_pending()) return;
    // The signal that ends the claim names no row, so refresh needs the index kept here.
    _claimed_index = index;
    _claim.begin();

    client_game::GetQuestReward request;
    request.set_id(quest_id::level_gift);
    send(GameCommand::get_quest_reward, request);
}

void GiftPlayerLevelLayer::refresh() {
    // A quest change while a claim is pending counts as its answer. The list isn't drawn at once
    // then, because _fill_cell would remove the effect that has just begun; _celebrate has it
    // redrawn later.
    if (_claim.end()) {
        play_claim_sound();
        _celebrate(_claimed_index);
    } else {
        draw_ui();
    }
    _refresh_hub_notice();
}

// ---- Sign-in gifts

bool GiftSignInLayer::init() {
    _add_list(sign_in_tab, day_template);
    return true;
}

int GiftSignInLayer::init_resource() {
    // The rows are counted from this copy, so the days that _fill and _state look up in it are in
    // range even if the Player's record changes before the next draw.
    _signed = Player::instance()->sign_in_record;
    return static_cast<int>(_signed.size());
}

void GiftSignInLayer::_fill(Widget& row, int day) const {
    show_text(row, "Label_chess_level", day + 1);
    row.get("img_check").set_visible(_signed[day]);

    const auto rewards = rewards_of_day(day);
    for (int place = 1; place <= slots_per_day; ++place) {
        Image& slot = row.get<Image>(concat("img_item", place));
        // Hidden first, so that a place beyond the day's rewards stays empty in a reused row.
        slot.set_visible(false);
        if (place > std::ssize(rewards)) continue;
        const auto [item_id, count] = rewards[place - 1];
        Image* const icon = show_gift_item(slot, item_id, count);
        if (!icon || place != slots_per_day) continue;
        // The last slot is the bonus for a full week.
        const Color tint = Player::instance()->is_sign_in_seven_day() ? colors::white : unearned_tint;
        // White is set as well as the tint, so a row that was drawn before the week was full loses
        // its darker color.
        slot.set_color(tint);
        icon->set_color(tint);
    }
}

GiftList::State GiftSignInLayer::_state(int day) const {
    const Player& player = *Player::instance();
    // The order of the checks matters. If today's index is 3, day 4 is locked whatever the records
    // say. Day 3 is claimable until its reward is taken, while day 1 also needs its mark in
    // _signed, so a missed day stays locked. A day beyond the end of sign_in_reward counts as
    // claimed.
    if (day > player.today_sign_in_idx) return State::locked;
    if (day >= std::ssize(player.sign_in_reward) || player.sign_in_reward[day]) return State::claimed;
    return day == player.today_sign_in_idx || _signed[day] ? State::claimable : State::locked;
}

// The request has no answer of its own, so the day counts as claimed at once, until a refusal. A new link
// brings the server's own record.
void GiftSignInLayer::get_btn_click(int day) {
    std::vector<bool>& taken = Player::instance()->sign_in_reward;
    if (day < std::ssize(taken)) taken[day] = true;
    _claim.begin(
        [this, day] {
            std::vector<bool>& record = Player::instance()->sign_in_reward;
            // A new link ends the wait too, but then refused_command is not set and the record is
            // left alone. The size is checked again, because the record may have changed since the
            // tap.
            if (!GameSession::refused_command || day >= std::ssize(record)) return;
            record[day] = false;
            _refresh_hub_notice();
            draw_ui();
        },
        GameCommand::get_sign_in_reward);
    _refresh_hub_notice();
    // The redraw after the effect finds the day marked in sign_in_reward, so the row stays claimed
    // without an answer.
    _celebrate(day);

    client_game::GetSignInReward request;
    request.set_idx(day);
    send(GameCommand::get_sign_in_reward, request);
}

// ---- Gift codes

bool GiftActiveCodeLayer::init() {
    Widget& root = _add_window("scene/main_ui/lisence.ExportJson", code_tab);
    on_tap(root.get<Button>("Button_get"), &GiftActiveCodeLayer::get_btn_click, Feedback::press_and_sound);
    _code = &root.get<TextField>("TextField_lisence");
    _code->set_max_length(max_code_length);
    listen(GameSession::get_gift_sig, &GiftActiveCodeLayer::show_gift);
    return true;
}

void GiftActiveCodeLayer::get_btn_click() {
    client_game::Id request;
    // Capitals make no difference to the request: "AB12" is sent as "ab12".
    request.set_id(ascii_lower_case(_code->text()));
    send(GameCommand::get_gift, request);
}

void GiftActiveCodeLayer::show_gift(const client_game::Gift& gift) {
    std::vector<std::pair<int, int>> items;
    for (const auto& item : gift.info()) items.emplace_back(item.id(), item.n());
    open<LootBoxLayer>(std::move(items));
}
