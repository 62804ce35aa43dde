/*
 * Draws one stage from its table row and Player, and turns the taps on it into requests. The
 * mercenaries arrive later than the rest: init asks for them, and a signal brings the offer, which
 * replaces both the list and the selection. draw_ui runs again after a reset, so it sets every
 * widget anew and leaves the mercenaries alone. A fight goes out as one or two messages, the hire
 * of the selected mercenary first and then the stage with its difficulty.
 */
#include "Classes/ui/mode/DetailSmallStageLayer.h"

#include "Classes/data/Localization.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/RandomName.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/hub/GuideLayer.h"
#include "Classes/ui/hub/PlayerSummary.h"
#include "Classes/ui/item/ItemUsesLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/mode/PveLayer.h"
#include "Classes/ui/mode/SweepFightLayer.h"
#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"

namespace {

// Indexed by PveLayer::diff, like the labels below: a stage worth 50 experience shows 50, 100 or
// 200.
constexpr std::array<int, difficulty::count> reward_factors = {1, 2, 4};
constexpr std::array<std::string_view, difficulty::count> difficulty_labels = {"Label_eazy", "Label_normal",
                                                                               "Label_hard"};
constexpr int reset_price_step = 5;
constexpr int energy_popup_tag = 1000;

bool has_free_reset() {
    return Player::instance()->pve_reset_times > 0;
}

// If the hero has no row, the head stays as _show_mercenaries left it, cleared, while the name and
// the cost still appear.
void show_mercenary(const Button& place, const client_game::HireChessInfo& mercenary) {
    if (const MetaChess* const hero = MetaData::instance()->get_chess(mercenary.chessid()))
        show_icon(place.get<Image>("head"), hero->faceId, mercenary.qty());
    show_text(
        place, "name",
        mercenary.name().empty() ? RandomName::instance()->name_with_out_player_name() : mercenary.name());
    show_text(place, "cost", mercenary.money());
}

}  // namespace

bool DetailSmallStageLayer::init() {
    _stage = MetaData::instance()->get_pve_scene(_stage_id);
    // The methods below use _stage without a check, so a stage that has no row must end here,
    // before any button or signal is bound.
    if (!_stage) return false;

    Widget& root = add_layout("scene/main_ui/fight_prepare.ExportJson");
    _reset_button = &root.get<Button>("Button_reset");
    on_tap(root.get<Button>("Button_close"), &DetailSmallStageLayer::close, Feedback::sound);
    on_tap(*_reset_button, &DetailSmallStageLayer::reset_click, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_fight"), &DetailSmallStageLayer::fight_btn_click,
           Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_fight_saodang"), &DetailSmallStageLayer::sweep_fight_btn_click,
           Feedback::press_and_sound);
    // The layout numbers these buttons from 1 and the tags start at 0, so that a tag is also an
    // index into _mercenaries: Button_freind1 gets tag 0.
    for (int place = 0; Button * &button : _chess_btn) {
        button = &root.get<Button>(concat("Button_freind", place + 1));
        button->set_tag(place++);
        on_tap(*button, &DetailSmallStageLayer::hire_chess_click, Feedback::none);
    }
    _draw_chief();
    draw_ui();

    // The offer comes back through the first of these signals, so they are connected before the
    // request leaves.
    listen(GameSession::hire_chess_sig, &DetailSmallStageLayer::_show_mercenaries);
    listen(GameSession::reset_pve_times_sig, &DetailSmallStageLayer::_reset_done);
    listen(GameSession::daily_reset_sig, &DetailSmallStageLayer::draw_ui);
    send(GameCommand::chess_to_hire);
    return true;
}

// A battlefield fills a whole screen, and there are many to browse through.
void DetailSmallStageLayer::onExit() {
    // This must be the same name that _draw_chief set the picture by, or the cache would keep the
    // battlefield.
    engine::PictureCache::instance().drop(FightUI::background_picture(_stage->bgPic));
}

