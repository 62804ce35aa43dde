// The session of the game link. Its handlers, defined in Classes/replies/, bring Player up to date, call the
// hub, and last fire one of the signals below, to which a screen listens while it is on stage.
#pragma once

#include <client_game.pb.h>
#include <common.pb.h>

#include <chrono>
#include <optional>

#include "Classes/net/EventDispatcher.h"
#include "Classes/net/SessionBase.h"
#include "Classes/net/Signal.h"

// The alias Dispatcher below needs only the name. The full class has to follow GameSession, which
// its base takes as a template argument.
class GameEventDispatcher;

// ReadConnection makes one with each connection and passes it a weak pointer to itself. Handlers
// run one at a time inside NetEngine::update(), and the next frame is read only after a handler
// has returned and if the link is still open. State that must outlive a reconnect therefore
// belongs in Player or in a static member, not in a plain field here.
class GameSession final : public SessionBase {
public:
    // A message lives only for the call; a slot that keeps it copies it.
    static Signal<const client_game::RandomChessToHire&> hire_chess_sig;
    static Signal<const client_game::ChatHistory&> chat_history_sig;
    static Signal<const client_game::ShopModifyFlag&> shop_data_version_sig;
    static Signal<const client_game::Sales&> shop_data_sig;
    static Signal<client_game::GetRankInfo&> rank_info_sig;  // a slot may change the message
    // Fired with the message before the hub redraws its bag, when Player already holds the new
    // contents. Without a hub it does not fire, though Player is still updated.
    static Signal<const client_game::BagContentChangeInform&> bag_change_inform_sig;
    // Passes the reply straight on: the handler changes nothing in Player and does not ask for a
    // hub.
    static Signal<const client_game::OpenRandomBag&> open_random_bag_sig;
    static Signal<> chess_rank_up_sig;
    static Signal<int, int> chess_add_inform_sig;  // hero id; souls gained, or 0 for a new hero
    static Signal<> chess_skill_change_sig;
    static Signal<> create_guild_sig;
    static Signal<const client_game::Num&> exchange_money_sig;
    // Fired once for each hero in the reply that the player has, so a reply that names two such
    // heroes fires it twice. Slots must bear being called repeatedly.
    static Signal<> item_swap_between_bag_sig;
    // The last step of a bag change, after bag_change_inform_sig and the hub's own refresh. A slot
    // that relies on the refreshed hub belongs here and not on the earlier signal.
    static Signal<> bag_content_change_sig;
    static Signal<> chess_attr_change_sig;
    static Signal<int> query_price_sig;  // the price
    static Signal<> activity_remove_sig;
    static Signal<const client_game::Gift&> get_gift_sig;
    static Signal<> get_mail_attachment_sig;
    static Signal<const client_game::MarketSales&> get_market_sales_info_sig;
    static Signal<const client_game::GetPveRank&> get_pve_rank_info_sig;
    static Signal<const client_game::WorldBossDpsRank&> get_world_boss_dps_rank_sig;
    static Signal<> gold_activity_sig;
    static Signal<const client_game::GuildMemberAddInform&> guild_member_add_inform_sig;
    static Signal<const client_game::GuildMemberDelInform&> guild_member_del_inform_sig;
    static Signal<const client_game::GuildMemberLvChangeInform&> guild_member_lv_change_inform_sig;
    static Signal<> guild_message_flood_sig;
    static Signal<> join_guild_sig;
    static Signal<const client_game::PlayerForRob&> query_player_for_rob_sig;
    static Signal<> quest_change_sig;
    static Signal<> rank_pvp_record_inform_sig;
    static Signal<> refresh_market_sig;
    // Fired once Player's counters are set, so a slot can read the new values there; the signal
    // itself carries nothing.
    static Signal<> reset_pve_times_sig;
    static Signal<const client_game::SearchGuildACK&> search_guild_sig;
    static Signal<> viplv_change_inform_sig;
    static Signal<> new_mail_inform_sig;
    static Signal<> new_rob_inform_sig;
    static Signal<> numerical_change_inform_sig;
    static Signal<const client_game::ChessTrainSlotInfo&> query_train_sig;
    static Signal<const client_game::RecruitChessCd&> query_recruit_chess_cd_sig;
    static Signal<> quick_buy_success_sig;
    static Signal<const client_game::CompleteTrain&> complete_train_sig;
    static Signal<const client_game::BuyACK&> buy_random_box_sig;
    static Signal<const client_game::LootDailyACK&> loot_daily_sig;
    static Signal<> daily_reset_sig;
    // Fired after OpenOrders has been told that the request was granted, so a slot already sees
    // the order dealt with.
    static Signal<const client_game::PveRapidPassACK&> pve_rapid_pass_sig;

