// The command numbers of the three links, each a number space of its own. A server answers under the number
// of the request. Comments read "request -> answer", with () for an empty body; where the answer is left out,
// the effect arrives as pushes.
#pragma once

#include <cstdint>

// The channel log-on server: messages of client_gate.
enum class GateCommand : std::uint16_t {
    fail = 0,   // -> common::Fail
    login = 1,  // Login -> AccountInfo
};

// The account server: messages of client_account.
enum class AccountCommand : std::uint16_t {
    fail = 0,            // -> common::Fail
    log_on = 1,          // AccountLogOn -> ()
    create_account = 2,  // CreateAccount -> ()
    server_list = 3,     // () -> AllGameServerInfo
    choose_server = 5,   // ChoseGameServer -> ChoseCameServerACK
};

// The game server: messages of client_game.
enum class GameCommand : std::uint16_t {
    fail = 0,                  // -> common::Fail
    log_on = 1,                // LogOn -> ()
    create_role = 2,           // CreateRole -> RoleInfo
    role_log_on = 3,           // RoleLogOn -> RoleInfo
    get_sign_in_reward = 4,    // GetSignInReward
    chat_history = 9,          // () -> ChatHistory
    chat = 10,                 // ChatReq; pushes Chat to the others
    daily_reset = 12,          // push DailyReset
    get_vip_gift = 13,         // GetVipLvGift
    get_mail_attachment = 18,  // GetMailAttachment -> Id
    mail_incoming = 19,        // push Mail
    numerical_change = 20,     // push NumericalChangeInform

    random_bag_opened = 24,     // push OpenRandomBag
    sell = 25,                  // EquipIdx -> SellACK
    make_equip = 26,            // MakeEquip -> MakeEquipACK
    sell_all = 27,              // () -> SellACK
    bag_change = 30,            // push BagContentChangeInform
    use_item_for_player = 31,   // UseItemForPlayer
    use_item_for_chess = 32,    // UseItemForChess
    inlay = 33,                 // Inlay
    outlay = 34,                // Outlay
    arm_chess = 35,             // ArmChess -> ArmChessAck
    disarm_chess = 36,          // DisarmChess -> ArmChessAck
    enhance_equip = 37,         // EquipIdx
    recast_equip = 38,          // EquipIdx
    compose_gem = 39,           // ComposeGem -> ComposeGemACK
    enhance_equip_to_max = 43,  // EquipIdx

    upgrade_skill = 41,       // ChessSkillInfo
    soul_to_chess = 42,       // SoulToChess
    chess_rank_up = 45,       // ChessRankUp -> ChessRankUpACK
    chess_xp_level = 47,      // push ChessXpLevelInform
    recruit_chess = 50,       // RecruitChess
    chess_add = 51,           // push ChessAddInform
    get_hire_money = 52,      // () -> GetHireMoney
    set_chess_to_hire = 53,   // SetChessToHire
    recruit_chess_cd = 54,    // () -> RecruitChessCd
    chess_skill_change = 60,  // push ChessSkillChangeInform

    rob = 100,              // Id of a player -> RobPvpACK
    players_for_rob = 102,  // () -> PlayerForRob
    rob_record = 103,       // push RobRecord
    rob_replay = 105,       // Id of a record -> RobPvpACK
    rob_back = 106,         // Id of a record -> RobPvpACK

    rank_info = 110,        // () -> GetRankInfo
    player_detail = 111,    // PlayerDetailInfo -> PlayerDetailInfoACK
    rank_pvp = 112,         // Id of a player -> RankPvpACK
    rank_pvp_record = 113,  // push RankPvpRecord
    rank_pvp_replay = 114,  // Id of a record -> RankPvpACK

    rank_pve = 115,     // RankPve -> RankPveACK
    choose_buff = 116,  // ChoseBuff
    pve_rank = 117,     // () -> GetPveRank

