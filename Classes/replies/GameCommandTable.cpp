// Which handler serves which command of the game server. A command without a row is ignored.
#include "Classes/net/GameSession.h"

// Built on the first call and shared by every caller after that. C++ runs the initialisation of a
// function-local static once, even if two threads arrive together, and since the table is const
// its rows are fixed once the constructor ends.
const GameEventDispatcher* GameEventDispatcher::instance() {
    static const GameEventDispatcher table;
    return &table;
}

// Each row ties a command to a member function of GameSession. Some handlers take the parsed
// message; others, such as log_on and refresh_market_ack, take nothing, because for them the
// command alone is the news. To serve a new command, declare its handler in GameSession and add a
// row here.
GameEventDispatcher::GameEventDispatcher() : EventDispatcher("GAMEEVENTDISPATCHER_H_") {
    // Refusals of requests arrive under this one command. The opcode in the body tells the handler
    // which request was turned down, and 0 or less means that none is named.
    on(GameCommand::fail, &GameSession::error);
    on(GameCommand::log_on, &GameSession::log_on);
    on(GameCommand::create_role, &GameSession::create_role);
    // The client sends role_log_on too: the same command carries the request with the role's id
    // and, in the other direction, the role's data.
    on(GameCommand::role_log_on, &GameSession::role_log_on);
    on(GameCommand::daily_reset, &GameSession::daily_reset_ack);
    // A purchase at the market has no row of its own. The handler of this push settles the open
    // market_buy order, so dropping the row would leave such orders waiting as well as freezing
    // the player's numbers.
    on(GameCommand::numerical_change, &GameSession::numerical_change_inform);
    on(GameCommand::buy_energy, &GameSession::quick_buy_energy_success);
    on(GameCommand::buy_vigor, &GameSession::quick_buy_vigor_success);

    on(GameCommand::random_bag_opened, &GameSession::open_random_bag_ack);
    on(GameCommand::sell, &GameSession::sell_ack);
    on(GameCommand::sell_all, &GameSession::sell_ack);
    on(GameCommand::make_equip, &GameSession::make_equip_ack);
    on(GameCommand::bag_change, &GameSession::bag_content_change_inform);
    on(GameCommand::arm_chess, &GameSession::item_swap_between_bag);
    on(GameCommand::disarm_chess, &GameSession::item_swap_between_bag);
    on(GameCommand::compose_gem, &GameSession::compose_gem_success_ack);

    on(GameCommand::chess_rank_up, &GameSession::chess_rank_up_ack);
    on(GameCommand::chess_xp_level, &GameSession::chess_attr_change_inform);
    on(GameCommand::chess_add, &GameSession::chess_add_inform);
    on(GameCommand::get_hire_money, &GameSession::get_hire_money);
    on(GameCommand::recruit_chess_cd, &GameSession::query_recruit_chess_cd_ack);
    on(GameCommand::chess_skill_change, &GameSession::chess_skill_change_inform);
    on(GameCommand::chess_to_hire, &GameSession::chess_to_hire);
    on(GameCommand::set_tactics, &GameSession::set_tactics_ack);
    on(GameCommand::active_tactics, &GameSession::active_tactics_ack);
    on(GameCommand::upgrade_tactics, &GameSession::upgrade_tactics_ack);
    on(GameCommand::query_train, &GameSession::query_train);
    on(GameCommand::complete_train, &GameSession::complete_train);

    // rob, rob_replay and rob_back share one handler, as rank_pvp and rank_pvp_replay do below, so
    // a change to a shared handler has to suit each of its commands.
    on(GameCommand::rob, &GameSession::rob_ack);
    on(GameCommand::rob_replay, &GameSession::rob_ack);
    on(GameCommand::rob_back, &GameSession::rob_ack);
    on(GameCommand::players_for_rob, &GameSession::query_player_for_rob_ack);
    on(GameCommand::rank_info, &GameSession::rank_info_ack);
    on(GameCommand::player_detail, &GameSession::rank_role_info_ack);
    on(GameCommand::rank_pvp, &GameSession::rank_ack);
    on(GameCommand::rank_pvp_replay, &GameSession::rank_ack);
    // rank_pve and pve_rank differ only in word order but are separate commands with separate
    // handlers; take care not to swap them.
    on(GameCommand::rank_pve, &GameSession::rank_pve_ack);
    on(GameCommand::pve_rank, &GameSession::get_pve_rank_info_ack);
    on(GameCommand::pve, &GameSession::pve_ack);
    on(GameCommand::pve_rapid_pass, &GameSession::pve_rapid_pass_ack);
    on(GameCommand::reset_pve_times, &GameSession::reset_pve_times_ack);
    on(GameCommand::world_boss_dps_rank, &GameSession::get_world_boss_dps_rank_ack);
    on(GameCommand::world_boss_fight, &GameSession::world_boss_fight_ack);

    on(GameCommand::chat_history, &GameSession::chat_history);
    on(GameCommand::chat, &GameSession::chat_ack);
    on(GameCommand::get_mail_attachment, &GameSession::get_mail_attachment_ack);
    on(GameCommand::mail_incoming, &GameSession::mail_incoming_inform);
    on(GameCommand::rob_record, &GameSession::rob_inform);
    on(GameCommand::rank_pvp_record, &GameSession::rank_pvp_record_inform);
    on(GameCommand::agree_apply, &GameSession::agree_friend_apply);
    // A protobuf message with no field set takes zero bytes, so "no players" arrives as an empty
    // body. These four rows state that such a body is a valid empty message. Their handlers have
    // work to do with it: get_friends must clear the old list, and find_player must show the tip
    // that nobody was found.
    on(GameCommand::recommend_friends, &GameSession::get_recommend_friends, EmptyBody::is_empty_message);
    on(GameCommand::find_player, &GameSession::find_player, EmptyBody::is_empty_message);
    on(GameCommand::get_friends, &GameSession::get_friends, EmptyBody::is_empty_message);
    on(GameCommand::get_friend_applies, &GameSession::get_applies, EmptyBody::is_empty_message);
    on(GameCommand::guild_message, &GameSession::guild_message_flood_ack);
    on(GameCommand::list_guilds, &GameSession::search_guild_ack);
    on(GameCommand::search_guild_name, &GameSession::search_guild_ack);
    on(GameCommand::search_guild_label, &GameSession::search_guild_ack);
    on(GameCommand::join_guild, &GameSession::join_guild_ack);
    on(GameCommand::create_guild, &GameSession::create_guild_ack);
    on(GameCommand::guild_member_lv_change, &GameSession::guild_member_lv_change_inform_ack);
    on(GameCommand::guild_member_add, &GameSession::guild_member_add_inform_ack);
    on(GameCommand::guild_member_del, &GameSession::guild_member_del_inform_ack);

    on(GameCommand::quest_change, &GameSession::quest_change_ack);
    on(GameCommand::sales, &GameSession::get_sales_info_ack);
    on(GameCommand::buy, &GameSession::buy_random_box_ack);
    on(GameCommand::query_price, &GameSession::get_quick_energy_price_ack);
    on(GameCommand::shop_modify_flag, &GameSession::compare_shop_data_version);
    on(GameCommand::market_sales, &GameSession::get_market_sales_info_ack);
    on(GameCommand::refresh_market, &GameSession::refresh_market_ack);
    on(GameCommand::activity_incoming, &GameSession::activity_incoming);
    on(GameCommand::activity_remove, &GameSession::activity_remove);
    on(GameCommand::loot_daily, &GameSession::loot_daily_ack);
    on(GameCommand::gold_activity, &GameSession::gold_activity_ack);
    on(GameCommand::exchange_money, &GameSession::exchange_money_ack);
    on(GameCommand::get_gift, &GameSession::get_gift_ack);
}
