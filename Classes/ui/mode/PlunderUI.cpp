/*
 * Offers up to three players to plunder and sends the attack on the one chosen. The candidates
 * live in the static _player, so init can draw those of an earlier screen without asking the
 * server. A search sends a request whose reply reaches refresh, which replaces the list and calls
 * draw_ui. From there the panels are either parked off screen by hide or filled, after show_ani
 * has brought them back if they were parked.
 */
#include "Classes/ui/mode/PlunderUI.h"

#include "Classes/data/Lookup.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/ItemUsesLayer.h"
#include "Classes/ui/kit/Icons.h"

namespace {

constexpr std::string_view attack_button = "Button _plunder";
constexpr int shown_heroes = 3;
constexpr float slide_seconds = 0.5f;
constexpr float search_pause_seconds = 1;

PlunderUI::PlayerInfo candidate_from(const client_game::PlayerRobInfo& entry) {
    PlunderUI::PlayerInfo candidate{.name = entry.info().name().empty() ? "AI" : entry.info().name(),
                                    .id = entry.info().id(),
                                    .level = entry.info().lv(),
                                    .money = entry.money(),
                                    .heroes = {}};
    for (const auto& hero : entry.ci()) candidate.heroes.push_back({hero.id(), hero.qty()});
    return candidate;
}

void draw_candidate(Widget& panel, const PlunderUI::PlayerInfo& candidate) {
    show_text(panel, "LabelBMFont_name", candidate.name);
    show_text(panel, "LabelBMFont_level", candidate.level);
    show_text(panel, "LabelBMFont_money", candidate.money);
    panel.get<Button>(attack_button).set_highlighted(candidate.fought).set_touchable(!candidate.fought);
    panel.get("img_fought").set_visible(candidate.fought);
    for (int place = 0; place < shown_heroes; ++place) {
        Image& slot = panel.get<Image>(concat("ImageView", place + 1));
        // Cleared first because a candidate may have fewer than three heroes, and an unused slot
        // would otherwise keep the icon of the candidate shown before.
        clear_icon(slot);
        if (has_index(candidate.heroes, place))
            show_hero_icon(slot, candidate.heroes[place].id, candidate.heroes[place].quality);
    }
}

}  // namespace

bool PlunderUI::init() {
    Widget& root = add_layout("scene/main_ui/plunder_list.ExportJson");
    bind_help();
    on_tap(root.get<Button>("Button_close"), &PlunderUI::close, Feedback::sound);

    Widget& search = root.get<Image>("img_serch");
    // The home position has to be read before draw_ui can park the widget, since show_ani slides
    // it back to exactly this point.
    _search = {&search, search.position()};
    on_tap(search.get<Button>("Button_refresh"), &PlunderUI::refresh_enemy, Feedback::press_and_sound);
    for (int i = 0; i < panel_count; ++i) {
        Widget& panel = root.get<Image>(concat("ImageView0", i + 1));
        _panels[i] = {&panel, panel.position()};
        Button& attack = panel.get<Button>(attack_button);
        // The tag is the index into both _panels and _player, which is how plunder_other finds the
        // candidate.
        attack.set_tag(i);
        on_tap(attack, &PlunderUI::plunder_other, Feedback::press_and_sound);
    }

    listen(GameSession::numerical_change_inform_sig, &PlunderUI::refresh_vigor);
    listen(GameSession::query_player_for_rob_sig, &PlunderUI::refresh);
    draw_ui();
    return true;
}

void PlunderUI::refresh(const client_game::PlayerForRob& reply) {
    _player.clear();
    for (int i = 0; i < std::min(reply.info_size(), panel_count); ++i)
        _player.push_back(candidate_from(reply.info(i)));
    draw_ui();
}

void PlunderUI::refresh_vigor() {
    show_text(root(), "LabelBMFont_vigor", Player::instance()->vigor);
}

void PlunderUI::draw_ui() {
    refresh_vigor();
    if (_player.empty()) return hide();
    // Only parked panels slide in. A search made while candidates are on show changes them in
    // place.
    if (_parked) show_ani();
    for (int i = 0; i < panel_count; ++i) {
        const bool filled = has_index(_player, i);
        _panels[i].widget->set_visible(filled);
        if (filled) draw_candidate(*_panels[i].widget, _player[i]);
    }
}

void PlunderUI::hide() {
    _parked = true;
    for (const auto& [panel, home] : _panels) {
        // A slide still under way would carry the panel back home after it was parked.
        panel->stop_actions();
        panel->set_x(home.x + design_size.width);
    }
    _search.widget->stop_actions();
    _search.widget->set_x(screen_center.x);
}

void PlunderUI::show_ani() {
    _parked = false;
    // The panels start one after another, with delays of 0, 0.5 and 1 second, so the last is home
    // after 1.5 seconds.
    float delay = 0;
    for (const auto& [panel, home] : _panels) {
        panel->run(act::sequence(act::delay(delay), act::move_to(slide_seconds, home)));
        delay += slide_seconds;
    }
    _search.widget->run(act::move_to(slide_seconds, _search.home));
}

void PlunderUI::refresh_enemy(Widget& button) {
    // The button rests for one second after each search, whether or not the reply has come by
    // then.
    set_available(button, false);
    after("search", search_pause_seconds, [&button] { set_available(button, true); });
    send(GameCommand::players_for_rob);
}

void PlunderUI::plunder_other(Widget& button) {
    if (Player::instance()->vigor <= 0) {
        open<ItemUsesLayer>(ItemUsesLayer::ITEM_TYPE::vigor);
        return;
    }
    // The list can be shorter than the row of panels, so the tag is checked before it is used as
    // an index.
    if (!has_index(_player, button.tag())) return;
    PlayerInfo& candidate = _player[button.tag()];
    if (candidate.id.empty()) return;

    client_game::Id request;
    request.set_id(candidate.id);
    candidate.fought = true;
    _fight.send({ReturnTo::plunder, candidate.name, candidate.level}, GameCommand::rob, request,
                [this, id = candidate.id] {
                    // A search may have replaced the list by the time this runs. The candidate is
                    // therefore looked up by the copied id, as a reference into _player could
                    // dangle.
                    for (PlayerInfo& spared : _player)
                        if (spared.id == id) spared.fought = false;
                    draw_ui();
                });
}
