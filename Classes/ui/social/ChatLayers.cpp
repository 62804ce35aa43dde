/*
 * Shows chat lines and sends what the player types, for the world and for the guild. The base
 * class binds the layout and passes a typed line to say(), which each chat answers by showing the
 * line itself and sending the text. The world chat keeps its own short history and appends rows to
 * a list. The guild chat copies the messages held by Player into a table and redraws it after each
 * change.
 */
#include "Classes/ui/social/ChatLayers.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/data/Parse.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"

namespace {

constexpr int longest_line = 24;
constexpr float seconds_to_jump = 0.05f;

void show_line(const Widget& row, const ChatLine& line) {
    show_text(row, "LabelBMFont_name", line.name);
    show_text(row, "Label_line", line.text);
}

// A spoken line carries its speaker's name. News of members carries the system's name, and the
// member's name moves into the text.
ChatLine line_of(const MetaGuildMessage& message) {
    Localization& texts = *Localization::instance();
    const std::string& who = message.launcherName;
    switch (message.type) {
        case MetaGuildMessage::TALK: return {who, message.text};
        case MetaGuildMessage::JOIN: return {texts.system_name, who + texts.guild_des(guild_text::joined)};
        case MetaGuildMessage::QUIT: return {texts.system_name, who + texts.guild_des(guild_text::left)};
        case MetaGuildMessage::MEMBER_LV:
            // The launcher fills the first place of the text and the accepter the second.
            return {texts.system_name,
                    format_text(texts.guild_des(guild_text::rank_changed), {who, message.accepterName})};
    }
    // A type not handled above gives a row with no name and no text.
    return {};
}

}  // namespace

// Has to run first in init(): the row template, its size and the list all come from here.
ListView& ChatScreen::build(std::string_view layout, Channel channel) {
    const Widget& root = add_layout(layout);
    _tabs.bind(
        root, {"Button_public", "Button_guild"}, [this](int) { switch_btn_click(); },
        Feedback::press_and_sound);
    _tabs.select(channel);
    on_tap(root.get<Button>("Button_close"), &ChatScreen::close, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_say"), &ChatScreen::send_word, Feedback::press_and_sound);
    _word = &root.get<TextField>("TextField_word").set_max_length(longest_line);

    auto& list = root.get<ListView>("ListView_chat");
    _row = RowTemplate(list);
    return list;
}

void ChatScreen::send_word() {
    // Only an empty box is ignored; a line of spaces is sent.
    if (_word->text().empty()) return;
    say({Player::instance()->main_chess()->name(), _word->text()});
    _word->set_text("");
}

// ---- The world

bool ChatLayer::init() {
    _list = &build("scene/main_ui/chat.ExportJson", world_channel);
    root().get<Button>("Button_guild").set_visible(!Player::instance()->guild_id.empty());
    listen(GameSession::chat_history_sig, &ChatLayer::_insert_history);
    draw_ui();
    return true;
}

void ChatLayer::onEnter() {
    send(GameCommand::chat_history);
}

void ChatLayer::refresh(const client_game::Chat& chat) {
    _refresh({chat.name(), chat.str()});
}

// The request carries the text alone; the name in the line serves only the row shown here.
void ChatLayer::say(const ChatLine& line) {
    _refresh(line);
    client_game::ChatReq request;
    request.set_str(line.text);
    send(GameCommand::chat, request);
}

void ChatLayer::switch_btn_click() {
    switch_to<ChatGuildLayer>({});
}

void ChatLayer::draw_ui() {
    _list->remove_children();
    for (const ChatLine& line : _history) show_line(_row.append_to(*_list), line);
}

void ChatLayer::_refresh(const ChatLine& line) {
    // The buffer holds 50 lines, so the 51st pushes out the oldest. The list keeps that line's row
    // until draw_ui() next rebuilds it.
    _history.push_back(line);
    show_line(_row.append_to(*_list), line);
    // Only single lines move the list to its end, a moment after the row is added; a full redraw
    // does not.
    run(act::sequence(act::delay(seconds_to_jump), [this] { _list->jump_to_end(); }));
}

// Lines are added in the order received, so of a history of 60 the last 50 remain. The list is
// rebuilt since earlier rows may have left the buffer.
void ChatLayer::_insert_history(const client_game::ChatHistory& history) {
    for (const client_game::Chat& chat : history.rec()) _history.push_back({chat.name(), chat.str()});
    draw_ui();
}

// ---- The guild

bool ChatGuildLayer::init() {
    ListView& list = build("scene/main_ui/guild_chat.ExportJson", guild_channel);
    // The table asks for its count and rows through these functions, so _messages must be current
    // whenever it reloads.
    _table = &replace_with_table(
        list,
        {.cell_size = _row.size(),
         .count = [this] { return static_cast<int>(_messages.size()); },
         .fill = [this](TableCell& cell) { show_line(_row.in(cell), line_of(_messages[cell.index()])); }});
    listen(GameSession::guild_member_add_inform_sig, &ChatGuildLayer::guild_member_add);
    listen(GameSession::guild_member_del_inform_sig, &ChatGuildLayer::guild_member_del);
    listen(GameSession::guild_member_lv_change_inform_sig, &ChatGuildLayer::guild_member_lv_change);
    listen(GameSession::guild_message_flood_sig, &ChatGuildLayer::guild_message_flood);
    draw_ui();
    return true;
}

void ChatGuildLayer::say(const ChatLine& line) {
    client_game::GuildMessageReq request;
    request.set_content(line.text);
    send(GameCommand::guild_message, request);

    // Builds the message in the same form as the server's own, so that the player's record and
    // line_of() treat both alike.
    client_game::Guild::Msg message;
    message.set_type(client_game::Guild::Msg::TALK);
    message.set_launchername(line.name);
    message.set_text(line.text);
    message.set_ts(static_cast<int>(CommFunction::current_seconds()));
    Player::instance()->add_guild_msg(message);
    draw_ui();
}

// The parent may be the guild's home, but pushed lines reach the world chat only as the hub's child.
void ChatGuildLayer::switch_btn_click() {
    // The world chat is opened before this screen closes itself.
    MainUI::this_layer->open_child<ChatLayer>(hub_tag::chat);
    close();
}

void ChatGuildLayer::init_resource() {
    // A copy, so the row count and indexes of the table stay matched while Player's messages
    // change, until the next draw_ui().
    _messages = Player::instance()->guild_messages;
}

void ChatGuildLayer::draw_ui() {
    init_resource();
    _table->reload();
    // Tested after the reload, as the offset depends on the new number of rows. At zero or above
    // the table stays where it is.
    if (_table->offset().y < 0) _table->jump_to_end();
}
