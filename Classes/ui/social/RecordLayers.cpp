/*
 * Draws the plunder, mail and arena lists from what the Player holds, each as a screen whose tabs
 * replace it by another. An `init` first calls `build`, which binds the tabs and finds the list,
 * then takes its row templates from that list, and only then draws. Each redraw starts with
 * `begin_list`, which empties the list and sets the tab's unread count to zero, and then appends
 * one row after another. Replays and counterattacks go out through a FightRequest, the collecting
 * of a mail as a plain request.
 */
#include "Classes/ui/social/RecordLayers.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Icons.h"

namespace {

// A mail's contentFlag.
namespace mail_kind {
// These stand for 0, 1, 2 and 3 and are compared with the flag by value, so their order must not
// change.
enum : int { letter, one_item, reward_letter, items };
}
// The rows name their slots img_quality1 to img_quality4. A fifth attachment of a mail is not
// shown.
constexpr std::size_t attachment_slots = 4;

std::string time_since(int epoch_secs) {
    return CommFunction::secs_from_epoch_to_time_duration(epoch_secs) + Localization::instance()->ago;
}

client_game::Id id_message(const std::string& id) {
    client_game::Id message;
    message.set_id(id);
    return message;
}

// The slot is hidden if the mail has no such attachment, or the tables no such item.
void show_attachment(Image& slot, const Mail& mail, std::size_t index) {
    // The index is checked before the attachment is read, so a slot past the mail's last
    // attachment gets no item. An attachment is a pair: the item's id, then the amount.
    const MetaItem* const item = index < mail.attachments.size()
                                     ? MetaData::instance()->get_item(mail.attachments[index].first)
                                     : nullptr;
    slot.set_visible(item != nullptr);
    if (!item) return;
    // The slot itself carries the frame for the item's quality; the icon and the amount sit on its
    // children.
    slot.set_picture(quality_picture(item->quality));
    slot.get<Image>("img_icon").set_picture(icon_picture(item->icon));
    show_text(slot, "Label_item_number", mail.attachments[index].second);
}

// Goes through all four slots, not just the filled ones, because the rest must be hidden: a mail
// with two attachments fills slots 1 and 2 and hides 3 and 4.
void show_attachments(const Widget& row, const Mail& mail) {
    for (std::size_t index = 0; index < attachment_slots; ++index)
        show_attachment(row.get<Image>(concat("img_quality", index + 1)), mail, index);
}

}  // namespace

void RecordsScreen::build(std::string_view layout, std::string_view list, Tab current) {
    const Widget& root = add_layout(layout);
    const auto tab_click = [this](int tab) {
        switch (tab) {
            case plunder_tab: return plunder_btn_click();
            case mail_tab: return mail_btn_click();
            case arena_tab: return rankpvp_btn_click();
        }
    };
    // The position of a name here is the number that tab_click receives, so the names must follow
    // the order of Tab: plunder 0, mail 1, arena 2. "Button_system" is the mail tab.
    _tabs.bind(root, {"Button_plunder", "Button_system", "Button_arena"}, tab_click, Feedback::none);
    // begin_list asks the tabs which one is current, so this selection must be made before the
    // first drawing.
    _tabs.select(current);
    for (const Tab tab : {plunder_tab, mail_tab, arena_tab}) {
        auto& notice = _tabs.button(tab).get<Image>("img_notice");
        // Reads the counts before begin_list sets the current one to zero. If the list were drawn
        // first, this tab's own notice would never show.
        notice.set_visible(_unread(tab) != 0);
        // Only the mail screen writes numbers into the notices; the other two just show or hide
        // them.
        if (current == mail_tab) show_text(notice, "LabelBMFont_number", _unread(tab));
    }
    on_tap(root.get<Button>("Button_close"), &RecordsScreen::close_btn_click, Feedback::press_and_sound);
    _list = &root.get<ListView>(list);
}