    pve = 130,              // Pve -> PveACK
    pve_rapid_pass = 131,   // PveRapidPass -> PveRapidPassACK
    chess_to_hire = 132,    // () -> RandomChessToHire
    pve_hire_chess = 133,   // PveHireChess
    reset_pve_times = 134,  // ResetPveTimes -> ResetPveTimes

    set_tactics = 150,      // SetTactics -> ()
    active_tactics = 151,   // ActiveTactics -> ActiveTactics
    upgrade_tactics = 152,  // () -> UpgradeTacticsACK

    get_quest_reward = 160,  // GetQuestReward
    quest_change = 161,      // push QuestChangeInform
    trans_xp = 180,          // TransXp

    apply_friend = 200,        // ApplyFriend
    agree_apply = 201,         // AgreeApply -> ()
    deny_apply = 202,          // AgreeApply
    recommend_friends = 203,   // () -> RecommendFriends
    find_player = 204,         // FindPlayer -> FindPlayerAck
    del_friend = 205,          // DelFriend
    get_friends = 206,         // () -> GetFriends
    get_friend_applies = 207,  // () -> GetFriendApplies

    sales = 220,             // () -> Sales
    buy = 221,               // Buy -> BuyACK
    buy_energy = 222,        // () -> ()
    buy_vigor = 223,         // () -> ()
    query_price = 224,       // QueryPrice -> QueryPriceACK
    shop_modify_flag = 225,  // () -> ShopModifyFlag
    market_sales = 230,      // () -> MarketSales
    market_buy = 231,        // Buy
    refresh_market = 232,    // () -> ()

    chess_train = 250,     // ChessTrain
    query_train = 251,     // () -> ChessTrainSlotInfo
    complete_train = 252,  // CompleteTrain -> CompleteTrain

    world_boss_dps_rank = 260,  // () -> WorldBossDpsRank
    world_boss_fight = 261,     // push WorldBossFightACK

    guild_message = 280,           // GuildMessageReq; pushes GuildMessageFlood to the others
    list_guilds = 281,             // () -> SearchGuildACK
    join_guild = 282,              // JoinGuild -> Guild
    guild_member_lv_change = 283,  // push GuildMemberLvChangeInform
    create_guild = 286,            // CreateGuild -> Guild
    search_guild_name = 287,       // SearchGuildName -> SearchGuildACK
    guild_member_add = 288,        // push GuildMemberAddInform
    guild_member_del = 289,        // push GuildMemberDelInform
    search_guild_label = 290,      // SearchGuildLabel -> SearchGuildACK

    join_activity = 300,      // JoinActivity
    activity_incoming = 301,  // push Activity
    activity_remove = 302,    // push Id of an activity
    loot_daily = 303,         // push LootDailyACK
    gold_activity = 304,      // push ()
    exchange_money = 305,     // push Num

    guide_step = 330,  // GuideStep
    get_gift = 331,    // Id of a gift code -> Gift

    test_get_item = 20000,      // TestGetItem
    test_get_chess = 20001,     // TestGetChess
    test_reset_rob_cd = 20002,  // ()
    test_pass_pve = 20003,      // ()
    test_charge = 20004,        // TestCharge
};

// An empty frame that keeps a link open. It is the same on every link and is never answered.
inline constexpr std::uint16_t KEEP_ALIVE_CMD = 30000;

// A command as the frame header carries it. It converts from the command of any link, and from a number that
// was read from the wire.
class CommandNumber {
public:
    constexpr CommandNumber(std::uint16_t value) : _value(value) {}
    constexpr CommandNumber(GateCommand command) : _value(static_cast<std::uint16_t>(command)) {}
    constexpr CommandNumber(AccountCommand command) : _value(static_cast<std::uint16_t>(command)) {}
    constexpr CommandNumber(GameCommand command) : _value(static_cast<std::uint16_t>(command)) {}

    constexpr std::uint16_t value() const { return _value; }
    friend constexpr bool operator==(CommandNumber, CommandNumber) = default;

private:
    std::uint16_t _value;
};
