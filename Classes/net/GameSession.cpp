/*
 * Gives the game session's signals their storage and sends its keep-alive. The signals are static,
 * so they belong to no single connection: a reconnect makes a new session, yet a screen that
 * subscribed earlier stays subscribed and hears the new session's replies. Slots run inside the
 * call that fires the signal, so a slow slot holds up the reading of the next frame. The
 * keep-alive goes the other way, from the connection's timer through update() to the link.
 */
#include "Classes/net/GameSession.h"

// These are built during static initialization, whose order across source files is not fixed.
// Connect from code that runs after main() has begun, not from another file's static initializer.
Signal<const client_game::RandomChessToHire&> GameSession::hire_chess_sig;
Signal<const client_game::ChatHistory&> GameSession::chat_history_sig;
Signal<const client_game::ShopModifyFlag&> GameSession::shop_data_version_sig;
Signal<const client_game::Sales&> GameSession::shop_data_sig;
Signal<client_game::GetRankInfo&> GameSession::rank_info_sig;
Signal<const client_game::BagContentChangeInform&> GameSession::bag_change_inform_sig;
Signal<const client_game::OpenRandomBag&> GameSession::open_random_bag_sig;
Signal<> GameSession::chess_rank_up_sig;
Signal<int, int> GameSession::chess_add_inform_sig;
Signal<> GameSession::chess_skill_change_sig;
Signal<> GameSession::create_guild_sig;
Signal<const client_game::Num&> GameSession::exchange_money_sig;
Signal<> GameSession::item_swap_between_bag_sig;
Signal<> GameSession::bag_content_change_sig;
Signal<> GameSession::chess_attr_change_sig;
Signal<int> GameSession::query_price_sig;
Signal<> GameSession::activity_remove_sig;
Signal<const client_game::Gift&> GameSession::get_gift_sig;
Signal<> GameSession::get_mail_attachment_sig;
Signal<const client_game::MarketSales&> GameSession::get_market_sales_info_sig;
Signal<const client_game::GetPveRank&> GameSession::get_pve_rank_info_sig;
Signal<const client_game::WorldBossDpsRank&> GameSession::get_world_boss_dps_rank_sig;
Signal<> GameSession::gold_activity_sig;
Signal<const client_game::GuildMemberAddInform&> GameSession::guild_member_add_inform_sig;
Signal<const client_game::GuildMemberDelInform&> GameSession::guild_member_del_inform_sig;
Signal<const client_game::GuildMemberLvChangeInform&> GameSession::guild_member_lv_change_inform_sig;
Signal<> GameSession::guild_message_flood_sig;
Signal<> GameSession::join_guild_sig;
Signal<const client_game::PlayerForRob&> GameSession::query_player_for_rob_sig;
Signal<> GameSession::quest_change_sig;
Signal<> GameSession::rank_pvp_record_inform_sig;
Signal<> GameSession::refresh_market_sig;
Signal<> GameSession::reset_pve_times_sig;
Signal<const client_game::SearchGuildACK&> GameSession::search_guild_sig;
Signal<> GameSession::viplv_change_inform_sig;
Signal<> GameSession::new_mail_inform_sig;
Signal<> GameSession::new_rob_inform_sig;
Signal<> GameSession::numerical_change_inform_sig;
Signal<const client_game::ChessTrainSlotInfo&> GameSession::query_train_sig;
Signal<const client_game::RecruitChessCd&> GameSession::query_recruit_chess_cd_sig;
Signal<> GameSession::quick_buy_success_sig;
Signal<const client_game::CompleteTrain&> GameSession::complete_train_sig;
Signal<const client_game::BuyACK&> GameSession::buy_random_box_sig;
Signal<const client_game::LootDailyACK&> GameSession::loot_daily_sig;
Signal<> GameSession::daily_reset_sig;
Signal<const client_game::PveRapidPassACK&> GameSession::pve_rapid_pass_sig;
Signal<> GameSession::refusal_sig;
std::optional<GameCommand> GameSession::refused_command;

// Runs once as the timer starts and again at each deadline. It writes to this session's own
// connection instead of going through NetEngine, so a session that has been replaced cannot send
// on its successor's link.
void GameSession::update() {
    _write(PackageGen::create(KEEP_ALIVE_CMD));
}
