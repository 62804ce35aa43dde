/*
 * Runs the screens for searching, joining and founding a guild, and the member list of the
 * player's own. A button sends its request and returns at once; the answer comes later through a
 * GameSession signal that the screen's `init` listens to. The join, search and create screens
 * share the base's menu wiring and the handler that replaces the screen by the guild's home. The
 * join screen draws from its own copy of the latest answer, and the home from its own copy of the
 * members, so neither table reads data that changes under it between two reloads.
 */
#include "Classes/ui/social/GuildLayers.h"

#include "Classes/data/Localization.h"
#include "Classes/data/Parse.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/social/ChatLayers.h"
#include "Engine/io/Log.h"

namespace {

constexpr int guild_capacity = 50;
constexpr int longest_name = 20;
constexpr std::size_t label_length = 6;
constexpr int founder_level = 20;
constexpr int founding_price = 1000;

// A sign, if any, and digits, with no blanks around them.
std::optional<int> as_number(std::string_view text) {
    // With a sign in front, the check for digits starts at the second character. Empty text and a
    // lone sign pass it, so their result is whatever parse_int makes of "" or "-".
    const bool is_signed = text.starts_with('+') || text.starts_with('-');
    if (text.find_first_not_of("0123456789", is_signed ? 1 : 0) != text.npos) return std::nullopt;
    // A plus is cut off before parsing and a minus is kept: "+123" is parsed as "123", "-123" as
    // it stands.
    return parse_int(text.substr(text.starts_with('+') ? 1 : 0));
}

}  // namespace

// Runs first in the `init` of each screen that uses it, since it adds the layout in which the rest
// looks up its widgets. The field it returns belongs to that layout; callers keep only a pointer
// to it.
TextField& GuildlessScreen::build(std::string_view layout, Tab current) {
    const Widget& root = add_layout(layout);
    const auto& menu = root.get<Widget>("Panel_menu");
    auto& join = menu.get<Button>("Button_join");
    auto& create = menu.get<Button>("Button_create");
    on_tap(menu.get<Button>("Button_close"), &GuildlessScreen::close_btn_click, Feedback::sound);
    join.set_tag(0);
    create.set_tag(1);
    on_tap(join, &GuildlessScreen::switch_btn_click, Feedback::sound);
    on_tap(create, &GuildlessScreen::switch_btn_click, Feedback::sound);
    // The tab that is already open cannot be tapped again. With Tab::neither both buttons stay
    // available.
    set_available(join, current != Tab::join);
    set_available(create, current != Tab::create);
    return root.get<TextField>("TextField_name").set_max_length(longest_name);
}

void GuildlessScreen::offer_guild(const Widget& row, const GuildInfo& guild) {
    show_text(row, "Label_guild_name", guild.name());
    // A guild of 12 members shows 12, "/" and 50. The limit is this client's constant, not a
    // number from the answer.
    show_text(row, "LabelBMFont_id", guild.membercount(), "/", guild_capacity);
    // The handler holds its own copy of the id, because `guild` refers into an answer that may be
    // replaced or gone by the time of the tap.
    on_tap(
        row.get<Button>("Button_join"), [this, id = guild.id()] { join_btn_click(id); },
        Feedback::press_and_sound);
}

// Needs nothing from the answer. Founding a guild ends here too, by way of create_guild_ack.
void GuildlessScreen::join_guild_ack() {
    switch_to<GuildHomeLayer>({});
}

void GuildlessScreen::close_btn_click() {
    close();
}

void GuildlessScreen::switch_btn_click(const Widget& tab) {
    if (tab.tag() == 1) {
        switch_to<GuildCreateLayer>({});
    } else {
        switch_to<GuildJoinLayer>({});
    }
}

// Only asks. The screen stays as it is until join_guild_sig arrives.
void GuildlessScreen::join_btn_click(const std::string& id) {
    client_game::JoinGuild request;
    request.set_id(id);
    send(GameCommand::join_guild, request);
}

