// The game link's log-on road, refusals, the player's numbers and the new day.
#include "Classes/bridge/LoginManager.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/model/OpenOrders.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/replies/FailTip.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/login/CreateRoleUI.h"
#include "Classes/ui/login/LoginUI.h"
#include "Classes/ui/login/RunningScreen.h"
#include "Classes/ui/mode/EmpowermentLayer.h"
#include "Engine/io/Log.h"

namespace {

// The energy or vigor that one quick purchase gives.
constexpr int quick_buy_amount = 20;

void send_role_log_on() {
    client_game::RoleLogOn request;
    request.set_roleid(AccountInfo::instance()->role_id);
    send(GameCommand::role_log_on, request);
}

void _role_logon_action(LoginUI& login) {
    AccountInfo::instance()->role_id.empty() ? login.goto_create_role_scene() : send_role_log_on();
}

void set_number(Player& player, const client_game::NumericalChangeInform& inform) {
    using Inform = client_game::NumericalChangeInform;
    const int total = inform.value();
    switch (inform.type()) {
        case Inform::MONEY: player.money = total; break;
        case Inform::GOLD: player.gold = total; break;
        case Inform::ENERGY: player.energy = total; break;
        case Inform::VIGOR: player.vigor = total; break;
        case Inform::MEDAL: player.medal = total; break;
        case Inform::HONOR: player.honor = total; break;
        case Inform::COMMON_CHESS_SOUL: player.chess_souls[inform.subid()] = total; break;
        case Inform::MAIN_CHESS_SOUL:
            if (const auto leader = player.main_chess()) player.chess_souls[leader->id()] = total;
            break;
        case Inform::XP: break;  // experience belongs to heroes and has a push of its own
    }
}

}  // namespace

void GameSession::_log_out() {
    engine::log::debug("the game server's link is closed");
    if (MainUI::this_layer && LoginManager::show_reconnect_layer) MainUI::this_layer->show_reconnect();
}

void GameSession::log_on() {
    OpenOrders::instance()->abandon_all();
    if (MainUI::this_layer) return send_role_log_on();
    if (auto* const login = running_screen<LoginUI>()) _role_logon_action(*login);
}

void GameSession::role_log_on(const client_game::RoleInfo& info) {
    if (MainUI::this_layer) {
        // What was asked on the old link will never be answered. What screens have counted ahead is undone
        // first, since the server's numbers are right as they come.
        refusal_sig();
        Player::instance()->init(info);
        MainUI::this_layer->reconnect_ok();
        // A bag change may have been lost with the link, and the screens that are open must catch up.
        bag_content_change_inform({});
    } else if (auto* const login = running_screen<LoginUI>()) {
        login->role_login_ack_arrive(info);
    }
}

void GameSession::create_role(const client_game::RoleInfo& info) {
    if (auto* const creation = running_screen<CreateRoleUI>()) creation->create_role_msg_arrive(info);
}

void GameSession::error(const common::Fail& fail) {
    show_fail_tip(fail);
    const auto command = static_cast<GameCommand>(fail.opcode());
    OpenOrders::instance()->refuse(command);
    // A refusal that names no request may be for any of them.
    if (fail.opcode() > 0) refused_command = command;
    refusal_sig();
    refused_command.reset();
}

void GameSession::numerical_change_inform(const client_game::NumericalChangeInform& inform) {
    set_number(*Player::instance(), inform);
    // The payment is all the answer that a purchase at the market gets.
    OpenOrders::instance()->grant(GameCommand::market_buy);
    if (MainUI::this_layer) {
        MainUI::this_layer->refresh_player_attributes();
        MainUI::this_layer->refresh_pve_ui();
    }
    numerical_change_inform_sig();
}

void GameSession::daily_reset_ack(const client_game::DailyReset& reset) {
    Player& player = *Player::instance();
    for (QuestProgress& quest : player.quests) {
        for (const auto& info : reset.quest().info())
            if (info.id() == quest.id) quest = {.id = quest.id, .lv = info.lv(), .cv = info.cv()};
    }
    player.buy_times.clear();
    // The server starts the stages' counts afresh too; kept, they would refuse fights that it allows.
    player.pve_times.clear();

    player.star = MetaData::instance()->_init_stars;
    player.stars_in_round = 0;
    player.rank_pve_scene_id = 0;
    player.best_stars_in_round = 0;
    player.rank_pve_buffs.clear();
    EmpowermentLayer::buffs.clear();  // the offer ends with its run

    player.daily_gift_taken = false;
    player.world_boss_times = player.daily_allowance(daily_times::world_boss);
    player.rank_pve_times = player.daily_allowance(daily_times::rank_pve);
    player.pve_reset_times = player.daily_allowance(daily_times::pve_reset);
    player.exchange_times = player.daily_allowance(daily_times::exchange);

    daily_reset_sig();
}

void GameSession::quick_buy_energy_success() {
    TipsMsg::instance()->show_add(Localization::instance()->energy_name, quick_buy_amount);
    quick_buy_success_sig();
}

void GameSession::quick_buy_vigor_success() {
    TipsMsg::instance()->show_add(Localization::instance()->vigor_name, quick_buy_amount);
    quick_buy_success_sig();
}
