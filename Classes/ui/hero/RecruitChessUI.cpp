/*
 * Runs the recruiting screen, with two single recruits that become free after a cooldown and a
 * paid ten-draw. Cooldowns are asked for on entering and after each single recruit; refresh()
 * stores the answer and tick() counts it down locally. A single recruit hides the menu until
 * recruit_ack(), which plays the summoning effect and then hands over to a card. The ten-draw goes
 * to its own popup, and _kind tells recruit_ack() which of the two is under way.
 */
#include "Classes/ui/hero/RecruitChessUI.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/kit/Effects.h"
#include "Engine/widgets/Layouts.h"

namespace {

constexpr int effect_tag = 7561;
constexpr float summoning_seconds = 1.5f;

void request_recruit(int kind) {
    client_game::RecruitChess request;
    request.set_type(kind);
    send(GameCommand::recruit_chess, request);
}

}  // namespace

bool RecruitChessUI::init() {
    Widget& root = add_layout("scene/main_ui/recruit.ExportJson");
    engine::Layouts::instance().play(root, "sway");
    bind_menu(recruit_tab, Feedback::press_and_sound);
    _menu = &root.get("Panel_menu");
    _show_gold();

    // The single recruits stay hidden until their cooldowns are known.
    _singles[silver] = {&_bind_recruit("Button_silver_recruit", silver),
                        &root.get<Text>("LabelBMFont_silver_time")};
    _singles[copper] = {&_bind_recruit("Button_copper_recruit", copper),
                        &root.get<Text>("LabelBMFont_Copper_time")};
    for (const SingleRecruit& single : _singles) single.button->set_visible(false);
    _bind_recruit("Button_gold_recruit", ten_draw);

    _notice = &root.get("Panel_notice");
    on_tap(_notice->get<Button>("Button_close"), &RecruitChessUI::close_charge, Feedback::sound);
    on_tap(_notice->get<Button>("Button_recharge"), &RecruitChessUI::close_charge, Feedback::press_and_sound);

    listen(GameSession::query_recruit_chess_cd_sig, &RecruitChessUI::refresh);
    listen(GameSession::chess_add_inform_sig, &RecruitChessUI::recruit_ack);
    return true;
}

// Not in init(): after a lost battle, the answer could come while the battle's scene is still the running
// one.
void RecruitChessUI::onEnter() {
    _query_cooldowns();
}

// Without the answer the single recruits stay hidden, or a spent one looks free, so a lost query is repeated.
void RecruitChessUI::_query_cooldowns() {
    // The pending state begins before the first send, so that even a quick answer finds it.
    _cooldown_query.begin([] { send(GameCommand::recruit_chess_cd); });
    send(GameCommand::recruit_chess_cd);
}

// The kind picks the price, goes into the request as its type and, for single recruits, is also
// the index into _singles.
Button& RecruitChessUI::_bind_recruit(std::string_view name, Kind kind) {
    Button& button = _menu->get<Button>(name);
    show_text(button, "Label_price", RECRUIT_COST[kind]);
    on_tap(
        button, [this, kind] { recruit(kind); }, Feedback::press_and_sound);
    return button;
}

void RecruitChessUI::SingleRecruit::mark_free(bool free) const {
    button->get("img").set_visible(!free);
    button->get("free").set_visible(free);
}

void RecruitChessUI::refresh(const client_game::RecruitChessCd& cooldowns) {
    _cooldown_query.end();
    // The reply's gold field is the cooldown of the silver button.
    _singles[silver].cooldown = cooldowns.gold();
    _singles[copper].cooldown = cooldowns.copper();
    for (const SingleRecruit& single : _singles) single.button->set_visible(true);
    // Called once directly, so that the texts are right at once and not a second later.
    tick();
    every("tick", 1, [this] { tick(); });
}

void RecruitChessUI::tick() {
    _show_gold();  // which a reconnect changes without a signal
    for (SingleRecruit& single : _singles) {
        // The time is shown before it is reduced: a cooldown of 2 shows 2, then 1, then 0, and the
        // recruit is marked free together with the 0. The decrement stops there.
        single.time_label->set_text(CommFunction::time_text(single.cooldown));
        single.mark_free(single.cooldown <= 0);
        if (single.cooldown > 0) --single.cooldown;
    }
}

void RecruitChessUI::recruit(Kind kind) {
    _kind = kind;
    // The ten-draw is ruled out first, so _singles is not indexed with it. Gold equal to the price
    // is enough; the notice appears only when there is less.
    const bool free = kind != ten_draw && _singles[kind].cooldown <= 0;
    if (!free && RECRUIT_COST[kind] > Player::instance()->gold) return _show_notice(true);

    if (kind == ten_draw) {
        // The popup has to be open before the request goes out, because it collects the results by
        // listening for them.
        open<RecruitrTenGetInfoUI>();
        request_recruit(kind);
        return;
    }
    _menu->set_visible(false);
    // Takes the free mark away at once; the cooldown query below then brings the server's new
    // time. If the recruit fails, the callback brings the menu back.
    _singles[kind].mark_free(false);
    _single.begin([this] { _menu->set_visible(true); });
    request_recruit(kind);
    _query_cooldowns();
}

void RecruitChessUI::recruit_ack(int chess_id, int num) {
    _show_gold();
    // In a ten-draw this runs once per result, so the gold is refreshed each time but no summoning
    // effect is started.
    if (_kind == ten_draw) return;  // its popup shows the results
    _single.end();
    _menu->set_visible(true);

    // The effect node outlives the darkness inside it: the darkness goes after 1.5 seconds, while
    // the node stays under effect_tag to carry the second animation behind the card.
    // RecruitCard::close() removes it in the end.
    Node& effect = add<Node>();
    effect.set_tag(effect_tag);
    Panel& darkness = effect.add<Panel>(design_size, colors::black);
    darkness.set_touchable(true);  // or a blind tap would buy another recruit
    play_armature(darkness, "ZJ", screen_center);
    play_sound("recruit_summon");
    darkness.run(act::sequence(act::delay(summoning_seconds), act::remove_self(), [this, chess_id, num] {
        recruit_effect({chess_id, num});
    }));
}

void RecruitChessUI::recruit_effect(RecruitResult result) {
    if (!Player::instance()->get_chess(result.chess_id)) {
        engine::log::debug("RecruitChessUI::recruit_ack ERROR: chess ", result.chess_id,
                           " is not exit in player instance");
        // There will be no card to take the effect away.
        return remove_recruit_effect();
    }
    if (Node* const effect = child(effect_tag)) play_armature(*effect, "ZJ1", screen_center, 2);
    // The card is unveiled only here, where it comes out of the effect; cards opened from the
    // ten-draw keep their veil.
    if (RecruitCard* const card = result.open_card(*this)) card->unveil();
}

void RecruitChessUI::remove_recruit_effect() {
    remove_child(effect_tag);
}

// Menu and notice take turns, so no recruit can be tapped while the notice is up.
void RecruitChessUI::_show_notice(bool shown) {
    _menu->set_visible(!shown);
    _notice->set_visible(shown);
}

void RecruitChessUI::_show_gold() {
    show_text(*_menu, "LabelBMFont_gold", Player::instance()->gold);
}