void RecordsScreen::begin_list(bool is_empty) {
    // This also removes the rows that the templates were taken from, so a screen must take its
    // templates before it first draws.
    _list->remove_children();
    root().get<Widget>("Label_empty").set_visible(is_empty);
    // `_unread` gives a reference into the Player, so this assignment changes the player's own
    // counter. The hub is told afterwards, so that it reads the new value; it may not exist, hence
    // the check.
    _unread(_tabs.current()) = 0;
    if (MainUI::this_layer) MainUI::this_layer->refresh_new_record_num();
}

// Every tab other than plunder and mail falls through to the arena's counter.
int& RecordsScreen::_unread(int tab) {
    Player& player = *Player::instance();
    return tab == plunder_tab ? player.new_rob_record_num
           : tab == mail_tab  ? player.unread_mail_num
                              : player.new_rank_pvp_record_num;
}

void RecordsScreen::plunder_btn_click() {
    switch_to<RobRecordLayer>(hub_placement(hub_tag::plunder_records));
}

void RecordsScreen::mail_btn_click() {
    switch_to<MailLayer>(hub_placement(hub_tag::mail));
}

void RecordsScreen::rankpvp_btn_click() {
    switch_to<RankPvpRecordLayer>(hub_placement(hub_tag::arena_records));
}

void RecordsScreen::close_btn_click() {
    close();
}

// ---- Plunder

bool RobRecordLayer::init() {
    build("scene/main_ui/social_plunder.ExportJson", "ListView_plunder", plunder_tab);
    // The list's layout brings two sample rows: the first for ordinary records, the second for
    // revenge.
    _ordinary = RowTemplate(*_list, 0);
    _revenge = RowTemplate(*_list, 1);
    refresh();
    return true;
}

void RobRecordLayer::refresh() {
    const auto& records = Player::instance()->rob_records;
    begin_list(records.empty());
    for (const RobInfo& record : records)
        _fill((record.revenge ? _revenge : _ordinary).append_to(*_list), record);
}

void RobRecordLayer::_fill(const Widget& row, const RobInfo& record) {
    // A row holds a panel for each outcome, and exactly one is visible. A win for the attacker is
    // a loss for the player, so attackerWin shows "img_lose".
    const Node& lost = row.get<Image>("img_lose").set_visible(record.attackerWin);
    const Node& won = row.get<Image>("img_victory").set_visible(!record.attackerWin);
    const Node& shown = record.attackerWin ? lost : won;
    show_text(shown, "plunder_name", record.attackName);
    show_text(shown, "LabelBMFont_time", time_since(record.secsFromEpoch));
    // The record is captured by value, since the player's list may be replaced while this row
    // still stands.
    on_tap(
        shown.get<Button>("Button_review"), [this, record] { playback(record); }, Feedback::press);
    // The money and the counterattack belong to the panel for a loss, so a record that the player
    // won is complete here.
    if (!record.attackerWin) return;

    show_text(lost, "plunder_money", record.money);
    // A revenge row gets no counterattack button bound. On an ordinary loss the button is bound,
    // but can be used only if robBack is set.
    if (record.revenge) return;
    auto& counterattack = lost.get<Button>("Button_counterattack");
    on_tap(
        counterattack, [this, record] { rob_back(record); }, Feedback::press);
    set_available(counterattack, record.robBack);
}

void RobRecordLayer::playback(const RobInfo& record) {
    _fight.send({ReturnTo::plunder_record, record.attackName, record.attackLv}, GameCommand::rob_replay,
                id_message(record.id));
}

void RobRecordLayer::rob_back(const RobInfo& record) {
    // A second tap while a request is pending must not overwrite record_id, which still belongs to
    // the first.
    if (_fight.is_pending()) return;
    // Set before the request leaves, so that it already names the record when the reply comes. The
    // callback given to `send` empties it again, and so does leaving the screen.
    record_id = record.id;
    _fight.send({ReturnTo::plunder_record, record.attackName, record.attackLv}, GameCommand::rob_back,
                id_message(record.id), [] { record_id.clear(); });
}

// ---- Mail