void DetailSmallStageLayer::_draw_chief() {
    root().get<Image>("img_place").set_picture(FightUI::background_picture(_stage->bgPic));
    // The stage's icon is the id of a hero, whose body picture is shown. Without a row for it the
    // layout's own picture stays.
    if (const MetaChess* const chief = MetaData::instance()->get_chess(_stage->icon))
        root().get<Image>("img_chief").set_picture(hero_picture(chief->bodyId));
}

void DetailSmallStageLayer::draw_ui() {
    const Player& player = *Player::instance();
    // level counts along with the labels, so at difficulty 1 Label_normal is shown and the other
    // two are hidden.
    for (int level = 0; const std::string_view label : difficulty_labels)
        root().get(label).set_visible(level++ == PveLayer::diff);

    const int factor = element_or_empty(reward_factors, PveLayer::diff);
    show_text(root(), "LabelBMFont_level_name", _stage->name);
    show_text(root(), "LabelBMFont_get_exp", factor * _stage->xp);
    show_text(root(), "LabelBMFont_get_money", factor * _stage->money);
    show_text(root(), "LabelBMFont_des", _stage->des);
    show_text(root(), "LabelBMFont_has_money", player.money);
    show_text(root(), "LabelBMFont_has_energy", player.energy, "/", full_stamina);
    root().get<DigitLabel>("AtlasLabel_level_number").set_text(concat(player.pve_times_today(_stage_id)));
    root().get<DigitLabel>("AtlasLabel_level_number_max").set_text(concat(_stage->timesLimit));
    _draw_reset();
    _draw_reward();
}

// A stage without rewards leaves the slot as the layout has it. A list too short for the
// difficulty hides only img1, and an id without an item row hides the whole slot.
void DetailSmallStageLayer::_draw_reward() {
    if (_stage->rewardsHit.empty()) return;
    Image& slot = root().get<Image>("img_equip");
    slot.get("img1").set_visible(false);
    if (!has_index(_stage->rewardsHit, PveLayer::diff)) return;

    const MetaItem* const item = MetaData::instance()->get_item(_stage->rewardsHit[PveLayer::diff]);
    slot.set_visible(item != nullptr);
    if (!item) return;
    show_icon(slot, *item);
    show_name(slot.get<Text>("Label_drop"), item->name, item->quality);
}

// ---- Today's fights

bool DetailSmallStageLayer::_is_used_up() const {
    // With a limit of 3, the third fight of the day uses the stage up.
    return Player::instance()->pve_times_today(_stage_id) >= _stage->timesLimit;
}

// In gold, by the type of the stage: type 0 costs 5, type 1 costs 10 and type 2 costs 15.
int DetailSmallStageLayer::_reset_price() const {
    return reset_price_step * (_stage->type + 1);
}

void DetailSmallStageLayer::_draw_reset() {
    // The button appears only once the fights are used up. Asking is_pending here keeps it locked
    // when something else, such as the daily reset, redraws the layer during the wait.
    _reset_button->set_visible(_is_used_up()).set_touchable(!_reset.is_pending());
    if (!_is_used_up()) return;

    const Player& player = *Player::instance();
    show_text(*_reset_button, "Label_time_left", player.pve_reset_times, "/",
              player.daily_allowance(daily_times::pve_reset));
    show_text(*_reset_button, "Label_number", _reset_price());
    _reset_button->get("img_free").set_visible(has_free_reset());
    _reset_button->get("img_gold").set_visible(!has_free_reset());
}

void DetailSmallStageLayer::reset_click() {
    // Gold matters only when no free reset is left.
    if (!has_free_reset() && Player::instance()->gold < _reset_price())
        return TipsMsg::instance()->show(tip::not_enough, Localization::instance()->gold_name);
    // The redraw handed over here passes through _draw_reset, which sets the button's touch state
    // again from the state of the request.
    _reset.begin([this] { draw_ui(); }, GameCommand::reset_pve_times);
    _reset_button->set_touchable(false);
    client_game::ResetPveTimes request;
    request.set_id(_stage_id);
    send(GameCommand::reset_pve_times, request);
}

void DetailSmallStageLayer::_reset_done() {
    // The request has to end before the redraw, because _draw_reset would otherwise still find it
    // pending and keep the button locked.
    _reset.end();
    draw_ui();
}

// ---- Mercenaries