    // No answer will come: the server refused a request, or a reconnect has replaced the link that it went
    // out on. Only a screen with a request pending reacts.
    static Signal<> refusal_sig;
    // While refusal_sig fires for a refusal, the request that was refused; nothing for a lost link.
    static std::optional<GameCommand> refused_command;

    using Dispatcher = GameEventDispatcher;
    // ReadConnection sets the next deadline to the present time plus this period, and looks at it
    // only in NetEngine::update(). Late beats are not made up for: if the deadline at 12 s is
    // noticed at 15 s, the next one is at 27 s, not 24 s. Whatever keeps update() from being
    // called delays the keep-alive as well.
    static constexpr std::chrono::seconds update_period{12};

    using SessionBase::SessionBase;

    // Sends a keep-alive.
    void update() override;

    // The role: log-on, refusals, numbers and the new day: RoleReplies.cpp.
    void error(const common::Fail& fail);
    // Without a parameter, a handler gets nothing of the reply's body; the arrival of the command
    // is its whole input.
    void log_on();
    void create_role(const client_game::RoleInfo& info);
    void role_log_on(const client_game::RoleInfo& info);
    void daily_reset_ack(const client_game::DailyReset& reset);
    void numerical_change_inform(const client_game::NumericalChangeInform& inform);
    void quick_buy_energy_success();
    void quick_buy_vigor_success();

    // The bag and items: BagReplies.cpp.
    void open_random_bag_ack(const client_game::OpenRandomBag& ack);
    // Only shows tips for what was gained. It changes neither the bag nor the money in Player.
    void sell_ack(const client_game::SellACK& ack);
    void make_equip_ack(const client_game::MakeEquipACK& ack);
    // Brings Player up to date whether or not the hub is there; the two signals and the redraw
    // need the hub.
    void bag_content_change_inform(const client_game::BagContentChangeInform& inform);
    // Applies the same kind of slot changes as bag_content_change_inform, then gives the heroes
    // concerned the attributes that come with the reply.
    void item_swap_between_bag(const client_game::ArmChessAck& ack);
    void compose_gem_success_ack(const client_game::ComposeGemACK& ack);

    // Heroes, the formation and training: HeroReplies.cpp.
    void chess_rank_up_ack(const client_game::ChessRankUpACK& ack);
    void chess_attr_change_inform(const client_game::ChessXpLevelInform& inform);
    void chess_add_inform(const client_game::ChessAddInform& inform);
    void get_hire_money(const client_game::GetHireMoney& ack);
    void query_recruit_chess_cd_ack(const client_game::RecruitChessCd& ack);
    void chess_skill_change_inform(const client_game::ChessSkillChangeInform& inform);
    void chess_to_hire(const client_game::RandomChessToHire& ack);
    void set_tactics_ack();
    void active_tactics_ack(const client_game::ActiveTactics& ack);
    void upgrade_tactics_ack(const client_game::UpgradeTacticsACK& ack);
    void query_train(const client_game::ChessTrainSlotInfo& ack);
    void complete_train(const client_game::CompleteTrain& ack);

