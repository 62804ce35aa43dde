/*
 * Shows the arena's figures and turns a tap on one into a request for that player's details. init
 * binds the figures and the listeners, onEnter asks for the ranking, and refresh fills the figures
 * from the reply. Each entry of _figures keeps the widget together with the rival it shows, under
 * the same number that tags the picture. role_info stores that number in _selected, and
 * show_detail reads the rival back through it when it opens the popup.
 */
#include "Classes/ui/mode/RankLayer.h"

#include <algorithm>

#include "Classes/data/Localization.h"
#include "Classes/data/RandomName.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/hub/PlayerSummary.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/mode/OthersTacticsLayer.h"

namespace {

using client_game::PlayerRankInfo;

constexpr Placement formation_popup{.z = 111, .tag = 111};

void sort_by_rank(google::protobuf::RepeatedPtrField<PlayerRankInfo>& places) {
    // A place's position in the sorted list decides which figure it fills in refresh, so the
    // lowest rank number has to come first.
    std::sort(places.begin(), places.end(),
              [](const PlayerRankInfo& a, const PlayerRankInfo& b) { return a.rank() < b.rank(); });
}

void drift(Node& cloud, float seconds, Vec2 end, Vec2 restart) {
    // The first round starts from the layout's position and later ones from restart, because the
    // jump comes after the movement.
    cloud.run(act::forever(act::sequence(act::move_to(seconds, end), act::place(restart))));
}

void breathe(Node& picture) {
    constexpr float seconds = 1.2f;
    // Each new ranking calls this again for the same picture. Without the stop, a further endless
    // scaling would run beside the old one.
    picture.stop_actions();
    picture.run(act::forever(act::sequence(act::scale_to(seconds, {1, 1.04f}), act::scale_to(seconds, 1))));
}

}  // namespace

bool RankLayer::init() {
    Widget& root = add_layout("scene/main_ui/arena.ExportJson");
    bind_help();
    on_tap(root.get<Button>("Button"), &RankLayer::close, Feedback::press_and_sound);
    show_text(root, "LabelBMFont_honor", Player::instance()->honor);
    refresh_vigor();
    _bind_figures();
    _animate_scenery();

    listen(GameSession::rank_info_sig, &RankLayer::refresh);
    listen(GameSession::numerical_change_inform_sig, &RankLayer::refresh_vigor);
    return true;
}

void RankLayer::onEnter() {
    // By now init has registered refresh for rank_info_sig, so the reply finds its listener.
    send(GameCommand::rank_info);
}

void RankLayer::_bind_figures() {
    const Node& view = root().get<ScrollView>("ScrollView");
    for (int tag = 0; tag < std::ssize(_figures); ++tag) {
        // Tags 0 to 9 are the stands ranking1 to ranking10, and tags 10 to 12 are enemy1 to
        // enemy3.
        Widget& stand = view.get<Widget>(tag < champion_count ? concat("ranking", tag + 1)
                                                              : concat("enemy", tag - champion_count + 1));
        _figures[tag].stand = &stand;
        Image& picture = stand.get<Image>("chess");
        picture.set_tag(tag);
        on_tap(picture, &RankLayer::role_info, Feedback::sound);
    }

    const Player& player = *Player::instance();
    _own_stand = &root().get("animation_taizi").get<Widget>("self");
    show_text(*_own_stand, "LabelBMFont_name", player.name);
    Image& leader = _own_stand->get<Image>("chess").set_picture(hero_picture(player.main_chess_id));
    on_tap(leader, &RankLayer::self_role_info, Feedback::sound);
}

void RankLayer::_animate_scenery() {
    drift(root().get("animation_yun"), 11, {-442, 188}, {1381, 283});
    drift(root().get("img_yun2"), 8, {-516, 266}, {1141, 274});
    Node& platform = root().get("animation_taizi");
    // The player's own stand is a child of this platform and rides along. The two moves cancel
    // out, so the platform stays at its height however long it runs.
    platform.run(act::forever(act::sequence(act::move_by(3, {0, -12}), act::move_by(3, {0, 12}))));
}

void RankLayer::refresh(client_game::GetRankInfo& list) {
    show_text(root(), "LabelBMFont_get_honor", list.valueadd());
    const std::string own_rank = list.has_selfrank()
                                     ? concat(list.selfrank())
                                     : Localization::instance()->other_things[other_text::unranked];
    show_text(root(), "LabelBMFont_ranking", own_rank);
    show_text(*_own_stand, "ranking", own_rank);

    const RandomName& names = *RandomName::instance();
    // The reply is sorted in place, which is why refresh takes it as a mutable reference.
    sort_by_rank(*list.mutable_top10());
    // A reply may hold fewer places than there are figures. Those left over keep what they had,
    // which at first is a rival with an empty id that role_info ignores.
    for (int i = 0; i < std::min(list.top10_size(), champion_count); ++i) {
        const auto& who = list.top10(i).i();
        _fill_figure(i, list.top10(i), who.name().empty() ? names.name_at(i) : who.name(), who.mainchessid());
    }
    sort_by_rank(*list.mutable_rand3());
    for (int i = 0; i < std::min(list.rand3_size(), opponent_count); ++i) {
        const auto& who = list.rand3(i).i();
        _fill_figure(champion_count + i, list.rand3(i),
                     who.name().empty() ? names.name_with_out_player_name() : who.name(), who.hirechessid());
    }
}

void RankLayer::refresh_vigor() {
    show_text(root(), "LabelBMFont_power", Player::instance()->vigor, "/", full_stamina);
}

void RankLayer::_fill_figure(int tag, const PlayerRankInfo& place, std::string name, int chess_id) {
    auto& [stand, rival] = _figures[tag];
    rival = {.id = place.i().id(), .name = std::move(name), .level = place.i().lv(), .rank = place.rank()};
    show_text(*stand, "LabelBMFont_name", rival.name);
    show_text(*stand, "ranking", rival.rank);
    breathe(stand->get<Image>("chess").set_picture(hero_picture(chess_id)));
}

void RankLayer::role_info(Widget& picture) {
    // Checked before _selected changes, so a tap on an empty figure neither sends a request nor
    // disturbs the earlier choice.
    if (_figures[picture.tag()].rival.id.empty()) return;
    _selected = picture.tag();
    client_game::PlayerDetailInfo request;
    request.set_id(get_selected().id);
    send(GameCommand::player_detail, request);
}

void RankLayer::self_role_info() {
    if (MainUI::this_layer) MainUI::this_layer->tactics_button_click();
}

void RankLayer::show_detail(const client_game::PlayerDetailInfoACK& detail) {
    // The answer to a tap in an arena that has since been closed and opened again.
    if (get_selected().id.empty()) return;
    // A popup from an earlier tap goes first, so that no more than one stands under this tag.
    remove_child(formation_popup.tag);
    open_screen<OthersTacticsLayer>(*this, formation_popup, detail, get_selected());
}
