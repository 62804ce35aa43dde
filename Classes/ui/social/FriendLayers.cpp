/*
 * Shows the friend list, the search for players and the requests to answer, all drawn by the
 * shared PlayerListScreen::draw_rows() from lists that Player holds. Each screen requests its list
 * in init() and draws it in refresh(); FriendLayer::refresh() also passes the call on to its open
 * popups. Deleting, applying and answering each send a message, change Player's lists at once and
 * redraw without waiting for a reply.
 */
#include "Classes/ui/social/FriendLayers.h"

#include <client_game.pb.h>

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/Localization.h"
#include "Classes/model/Player.h"
#include "Classes/net/Send.h"
#include "Classes/ui/kit/Icons.h"

namespace {

// FriendLayer::refresh() finds its open popups by these tags, so the two must differ.
constexpr int add_friend_tag = 1000;
constexpr int applications_tag = 1001;
// Only shown: it is the server that holds to it.
constexpr int friend_capacity = 30;
constexpr int longest_name = 14;
constexpr float row_step = 124;

const std::string& friends_des(int key) {
    return Localization::instance()->ui_des(ui_group::friends, key);
}

// Serves any message whose only needed field is the id; the caller names the message type, which
// must suit the command.
template <class Request>
void send_id(GameCommand command, const std::string& id) {
    Request request;
    request.set_id(id);
    send(command, request);
}

}  // namespace

// Rebuilds all rows on each call. The finish function then adds what differs between the screens,
// such as the level and the buttons.
void PlayerListScreen::draw_rows(const std::vector<RoleBriefInfo>& players, const FinishRow& finish) {
    auto& view = root().get<ScrollView>("ScrollView");
    view.remove_children();
    view.set_inner_size({view.size().width, row_step * players.size()});
    root().get<Widget>("Label_empty").set_visible(players.empty());

    const auto& row_template = root().get<Widget>("row_template");
    // Heights count from the bottom, so the first row starts at the top of the inner area, half a
    // row below its edge. For three players the area is 372 high; with a template 120 high the
    // rows are centred at 312, 188 and 64.
    Vec2 place{view.center().x, view.inner_size().height - row_template.size().height / 2};
    for (const RoleBriefInfo& player : players) {
        Widget& row = view.add_child(row_template.clone());
        // The clone takes its own name, so that a later search for row_template still finds the
        // template, and is made visible whatever the template's state.
        row.set_name("row").set_visible(true).set_position(place);
        place.y -= row_step;

        row.get<Image>("img_leader").set_picture(hero_picture(player.mainChessId));
        show_text(row, "Label_name", player.name);
        show_text(row, "Label_last_login", friends_des(friends_text::last_login));
        show_text(row, "Label_time", CommFunction::to_time_duration(player.lastLoginTimeDuration));
        finish(row, player);
    }
}

void PlayerListScreen::bind_row_button(const Widget& row, std::string_view name, int caption,
                                       std::function<void()> tapped) {
    on_tap(row.get<Button>(name).set_text(friends_des(caption)), std::move(tapped), Feedback::press);
}

// ---- The friend list

bool FriendLayer::init() {
    const Widget& root = add_layout("scene/main_ui/friends.ExportJson");
    on_tap(root.get<Button>("Button_close"), &FriendLayer::close, Feedback::none);
    on_tap(root.get<Button>("Button_freinds"), &FriendLayer::friend_clicked, Feedback::none);
    on_tap(root.get<Button>("Button_plunder"), &FriendLayer::plunder, Feedback::none);
    on_tap(root.get<Button>("Button_arena"), &FriendLayer::arena, Feedback::none);
    on_tap(root.get<Button>("Button_system"), &FriendLayer::system, Feedback::none);
    on_tap(root.get<Button>("Button_enemy"), &FriendLayer::enemy, Feedback::none);
    on_tap(root.get<Button>("Button_add_freinds"), &FriendLayer::add_freind, Feedback::press);
    on_tap(root.get<Button>("Button_apply"), &FriendLayer::freind_apply, Feedback::press);
    // Fills the label with a count of zero until the list arrives and refresh() draws it.
    _show_count(0);
    send(GameCommand::get_friends);
    return true;
}

void FriendLayer::refresh() {
    draw_ui();
    // A popup that is not open gives null and is passed over.
    if (auto* const search = child<AddFriend>(add_friend_tag)) search->refresh();
    if (auto* const applications = child<FriendApplyToMe>(applications_tag)) applications->refresh();
}