    // Battles and game modes: BattleReplies.cpp.
    void rob_ack(const client_game::RobPvpACK& ack);
    void query_player_for_rob_ack(const client_game::PlayerForRob& ack);
    // The one handler here that takes its message as non-const, because rank_info_sig hands it on
    // to slots that may change it.
    void rank_info_ack(client_game::GetRankInfo& ack);
    void rank_role_info_ack(const client_game::PlayerDetailInfoACK& ack);
    void rank_ack(const client_game::RankPvpACK& ack);
    // A win moves the run on to the reply's stage; a loss uses up one try and clears the stage.
    // Stars are added in both cases.
    void rank_pve_ack(const client_game::RankPveACK& ack);
    void get_pve_rank_info_ack(const client_game::GetPveRank& ack);
    // Each reply counts as one more fight on its stage, while the stage's record is touched only
    // by a win.
    void pve_ack(const client_game::PveACK& ack);
    void pve_rapid_pass_ack(const client_game::PveRapidPassACK& ack);
    // Sets the stage's fight count back to 0 and uses up one reset, if one is left.
    void reset_pve_times_ack(const client_game::ResetPveTimes& ack);
    void get_world_boss_dps_rank_ack(const client_game::WorldBossDpsRank& ack);
    // Needs no hub: it replaces the running scene by the loading screen of the fight.
    void world_boss_fight_ack(const client_game::WorldBossFightACK& ack);

    // Chat, mail, records, friends and guilds: SocialReplies.cpp.
    void chat_history(const client_game::ChatHistory& ack);
    void chat_ack(const client_game::Chat& chat);
    void get_mail_attachment_ack(const client_game::Id& mail);
    void mail_incoming_inform(const client_game::Mail& mail);
    void rob_inform(const client_game::RobRecord& record);
    void rank_pvp_record_inform(const client_game::RankPvpRecord& record);
    void agree_friend_apply();
    void get_recommend_friends(const client_game::RecommendFriends& ack);
    void find_player(const client_game::FindPlayerAck& ack);
    void get_friends(const client_game::GetFriends& ack);
    void get_applies(const client_game::GetFriendApplies& ack);
    void guild_message_flood_ack(const client_game::GuildMessageFlood& inform);
    void search_guild_ack(const client_game::SearchGuildACK& ack);
    void join_guild_ack(const client_game::Guild& guild);
    void create_guild_ack(const client_game::Guild& guild);
    void guild_member_lv_change_inform_ack(const client_game::GuildMemberLvChangeInform& inform);
    void guild_member_add_inform_ack(const client_game::GuildMemberAddInform& inform);
    void guild_member_del_inform_ack(const client_game::GuildMemberDelInform& inform);

    // Shops, activities, quests and gifts: RewardReplies.cpp.
    void quest_change_ack(const client_game::QuestChangeInform& inform);
    void get_sales_info_ack(const client_game::Sales& ack);
    void buy_random_box_ack(const client_game::BuyACK& ack);
    void get_quick_energy_price_ack(const client_game::QueryPriceACK& ack);
    void compare_shop_data_version(const client_game::ShopModifyFlag& ack);
    void get_market_sales_info_ack(const client_game::MarketSales& ack);
    void refresh_market_ack();
    void activity_incoming(const client_game::Activity& activity);
    void activity_remove(const client_game::Id& activity);
    void loot_daily_ack(const client_game::LootDailyACK& ack);
    void gold_activity_ack();
    void exchange_money_ack(const client_game::Num& ack);
    void get_gift_ack(const client_game::Gift& ack);

private:
    // Reached through log_out_action() when the connection stops. By then the connection has
    // cleared its update deadline, so the timer sends no further keep-alive.
    void _log_out() override;
    // Static because it works on Player alone and needs nothing of the session.
    // bag_content_change_inform and item_swap_between_bag both call it first, so that whatever
    // they fire or redraw afterwards finds the new slots.
    static void _refresh_bag(const client_game::BagContentChangeInform& inform);
};

// The table that leads from a command number to a handler of GameSession. ReadConnection asks it
// twice for each frame other than a keep-alive: validate() once the header is in, before any body
// is read, and call() with the complete body. If either returns false the link is closed, so a new
// command needs its entry here before the server may send it.
class GameEventDispatcher final : public EventDispatcher<GameSession, GameCommand> {
public:
    // The table is shared and const: it holds no session, and the one to act on is passed with
    // each call.
    static const GameEventDispatcher* instance();

private:
    // Private, so that other classes cannot build a table of their own and have to go through
    // instance().
    GameEventDispatcher();
};