bool MailLayer::init() {
    build("scene/main_ui/mail.ExportJson", "ListView_mail", mail_tab);
    _letter = RowTemplate(*_list, 0);
    _one_item = RowTemplate(*_list, 1);
    _items = RowTemplate(*_list, 2);
    // A collected attachment redraws with the scroll position kept; a new mail redraws through
    // plain `refresh`.
    listen(GameSession::get_mail_attachment_sig, &MailLayer::_redraw_in_place);
    listen(GameSession::new_mail_inform_sig, &MailLayer::refresh);
    draw_ui();
    return true;
}

void MailLayer::refresh() {
    draw_ui();
}

void MailLayer::draw_ui() {
    const auto& mails = Player::instance()->mails;
    begin_list(mails.empty());
    for (const auto& mail : mails) {
        const Widget* const row = _append_row(*mail);
        if (!row) continue;
        // The button keeps the mail's id and not the mail, so it does not depend on the player's
        // list staying unchanged.
        on_tap(
            row->get<Button>("Button_get"), [this, id = mail->id] { check_btn_click(id); }, Feedback::press);
    }
}

// The row goes once the server confirms.
void MailLayer::check_btn_click(const std::string& mail_id) {
    client_game::GetMailAttachment request;
    request.set_id(mail_id);
    send(GameCommand::get_mail_attachment, request);
}

// Whoever collects a mail far down the list stays there.
void MailLayer::_redraw_in_place() {
    // The sum is the height of the content's top edge, which must stay put while rows go. With an
    // offset of -300 and a height of 1000 it is 700; if the redraw leaves a height of 900, the new
    // offset is 700 - 900 = -200. The height must therefore be read once before the redraw and
    // again after it.
    const float top = _list->offset().y + _list->inner_size().height;
    refresh();
    _list->set_offset({0, top - _list->inner_size().height});
}

Widget* MailLayer::_append_row(const Mail& mail) {
    switch (mail.contentFlag) {
        // Both kinds of letter share one row. A letter without attachments simply has all four
        // slots hidden.
        case mail_kind::letter:
        case mail_kind::reward_letter: {
            Widget& row = _letter.append_to(*_list);
            show_text(row, "LabelBMFont_des", mail.content);
            show_text(row, "time", time_since(mail.secsFromEpoch));
            show_attachments(row, mail);
            return &row;
        }
        case mail_kind::one_item: {
            Widget& row = _one_item.append_to(*_list);
            // This row has a single slot, named without a number, so only the mail's first
            // attachment is shown.
            show_attachment(row.get<Image>("img_quality"), mail, 0);
            return &row;
        }
        case mail_kind::items: {
            Widget& row = _items.append_to(*_list);
            show_attachments(row, mail);
            return &row;
        }
        // Returns before anything is appended, so draw_ui can skip the mail without leaving a
        // blank row.
        default: return nullptr;
    }
}

// ---- The arena

bool RankPvpRecordLayer::init() {
    build("scene/main_ui/social_arena.ExportJson", "ListView_arena", arena_tab);
    _row = RowTemplate(*_list);
    // A new arena record redraws the whole list, which also counts it as read, since the player is
    // looking at it.
    listen(GameSession::rank_pvp_record_inform_sig, &RankPvpRecordLayer::refresh);
    draw_ui();
    return true;
}

void RankPvpRecordLayer::refresh() {
    draw_ui();
}

void RankPvpRecordLayer::draw_ui() {
    const auto& records = Player::instance()->rank_pvp_records;
    begin_list(records.empty());
    for (const RankPvpInfo& record : records) {
        const Widget& row = _row.append_to(*_list);
        show_text(row, "time", time_since(record.secsFromEpoch));
        show_text(row, "plunder_name", record.attackName);
        show_text(row, "plunder_money", record.rankDelta);
        // Holds a copy of the record, because a redraw or a new list from the server may come
        // before the tap.
        on_tap(
            row.get<Button>("Button_review"), [this, record] { playback_btn_click(record); }, Feedback::none);
    }
}

void RankPvpRecordLayer::playback_btn_click(const RankPvpInfo& record) {
    _fight.send({ReturnTo::arena_record, record.attackName, record.attackLv}, GameCommand::rank_pvp_replay,
                id_message(record.id));
}