// ---- Joining

bool GuildJoinLayer::init() {
    _wanted = &build("scene/main_ui/guild_join.ExportJson", Tab::join);
    on_tap(root().get<Button>("Button_serch"), &GuildJoinLayer::search_btn_click, Feedback::press_and_sound);

    auto& list = root().get<ListView>("ListView_guild");
    // The template is taken before the list gives way to the table, which needs the row's size for
    // its cells.
    _row = RowTemplate(list);
    _table = &replace_with_table(
        list, {.cell_size = _row.size(),
               .count = [this] { return _found.info_size(); },
               .fill = [this](TableCell& cell) { offer_guild(_row.in(cell), _found.info(cell.index())); }});

    // Both handlers are in place before the request for the list goes out. Until an answer comes,
    // `_found` is empty and the table draws no rows.
    listen(GameSession::search_guild_sig, &GuildJoinLayer::search_guild_ack);
    listen(GameSession::join_guild_sig, &GuildJoinLayer::join_guild_ack);
    draw_ui();
    send(GameCommand::list_guilds);
    return true;
}

// The table asks `count` and `fill` again, and both read `_found`, so that must be up to date
// before this call.
void GuildJoinLayer::draw_ui() {
    _table->reload();
}

void GuildJoinLayer::search_btn_click() {
    const std::string& wanted = _wanted->text();
    // Only a number of exactly six characters is searched as a label: "123456" is, while "12345"
    // and "1234567" are searched as names. An empty field also goes out as a search by name.
    if (const auto label = as_number(wanted); label && wanted.size() == label_length) {
        client_game::SearchGuildLabel request;
        request.set_label(*label);
        return send(GameCommand::search_guild_label, request);
    }
    client_game::SearchGuildName request;
    request.set_name(wanted);
    send(GameCommand::search_guild_name, request);
}

void GuildJoinLayer::search_guild_ack(const client_game::SearchGuildACK& ack) {
    // Each answer replaces the one before as a whole; nothing is appended. The "Label_empty"
    // notice is first touched here, so it keeps the layout's state until an answer comes.
    _found = ack;
    root().get<Widget>("Label_empty").set_visible(_found.info().empty());
    draw_ui();
}

bool GuildSearchLayer::init() {
    build("scene/main_ui/guild_serch.ExportJson", Tab::neither);
    // Both panels have a button called "Button_serch", so each is looked up inside its own panel
    // and not from the root.
    _search = &root().get<Widget>("img_serch");
    _result = &root().get<Widget>("img_guild");
    on_tap(_search->get<Button>("Button_serch"), &GuildSearchLayer::search_btn_click, Feedback::sound);
    on_tap(_result->get<Button>("Button_serch"), &GuildSearchLayer::goto_btn_click, Feedback::sound);
    listen(GameSession::search_guild_sig, &GuildSearchLayer::search_guild_ack);
    listen(GameSession::join_guild_sig, &GuildSearchLayer::join_guild_ack);
    return true;
}

void GuildSearchLayer::search_btn_click() {
    _search->set_visible(false);
}

// Goes back from the result to the search panel, the reverse of what a tap on search and a found
// guild do.
void GuildSearchLayer::goto_btn_click() {
    _search->set_visible(true);
    _result->set_visible(false);
}

void GuildSearchLayer::search_guild_ack(const client_game::SearchGuildACK& ack) {
    // info(0) needs at least one entry, so an empty answer leaves both panels as they are.
    if (ack.info().empty()) return;
    _result->set_visible(true);
    offer_guild(*_result, ack.info(0));
}

// ---- Founding

bool GuildCreateLayer::init() {
    _name = &build("scene/main_ui/guild_create.ExportJson", Tab::create);
    on_tap(root().get<Button>("Button_create"), &GuildCreateLayer::create_btn_click,
           Feedback::press_and_sound);
    // The layout shows the same two constants that create_btn_click checks, so the text and the
    // rule cannot drift apart.
    show_text(root(), "Label_level", founder_level);
    show_text(root(), "Label_price", founding_price);
    listen(GameSession::create_guild_sig, &GuildCreateLayer::create_guild_ack);
    return true;
}