void DetailSmallStageLayer::_show_mercenaries(const client_game::RandomChessToHire& offer) {
    // The selection is an index into the old offer, so it goes before the list does.
    _select_mercenary({});
    _mercenaries.clear();
    for (const Button* const place : _chess_btn) {
        clear_icon(place->get<Image>("head"));
        const bool taken = place->tag() < offer.chess_size();
        place->get("name").set_visible(taken);
        place->get("Panel_cost").set_visible(taken);
        // The places are visited in the order of their tags, so each mercenary lands at the index
        // that equals its place's tag. An offer of two fills places 0 and 1 and hides the name and
        // cost on 2 and 3; a fifth mercenary would be ignored.
        if (taken) show_mercenary(*place, _mercenaries.emplace_back(offer.chess(place->tag())));
    }
}

void DetailSmallStageLayer::_select_mercenary(std::optional<int> place) {
    _selected = place;
    // An empty optional equals no tag, so passing nullopt hides all the marks.
    for (const Button* const button : _chess_btn) button->get("img2").set_visible(button->tag() == place);
}

void DetailSmallStageLayer::hire_chess_click(Widget& button) {
    const int place = button.tag();
    // An empty place does nothing and stays silent, which is why the buttons are bound without
    // feedback and the click is played here.
    if (!has_index(_mercenaries, place)) return;
    play_click();
    if (Player::instance()->money < _mercenaries[place].money()) return _show_money_notice();
    // A second tap on the selected place clears it: with place 2 selected, tapping 2 leaves
    // nobody, and tapping 1 moves the mark to 1.
    _select_mercenary(_selected == place ? std::nullopt : std::optional(place));
}

void DetailSmallStageLayer::_show_money_notice() {
    Node& notice = root().get("img_notice");
    notice.set_opacity(255);
    // The notice stays for 3 seconds and fades over 1.5. While that sequence runs, another tap
    // adds no second one to compete for the opacity.
    if (!notice.has_actions()) notice.run(act::sequence(act::delay(3), act::fade_out(1.5f)));
}

// ---- Fighting

void DetailSmallStageLayer::fight_btn_click(Widget& button) {
    if (_is_used_up()) return TipsMsg::instance()->show(tip::stage_limit);
    if (Player::instance()->energy == 0) {
        open_screen<ItemUsesLayer>(*this, {.tag = energy_popup_tag}, ItemUsesLayer::ITEM_TYPE::energy);
        return;
    }
    engine::log::debug("fight clicked!");
    // Locked against a second tap while the request is on its way; the callback given to _fight
    // unlocks it.
    button.set_touchable(false);
    _mark_chapter_end();
    // The index needs no check: hire_chess_click selects only filled places, and a new offer
    // clears the selection. The server is told the mercenary's role id, not the place.
    if (_selected) {
        client_game::PveHireChess hire;
        hire.set_id(_mercenaries[*_selected].roleid());
        send(GameCommand::pve_hire_chess, hire);
    }
    if (const auto guide = GuideLayer::guide_layer())
        guide->save_step_info(guide_trigger::stage_fought, _stage_id);

    client_game::Pve request;
    request.set_id(_stage_id);
    request.set_diff(PveLayer::diff);
    _fight.send({ReturnTo::stage}, GameCommand::pve, request, [&button] { button.set_touchable(true); });
}

// So that the map can turn to the next chapter when this one's last stage falls for the first time.
void DetailSmallStageLayer::_mark_chapter_end() {
    Player& player = *Player::instance();
    const std::vector<const MetaPveScene*> stages = MetaData::instance()->all_scene(_chapter);
    // This runs before the fight is requested, while the record still tells of earlier fights
    // only. The record is kept by difficulty, so a chapter's last stage can be marked once more at
    // the next one.
    if (player.pve_record(_stage_id, PveLayer::diff) > 0) {
        player.marked_last_stage_id = Player::none;
    } else if (!stages.empty() && stages.back()->id == _stage_id) {
        player.marked_last_stage_id = _stage_id;
    }
}

void DetailSmallStageLayer::sweep_fight_btn_click() {
    open<SweepFightLayer>(_stage_id);
}