void FriendLayer::draw_ui() {
    const auto& friends = Player::instance()->friends;
    _show_count(friends.size());
    draw_rows(friends, [this](Widget& row, const RoleBriefInfo& player) {
        show_text(row, "Label_level", player.lv);
        // The id is copied into the handler because the player's entry may be gone from the list
        // by the time of the tap.
        bind_row_button(row, "Button_delete", friends_text::remove,
                        [this, id = player.id] { delete_friend(id); });
        bind_row_button(row, "Button_message", friends_text::message, [this] { friend_msg(); });
    });
}

void FriendLayer::add_freind() {
    open_screen<AddFriend>(*this, {.tag = add_friend_tag});
}

void FriendLayer::freind_apply() {
    open_screen<FriendApplyToMe>(*this, {.tag = applications_tag});
}

// The id belongs to the tapped row's handler, and draw_ui() removes that row, so both uses of the
// id come before the redraw.
void FriendLayer::delete_friend(const std::string& id) {
    send_id<client_game::DelFriend>(GameCommand::del_friend, id);
    Player::instance()->delete_friend(id);
    draw_ui();
}

// Twelve friends read as 12/30.
void FriendLayer::_show_count(std::size_t friends) {
    show_text(root(), "LabelBMFont_freind_number", friends, "/", friend_capacity);
}

// ---- Finding players

bool AddFriend::init() {
    const Widget& root = add_layout("scene/main_ui/add_freinds.ExportJson");
    on_tap(root.get<Button>("Button_pre"), &AddFriend::close, Feedback::none);
    on_tap(root.get<Button>("Button_close"), &AddFriend::close, Feedback::none);
    on_tap(root.get<Button>("Button_serch"), &AddFriend::search_clicked, Feedback::press);
    _name = &root.get<TextField>("TextField_player_name").set_max_length(longest_name);
    send(GameCommand::recommend_friends);
    return true;
}

void AddFriend::refresh() {
    draw_ui();
}

void AddFriend::draw_ui() {
    const Player& player = *Player::instance();
    // The recommendations stand in whenever there are no found players, so a search without a
    // match shows them too.
    draw_rows(player.found_players.empty() ? player.recommend_friends : player.found_players,
              [this](Widget& row, const RoleBriefInfo& other) {
                  bind_row_button(row, "Button_invite", friends_text::apply,
                                  [this, id = other.id] { friend_apply(id); });
              });
}

// Drops the search result from Player, which outlives this popup; otherwise the next opening would
// show the old result in place of the recommendations.
void AddFriend::close() {
    Player::instance()->found_players.clear();
    remove();
}

void AddFriend::search_clicked() {
    client_game::FindPlayer request;
    // The name is sent as typed, even when empty. The rows change only when refresh() is called.
    request.set_name(_name->text());
    send(GameCommand::find_player, request);
}

void AddFriend::friend_apply(const std::string& id) {
    send_id<client_game::ApplyFriend>(GameCommand::apply_friend, id);
    // Takes the player out of the recommendations before the redraw, so the same row is not
    // offered again.
    Player::instance()->delete_recommends(id);
    draw_ui();
}

// ---- Answering requests

bool FriendApplyToMe::init() {
    const Widget& root = add_layout("scene/main_ui/freinds_apply.ExportJson");
    root.get<Button>("Button_close").set_handler([this](TouchPhase phase) {
        // Closes as soon as the touch begins, unlike the buttons bound through on_tap().
        if (phase == TouchPhase::began) close();
    });
    send(GameCommand::get_friend_applies);
    return true;
}

void FriendApplyToMe::refresh() {
    draw_ui();
}

void FriendApplyToMe::draw_ui() {
    draw_rows(Player::instance()->friend_applies, [this](Widget& row, const RoleBriefInfo& applicant) {
        show_text(row, "Label_level", applicant.lv);
        show_text(row, "Label_level_unit", friends_des(friends_text::level));
        bind_row_button(row, "Button_deny", friends_text::refuse,
                        [this, id = applicant.id] { deny_apply(id); });
        bind_row_button(row, "Button_agree", friends_text::accept,
                        [this, id = applicant.id] { agree_apply(id); });
    });
}

// Redraws the friend list underneath before leaving. The parent is asked for while this popup is
// still attached to it, and a parent of another type is left alone.
void FriendApplyToMe::close() {
    if (auto* const friends = dynamic_cast<FriendLayer*>(parent())) friends->refresh();
    remove();
}

void FriendApplyToMe::deny_apply(const std::string& id) {
    _answer(GameCommand::deny_apply, id);
}

// A new friend shows when the server next sends the list of friends.
void FriendApplyToMe::agree_apply(const std::string& id) {
    _answer(GameCommand::agree_apply, id);
}

// Both answers carry the same message.
void FriendApplyToMe::_answer(GameCommand answer, const std::string& id) {
    send_id<client_game::AgreeApply>(answer, id);
    Player::instance()->delete_friend_apply(id);
    draw_ui();
}
