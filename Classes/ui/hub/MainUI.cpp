/*
 * Builds the hub from its layout and keeps it current. init() binds the buttons and menus,
 * refreshes what they show, subscribes to the mail and record signals and takes in the tutorial's
 * overlay. After that update() drives the network engine, and the handlers answer taps and
 * replies. Screens that may or may not be open are reached by their tag through _relay(), so a
 * reply for a closed one does nothing.
 */
#include "Classes/ui/hub/MainUI.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/GuideData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/NetEngine.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/BroadcastLayer.h"
#include "Classes/ui/hub/GuideLayer.h"
#include "Classes/ui/hub/HireMmoneyLayer.h"
#include "Classes/ui/hub/HubTown.h"
#include "Classes/ui/hub/PlayerSummary.h"
#include "Classes/ui/hub/TeamLayer.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/login/ReconnectLayer.h"
#include "Classes/ui/mode/PlunderUI.h"
#include "Classes/ui/mode/RankLayer.h"
#include "Classes/ui/reward/SignInLayer.h"
#include "Engine/backend/Audio.h"
#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"

namespace {

// Since the program started.
bool first_entry = true;

// A tutorial on show holds the box back, and so does a missing or closed activity.
bool is_loot_box_due() {
    const auto guide = GuideLayer::guide_layer();
    const auto loot = Player::instance()->get_activity<LootDailyActivity>();
    return !(guide && guide->is_showing()) && loot && loot->open();
}

}  // namespace

MainUI::~MainUI() {
    // A scene that was built and then passed over for another never exits.
    if (this_layer == this) this_layer = nullptr;
}

bool MainUI::init() {
    Widget& root = add_layout("scene/main_ui/main.ExportJson");
    show_broadcast();
    _bind_buttons();
    _offer_hire_income();
    // draw_mainui() lays the menus out by way of the hide button, whose pointer is null until this
    // has run.
    _menus.bind(root);
    Button& gift = root.get<Button>("Button_gift");
    _gift_glow = &play_armature(gift, "BXTX", gift.center());
    bring_town_to_life(root);

    refresh_player_attributes();
    reset_coner_text();  // for what a battle has just brought
    schedule_update();
    TipsMsg::instance()->set_host_layer(*this);

    listen(GameSession::new_mail_inform_sig, &MainUI::refresh_new_record_num);
    listen(GameSession::rank_pvp_record_inform_sig, &MainUI::refresh_new_record_num);
    listen(GameSession::new_rob_inform_sig, &MainUI::refresh_new_record_num);

    const Placement overlay = hub_placement(hub_tag::guide);
    // The overlay must be a child before trigger_guide() below, which finds it by its tag. Without
    // an overlay the trigger has no effect.
    if (const auto guide = GuideLayer::guide_layer()) add_child(guide).set_z(overlay.z).set_tag(overlay.tag);
    if (Player::instance()->guide_step == GuideData::first_guide) _open_stage_map();
    trigger_guide(guide_trigger::hub_built, 0);

    engine::log::debug("MainUI:", engine::PictureCache::instance().summary());
    return true;
}

void MainUI::onEnter() {
    engine::Audio::instance().play_music(SOUND_BG);
    // The exchange clears the flag whether or not the box is due, so a box held back on the first
    // entry is not offered here again.
    if (std::exchange(first_entry, false) && is_loot_box_due()) open<SignInLayer>();
    // The link may have been lost during a battle, a story or loading, with no hub there to be told.
    if (!NetEngine::instance()->game_server_connected()) show_reconnect();
}

void MainUI::onExit() {
    // Another hub may already have put itself here, and its pointer has to stay.
    if (this_layer == this) this_layer = nullptr;
    CommFunction::removeYindaoTextures();
}

void MainUI::update(float) {
    NetEngine::instance()->update();
}

void MainUI::draw_mainui() {
    const Player& player = *Player::instance();
    const Widget& panel = root().get<Widget>("Panel_player");
    show_player_summary(panel, "LabelBMFont_gold", "LabelBMFont_honor");
    show_stamina(panel, "LabelBMFont_energy", "LabelBMFont_power");
    // Without a leader the portrait keeps the picture it has.
    if (player.main_chess()) panel.get<Image>("img_face").set_picture(leader_portrait(player.main_chess_id));

    _refresh_achievement_dot();
    refresh_gift_button_corner_icon();
    refresh_new_record_num();
    _menus.buttons_auto_layout();
}

void MainUI::show_broadcast() {
    constexpr float strip_height = 30;
    const Text& place = root().get<Text>("Label_guangbo");
    add<BroadcastLayer>(Rect{place.position(), {place.size().width, strip_height}});
}

void MainUI::team_button_click() {
    play_click();
    open_child<TeamLayer>(hub_tag::player_panel);
}

void MainUI::add_gold_btn_click() {
    play_click();
    TipsMsg::instance()->show(tip::recharge_unavailable);
}

void MainUI::_offer_hire_income() {
    if (Player::instance()->hire_income_money <= 0) return;
    Button& button = root().get<Button>("Button_profit");
    button.set_visible(true).set_enabled(true);
    root().get<Image>("img_profit").set_visible(true);
    on_tap(button, &MainUI::profit_button_click, Feedback::press);
}

void MainUI::profit_button_click() {
    play_click();
    send(GameCommand::get_hire_money);
    for (const auto* name : {"Button_profit", "img_profit"})
        root().get(name).set_enabled(false).set_touchable(false).set_visible(false);
    // Cleared without waiting for the reply, so a hub built in the meantime does not offer the
    // money again. The popup does not need this field: get_hire_money_ack() is given the sum.
    Player::instance()->hire_income_money = 0;
}

void MainUI::get_hire_money_ack(int money) {
    open<HireMmoneyLayer>(money);
}

void MainUI::show_reconnect() {
    // A repeated call finds the dialog by its tag and opens no second one.
    if (!child(hub_tag::reconnect)) open_child<ReconnectLayer>(hub_tag::reconnect);
}

void MainUI::reconnect_ok() {
    if (auto* const dialog = child<ReconnectLayer>(hub_tag::reconnect)) dialog->close();
    _relay({hub_tag::plunder}, &PlunderUI::draw_ui);
    _relay({hub_tag::arena}, &RankLayer::refresh_vigor);
    refresh_player_attributes();
}

void MainUI::trigger_guide(int trigger, int value) {
    _relay({hub_tag::guide}, &GuideLayer::act, trigger, value);
}