void GuildCreateLayer::create_guild_ack() {
    join_guild_ack();
}

void GuildCreateLayer::create_btn_click() {
    // The checks run in the order name, level, gold. The first that fails shows its tip and
    // nothing is sent. A player of level 20 with 1000 gold passes both limits; level 19 or 999
    // gold does not. The gold is only compared here, not taken.
    const Player& player = *Player::instance();
    TipsMsg& tips = *TipsMsg::instance();
    // A search would take such a name for a guild's number.
    if (as_number(_name->text())) return tips.show(tip::guild_name_is_number);
    if (player.level() < founder_level) return tips.show(tip::guild_needs_level, concat(founder_level));
    if (player.gold < founding_price) return tips.show(tip::not_enough, Localization::instance()->gold_name);

    client_game::CreateGuild request;
    request.set_name(_name->text());
    send(GameCommand::create_guild, request);
}

// ---- The home

bool GuildHomeLayer::init() {
    const Widget& root = add_layout("scene/main_ui/guild_home.ExportJson");
    on_tap(root.get<Button>("Button_close"), &GuildHomeLayer::close_btn_click, Feedback::sound);
    on_tap(root.get<Button>("Button_mobai"), &GuildHomeLayer::mobai_btn_click, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_copies"), &GuildHomeLayer::fuben_btn_click, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_battle"), &GuildHomeLayer::zhanchang_btn_click,
           Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_chat"), &GuildHomeLayer::chat_btn_click, Feedback::press_and_sound);
    show_text(root, "Label_guild_name", Player::instance()->guild_name);

    auto& list = root.get<ListView>("ListView_members");
    _row = RowTemplate(list);
    _table = &replace_with_table(list, {.cell_size = _row.size(),
                                        .count = [this] { return static_cast<int>(_members.size()); },
                                        .fill = [this](TableCell& cell) { _fill_member(cell); }});
    draw_ui();
    return true;
}

void GuildHomeLayer::init_resource() {
    // A copy, so that the count and the cell indexes keep matching even if the player's own list
    // changes while the home is open.
    _members = Player::instance()->guild_members;
}

// Only building draws: the members stay as they were when the home opened.
void GuildHomeLayer::draw_ui() {
    init_resource();
    _table->reload();
}

void GuildHomeLayer::close_btn_click() {
    close();
}

void GuildHomeLayer::mobai_btn_click() {
    open<BuildLayer>();
}

void GuildHomeLayer::fuben_btn_click() {
    open<BuildLayer>();
}

void GuildHomeLayer::zhanchang_btn_click() {
    open<BuildLayer>();
}

void GuildHomeLayer::chat_btn_click() {
    open<ChatGuildLayer>();
}

void GuildHomeLayer::_fill_member(TableCell& cell) {
    const Widget& row = _row.in(cell);
    // The index is in range because the table's `count` is the size of this same vector.
    const MetaGuildMember& member = _members[cell.index()];
    show_text(row, "Label_guild_name", member.name);
    show_text(row, "Label_player_level", member.lv);
    // The VIP level is part of the picture's file name: level 3 gives "vip3.png".
    row.get<Image>("img_vip").set_picture(concat("vip", member.viplv, ".png"));
    on_tap(row.get<Button>("Button_mobai"), &GuildHomeLayer::cell_mobai_btn_click, Feedback::press_and_sound);
}

bool BuildLayer::init() {
    const Widget& root = add_layout("scene/main_ui/build.ExportJson");
    on_tap(root.get<Button>("Button_close"), &BuildLayer::close, Feedback::none);
    return true;
}

// The close button is bound to this override, which logs and then leaves the closing to the base.
// Without the call to Popup::close the notice would stay open.
void BuildLayer::close() {
    engine::log::debug("BuildLayer::close****************");
    Popup::close();
}
