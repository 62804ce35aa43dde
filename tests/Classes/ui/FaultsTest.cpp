// Every request that a screen sends, sent by touches: once refused, and once with the link cut after the
// server has carried it out but before its answer arrives. Either way the player backs out to the hub, the
// reconnect dialog works, and the client ends up knowing what the server knows.
//
// NINEFOLD_FAULT_JOURNEYS=1 explores every screen's sample instead and prints a journey for each request it
// sees, for the table below.
#include "Sandbox/rules/Role.h"
#include "Sandbox/rules/Stages.h"
#include "Sandbox/seed/Outfit.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"
#include "tools/driver/Stage.h"

namespace {

using engine::concat;

// One request and the touches that make a screen send it. The last touch must be the one that
// sends it: go_through plays the others and fails if the request goes out too early, and run plays
// the last one with the fault in place.
struct Journey {
    GameCommand command;
    std::string screen;
    // Paths, "@x,y" for a point, "@x,y>x,y" for a drag, or "=text" to type into the field that has the focus.
    std::vector<std::string> taps;
    // What the role needs first, if the veteran lacks it.
    std::function<void(sandbox::Role&)> prepare = {};
    // Whether the client learns of what was prepared only at its next log-on.
    bool needs_log_on = false;
};

// Without potions, a refill is bought.
void without(sandbox::Role& role, int item) {
    // Pays exactly what the role holds, so a role with 3 potions pays 3 and has none left.
    role.pay({item, role.count_of(item)});
}

// Each stage's fights of today are used up.
void used_up(sandbox::Role& role) {
    // Today's count is set to the stage's own limit, so a stage with a limit of 3 is left with 3
    // fights done and its reset button has something to do.
    for (const auto& stage : role.tables.all().pvescene())
        sandbox::tally(*role.info.mutable_pvetimes(), stage.id()).set_n(stage.timeslimit());
}

// No hero wears armour, and the bag holds one piece.
void only_a_spare_armour(sandbox::Role& role) {
    constexpr int common_tunic = 11001;
    // The slot has to be free on every hero, since the journey puts the piece on whichever hero
    // the screen shows.
    for (auto& hero : *role.info.mutable_chesses())
        sandbox::empty_slot(*hero.mutable_equiped(), slot_type::armour);
    role.store(sandbox::make_piece(role, *role.tables.item(common_tunic), 1));
}

// The next floor of the trial offers buffs, and its fight is won.
void before_a_floor_of_buffs(sandbox::Role& role) {
    constexpr int fourth_floor_before = 10003;
    role.info.set_rankpvesceneid(fourth_floor_before);
    // The level is raised for every hero, so the outcome does not hang on which of them are sent
    // to fight.
    for (sandbox::Hero& hero : *role.info.mutable_chesses()) hero.set_level(100);
}

// What the client asks of the game server, pushes and test commands aside.
const std::set<GameCommand> client_requests = {
    GameCommand::log_on,
    GameCommand::create_role,
    GameCommand::role_log_on,
    GameCommand::get_sign_in_reward,
    GameCommand::chat_history,
    GameCommand::chat,
    GameCommand::get_vip_gift,
    GameCommand::get_mail_attachment,
    GameCommand::sell,
    GameCommand::make_equip,
    GameCommand::sell_all,
    GameCommand::use_item_for_player,
    GameCommand::use_item_for_chess,
    GameCommand::inlay,
    GameCommand::outlay,
    GameCommand::arm_chess,
    GameCommand::disarm_chess,
    GameCommand::enhance_equip,
    GameCommand::recast_equip,
    GameCommand::compose_gem,
    GameCommand::enhance_equip_to_max,
    GameCommand::upgrade_skill,
    GameCommand::soul_to_chess,
    GameCommand::chess_rank_up,
    GameCommand::recruit_chess,
    GameCommand::get_hire_money,
    GameCommand::set_chess_to_hire,
    GameCommand::recruit_chess_cd,
    GameCommand::rob,
    GameCommand::players_for_rob,
    GameCommand::rob_replay,
    GameCommand::rob_back,
    GameCommand::rank_info,
    GameCommand::player_detail,
    GameCommand::rank_pvp,
    GameCommand::rank_pvp_replay,
    GameCommand::rank_pve,
    GameCommand::choose_buff,
    GameCommand::pve_rank,
    GameCommand::pve,
    GameCommand::pve_rapid_pass,
    GameCommand::chess_to_hire,
    GameCommand::pve_hire_chess,
    GameCommand::reset_pve_times,
    GameCommand::set_tactics,
    GameCommand::active_tactics,
    GameCommand::upgrade_tactics,
    GameCommand::get_quest_reward,
    GameCommand::trans_xp,
    GameCommand::apply_friend,
    GameCommand::agree_apply,
    GameCommand::deny_apply,
    GameCommand::recommend_friends,
    GameCommand::find_player,
    GameCommand::del_friend,
    GameCommand::get_friends,
    GameCommand::get_friend_applies,
    GameCommand::sales,
    GameCommand::buy,
    GameCommand::buy_energy,
    GameCommand::buy_vigor,
    GameCommand::query_price,
    GameCommand::shop_modify_flag,
    GameCommand::market_sales,
    GameCommand::market_buy,
    GameCommand::refresh_market,
    GameCommand::chess_train,
    GameCommand::query_train,
    GameCommand::complete_train,
    GameCommand::world_boss_dps_rank,
    GameCommand::guild_message,
    GameCommand::list_guilds,
    GameCommand::join_guild,
    GameCommand::create_guild,
    GameCommand::search_guild_name,
    GameCommand::search_guild_label,
    GameCommand::join_activity,
    GameCommand::guide_step,
    GameCommand::get_gift,
};

// The requests that the table leaves out, and why.
const std::map<GameCommand, std::string> left_out = {
    {GameCommand::get_friends, "sent as the friend list opens, and no widget opens the friend list"},
};

// Found by NINEFOLD_FAULT_JOURNEYS=1.
const std::vector<Journey> journeys = {
    {GameCommand::chat_history,
     "ChangeEquipLayer",
     {"MainUI/ChangeEquipLayer/Panel/Panel_menu/Button_pre", "MainUI/Panel_hub/Button_chat"}},
    {GameCommand::get_mail_attachment,
     "MailLayer",
     {"MainUI/MailLayer/Panel/ListView_mail/Image/Button_get"}},
    {GameCommand::sell, "BagGemInfo", {"MainUI/BagLayer/BagGemInfo/Panel/frame/Button_sell"}},
    {GameCommand::make_equip,
     "LootFormulaLayer",
     {"MainUI/LootFormulaLayer/Panel/frame/Button_plunder", "@480,232"}},
    {GameCommand::use_item_for_player,
     "BagLayer",
     {"MainUI/BagLayer/Panel/Panel_menu/Button_box", "@128,141"}},
    {GameCommand::use_item_for_chess,
     "ChessInfo",
     {"MainUI/ChessList/ChessInfo/Panel/Panel_chess/Button_xihun", "@128,141"}},
    {GameCommand::inlay, "ChooseInsertGemLayer", {"@128,141"}},
    {GameCommand::disarm_chess, "ChangeEquipLayer", {"@128,141"}},
    {GameCommand::compose_gem,
     "BagGemInfo",
     {"MainUI/BagLayer/BagGemInfo/Panel/frame/Button_synthesis",
      "MainUI/BagLayer/GemBagLayer/Panel/frame/Button[1]"}},
    {GameCommand::upgrade_skill,
     "SkillLayer",
     {"MainUI/SkillLayer/Panel/Panel/frame/Button_up",
      "MainUI/SkillLayer/Panel/Panel_notice1/frame/Button_ok"}},
    {GameCommand::enhance_equip_to_max,
     "ChessEquipLayer",
     {"MainUI/ChessEquipLayer/Panel/frame/equip_info/Button_enhance",
      "MainUI/EquipOpLayer/Panel/Panel_Operation/Button_enhance_max"}},
    {GameCommand::chess_rank_up,
     "ChessList",
     {"MainUI/ChessList/Panel/Panel_menu/button_sprite", "@128,141"}},
    {GameCommand::recruit_chess,
     "RecruitChessUI",
     {"MainUI/RecruitChessUI/Panel/Panel_menu/Button_copper_recruit"}},
    {GameCommand::get_hire_money,
     "ChangeEquipLayer",
     {"MainUI/ChangeEquipLayer/Panel/Panel_menu/Button_pre", "MainUI/Panel_hub/layer_menu/Button_profit"}},
    {GameCommand::set_chess_to_hire,
     "ChessInfo",
     {"MainUI/ChessList/ChessInfo/Panel/Panel_menu/Button_pre", "@128,141"}},
    {GameCommand::recruit_chess_cd,
     "ChangeEquipLayer",
     {"MainUI/ChangeEquipLayer/Panel/Panel_menu/Button_pre", "MainUI/Panel_hub/ScrollView_pve/button_shop"}},
    {GameCommand::rob, "PlunderUI", {"MainUI/PlunderUI/Panel/ImageView01/Button _plunder"}},
    {GameCommand::players_for_rob, "PlunderUI", {"MainUI/PlunderUI/Panel/img_serch/Button_refresh"}},
    {GameCommand::rob_replay,
     "MailLayer",
     {"MainUI/MailLayer/Panel/Panel_menu/Button_plunder",
      "MainUI/RobRecordLayer/Panel/ListView_plunder/Panel/img_victory/Button_review"}},
    {GameCommand::rob_back, "MailLayer", {"MainUI/MailLayer/Panel/Panel_menu/Button_plunder", "@733,395"}},
    {GameCommand::rank_info,
     "RankLayer",
     {"MainUI/RankLayer/Panel/Panel_menu/Button[1]", "MainUI/Panel_hub/ScrollView_pve/Button_fight"}},
    {GameCommand::player_detail, "RankLayer", {"MainUI/RankLayer/Panel"}},
    {GameCommand::rank_pvp,
     "OthersTacticsLayer",
     {"MainUI/RankLayer/OthersTacticsLayer/Panel/frame/Button_fight"}},
    {GameCommand::rank_pvp_replay,
     "MailLayer",
     {"MainUI/MailLayer/Panel/Panel_menu/Button_arena",
      "MainUI/RankPvpRecordLayer/Panel/ListView_arena/Image/Button_review"}},
    {GameCommand::rank_pve,
     "ActivityEmpowerLayer",
     {"@760,188", "MainUI/ActivityLayer/EmpowermentLayer/Panel/Button_third"}},
    {GameCommand::pve,
     "DetailSmallStageLayer",
     {"MainUI/PveLayer/DetailSmallStageLayer/Panel/frame/Button_fight"}},
    {GameCommand::pve_rapid_pass, "SweepFightLayer", {"MainUI/SweepFightLayer/Panel/frame/Button_sweep"}},
    {GameCommand::chess_to_hire,
     "LootActivityLayer",
     {"MainUI/PveLayer/LootActivityLayer/Panel/frame/Button_continue", "@480,80"}},
    {GameCommand::set_tactics,
     "MainUI",
     {"MainUI/Panel_hub/layer_menu/layer_menu_top/button_tactics", "MainUI/TacticsArrange/Panel/Button_ok"}},
    {GameCommand::upgrade_tactics, "FairyUp", {"@795,54"}},
    {GameCommand::get_quest_reward,
     "AchieveLayer",
     {"MainUI/AchieveLayer/Panel/Panel_menu/Button_achievement",
      "MainUI/AchieveLayer/Panel/ListView_achievement/TableCell/Image/Button_get"}},
    {GameCommand::apply_friend,
     "AddFriend",
     {"MainUI/FriendLayer/AddFriend/Panel/ScrollView/row/Button_invite"}},
    {GameCommand::agree_apply,
     "FriendApplyToMe",
     {"MainUI/FriendLayer/FriendApplyToMe/Panel/ScrollView/row/Button_agree"}},
    {GameCommand::deny_apply,
     "FriendApplyToMe",
     {"MainUI/FriendLayer/FriendApplyToMe/Panel/ScrollView/row/Button_deny"}},
    {GameCommand::recommend_friends,
     "AddFriend",
     {"MainUI/FriendLayer/AddFriend/Panel/Button_pre",
      "MainUI/FriendLayer/Panel/Panel_menu/Button_add_freinds"}},
    {GameCommand::find_player, "AddFriend", {"MainUI/FriendLayer/AddFriend/Panel/Button_serch"}},
    {GameCommand::del_friend,
     "AddFriend",
     {"MainUI/FriendLayer/AddFriend/Panel/Button_pre", "MainUI/FriendLayer/Panel/ScrollView"}},
    {GameCommand::get_friend_applies,
     "AddFriend",
     {"MainUI/FriendLayer/AddFriend/Panel/Button_pre", "MainUI/FriendLayer/Panel/Panel_menu/Button_apply"}},
    {GameCommand::sales,
     "BatchBuyUI",
     {"MainUI/ShopUI/BatchBuyUI/Panel/frame/Button_quite", "MainUI/ShopUI/Panel/Panel_menu/Button_gift"}},
    {GameCommand::buy, "BatchBuyUI", {"MainUI/ShopUI/BatchBuyUI/Panel/frame/Button_buy"}},
    {GameCommand::query_price,
     "MainUI",
     {"MainUI/Panel_hub/layer_menu/layer_menu_top/Button_team_info",
      "MainUI/TeamLayer/Panel/frame/Panel_menu/Button_buy_jingli"}},
    {GameCommand::market_sales,
     "ActivityEmpowerLayer",
     {"MainUI/ActivityLayer/Panel/ListView_active", "@760,188"}},
    {GameCommand::market_buy,
     "ShopXianLingUI",
     {"MainUI/ActivityLayer/ShopXianLingUI/Panel/ListView_commodity/TableCell/Image/Button_buy"}},
    {GameCommand::refresh_market,
     "ShopXianLingUI",
     {"MainUI/ActivityLayer/ShopXianLingUI/Panel/Panel_menu/Button_free_gold"}},
    {GameCommand::query_train,
     "ChessInfo",
     {"MainUI/ChessList/ChessInfo/Panel/Panel_menu/Button_pre",
      "MainUI/ChessList/Panel/Panel_menu/button_xiulian"}},
    {GameCommand::world_boss_dps_rank,
     "ActivityEmpowerLayer",
     {"MainUI/ActivityLayer/Panel/ListView_active", "@614,57"}},
    {GameCommand::list_guilds, "GuildCreateLayer", {"MainUI/GuildCreateLayer/Panel/Panel_menu/Button_join"}},
    {GameCommand::join_guild,
     "GuildJoinLayer",
     {"MainUI/GuildJoinLayer/Panel/ListView_guild/TableCell/Image/Button_join"}},
    {GameCommand::create_guild, "GuildCreateLayer", {"MainUI/GuildCreateLayer/Panel/Button_create"}},
    {GameCommand::search_guild_name,
     "GuildJoinLayer",
     {"MainUI/GuildJoinLayer/Panel/img_serch/Button_serch"}},
    {GameCommand::join_activity,
     "ActivityEmpowerLayer",
     {"MainUI/ActivityLayer/Panel/ListView_active/Panel/activity_401", "@760,246"}},
    {GameCommand::get_gift, "GiftActiveCodeLayer", {"@335,149"}},
    // By hand.
    {GameCommand::chat, "ChatLayer", {"TextField_word", "=Fair winds", "Button_say"}},
    {GameCommand::get_vip_gift,
     "VIPInfoLayer",
     {"VIPInfoLayer/Button_next", "VIPInfoLayer/Button_next", "PageView_des/Button_get_gift[2]"}},
    {GameCommand::sell_all, "RongLianLayer", {"RongLianLayer/CheckBox_all", "RongLianLayer/Button_ronglian"}},
    {GameCommand::outlay,
     "EquipOpLayer",
     {"EquipOpLayer/Panel_menu/Button_insert", "EquipOpLayer/Button_insert01",
      "ChooseInsertGemLayer/Button_insert[1]", "EquipOpLayer/Button_isassemble01"}},
    {GameCommand::enhance_equip, "EquipOpLayer", {"EquipOpLayer/Panel_Operation/Button_enhance"}},
    {GameCommand::recast_equip,
     "EquipOpLayer",
     {"EquipOpLayer/Button_recasting", "EquipOpLayer/Button_reset"}},
    {GameCommand::pve_rank, "EmpowermentLayer", {"Button_ranking"}},
    {GameCommand::pve_hire_chess,
     "DetailSmallStageLayer",
     {"Button_freind1", "DetailSmallStageLayer/Button_fight"}},
    {GameCommand::buy_vigor,
     "TeamLayer",
     {"Button_buy_tili", "Button_buy_use"},
     [](sandbox::Role& role) { without(role, item_id::vigor_potion); }},
    {GameCommand::buy_energy,
     "TeamLayer",
     {"Button_buy_jingli", "Button_buy_use"},
     [](sandbox::Role& role) { without(role, item_id::energy_potion); }},
    {GameCommand::chess_train,
     "ChessTrainLayer",
     {"img_atr3/Button_chess_chose", "Button_use", "img_atr3/Button_xiulian"}},
    {GameCommand::complete_train, "ChessTrainLayer", {"img_atr2/Button_out"}},
    {GameCommand::shop_modify_flag,
     "MainUI",
     {"layer_menu_right/button_shop", "ShopUI/button_close", "layer_menu_right/button_shop"}},
    {GameCommand::soul_to_chess,
     "ChessList",
     {"MainUI/ChessList/Panel/Panel_menu/button_sprite", "@700,300>200,300", "Button_recuit"}},
    {GameCommand::trans_xp,
     "ChessList",
     {"Button_scale[1]", "Button_xihun", "button_get_chess_exp", "Button_use", "Button_get_exp"}},
    {GameCommand::active_tactics, "FairyUp", {"@220,275>700,275", "Button_46207"}},
    {GameCommand::reset_pve_times, "DetailSmallStageLayer", {"Button_reset"}, used_up, true},
    {GameCommand::arm_chess, "ChangeEquipLayer", {"ChangeEquipLayer/Button_on"}, only_a_spare_armour, true},
    {GameCommand::get_sign_in_reward, "GiftSignInLayer", {"@480,200>480,450", "Button_gift[3]"}},
    {GameCommand::choose_buff,
     "EmpowermentLayer",
     {"Button_first", "Button_speed", "Button_continue", "Panel_offers/Label_price"},
     before_a_floor_of_buffs,
     true},
    {GameCommand::guild_message, "ChatGuildLayer", {"TextField_word", "=Fair winds", "Button_say"}},
    {GameCommand::search_guild_label, "GuildJoinLayer", {"TextField_name", "=000042", "Button_serch"}},
};

// Turns a node into a route that tap_route can find again later, when the screen has been opened
// anew and the node itself no longer exists. It tries the plain path, then the path with an index,
// then a point on the screen, in that order, because a path survives a change of layout and a
// point does not.
std::string route_to(const Node& node) {
    std::string path = driver::path_of(node);
    const auto matches = driver::nodes_at(path);
    // Other nodes may share the path, and the plain form stands for the first of them. It is
    // therefore good enough only if that first one is this node.
    if (!matches.empty() && matches.front() == &node) return path;
    const auto at = std::ranges::find(matches, &node);
    if (at != matches.end()) {
        // The index counts from 0, so the second node at a path gets "[1]".
        std::string indexed = concat(path, "[", at - matches.begin(), "]");
        // The indexed path is looked up again before it is used, as it has to lead back to this
        // very node. If it does not, the point below is used.
        if (const auto again = driver::nodes_at(indexed); !again.empty() && again.front() == &node)
            return indexed;
    }
    // A center at 480.4 and 231.6 becomes "@480,232", the form that tap_route reads.
    const Vec2 center = node.world_box().center();
    return concat("@", std::lround(center.x), ",", std::lround(center.y));
}

// Gives the number as text, which serves in test names and messages as well as in the lines that
// Explore prints.
std::string command_name(GameCommand command) {
    return concat(CommandNumber(command).value());
}

bool contains(const std::vector<GameCommand>& commands, GameCommand command) {
    return std::ranges::find(commands, command) != commands.end();
}

// The two differ in what the client can know. After a refusal it must agree with the server at
// once. After a cut the server has moved on, and the client catches up when it logs on again.
enum class Fault { refusal, cut };

class Faults : public HubTest {
protected:
    // While Explore taps at random targets, waits that run out and widgets that are missing are
    // expected, so they are not reported. In the other tests exploring stays false and failures go
    // the usual way.
    void onFailure(const std::string& message, Place place) override {
        if (!exploring) HubTest::onFailure(message, place);
    }
    bool exploring = false;

    // Plays one step of a journey, told apart by its first character. Typing goes to the field
    // with the focus, so a step such as "=Fair winds" has to follow the one that taps the field.
    void tap_route(const std::string& route) {
        if (route.starts_with("=")) {
            type(route.substr(1));
        } else if (route.starts_with("@")) {
            // Reads "480,232" as x 480 and y 232. std::stof takes a std::string, hence the copies
            // from the view.
            const auto point = [](std::string_view text) {
                const auto comma = text.find(',');
                return Vec2{std::stof(std::string(text.substr(0, comma))),
                            std::stof(std::string(text.substr(comma + 1)))};
            };
            // The view points into route, which outlives it. With "@700,300>200,300" the part
            // before the arrow is where the drag starts and the part after it is where it ends.
            const std::string_view points = std::string_view(route).substr(1);
            if (const auto arrow = points.find('>'); arrow != std::string_view::npos)
                drag(point(points.substr(0, arrow)), point(points.substr(arrow + 1)));
            else
                tap_at(point(points));
        } else {
            // The widget may belong to a screen that the step before has only just opened, so it
            // is awaited before the touch.
            until(route);
            tap(route);
        }
        // A tap at a point has no widget to wait for. This pause is what gives the screen time to
        // open before the next step.
        wait(0.5f);
    }

    // Brings the game to where only the last touch is missing. A failed assertion here leaves just
    // this function, so the caller has to check for it, as run does with ASSERT_NO_FATAL_FAILURE.
    void go_through(const Journey& journey) {
        // The role is changed before the screen opens, and the log-on comes in between, so that
        // the client knows of the change when the screen is built from its data.
        if (journey.prepare) edit_role(journey.prepare);
        if (journey.needs_log_on) log_on_again();
        driver::open_sample(*this, journey.screen);
        // Opening the sample may send requests of its own. They are taken out here, so that the
        // check below sees just those of the journey.
        take_requests();
        // Written as i + 1 < size() because size() - 1 would wrap around for an empty list. A
        // journey with a single touch plays nothing here.
        for (std::size_t i = 0; i + 1 < journey.taps.size(); ++i) tap_route(journey.taps[i]);
        std::vector<GameCommand> sent = take_requests();
        // A request that has already gone out would have been answered normally, and the fault set
        // afterwards would miss it.
        ASSERT_FALSE(contains(sent, journey.command)) << "sent before its last tap";
    }

    // Plays one journey with one fault. After it come three proofs that the game is still usable:
    // the way back to the hub, a screen opened from there, and a lost link that is restored. The
    // state is compared with the server's at the end in both cases.
    void run(const Journey& journey, Fault fault) {
        SCOPED_TRACE(concat(journey.screen, " sends ", command_name(journey.command),
                            fault == Fault::refusal ? ", refused" : ", cut off"));
        ASSERT_NO_FATAL_FAILURE(go_through(journey));
        // The fault is set after all touches but the last, so whatever the journey sends on its
        // way is answered as usual.
        if (fault == Fault::refusal)
            refuse_next(journey.command);
        else
            cut_before_answer(journey.command);
        tap_route(journey.taps.back());
        // Leaves time for the request to go out and for the fault to take effect before the
        // requests are read.
        wait(1);
        // The last touch may send other requests too, so this looks for the command among them and
        // does not ask for it alone.
        ASSERT_TRUE(contains(take_requests(), journey.command)) << "not sent";
        // A refusal leaves the link up, so the dialog is awaited only after a cut.
        if (fault == Fault::cut) until("ReconnectLayer");

        leave_to_hub();
        // The link has not been lost after a refusal, so nothing would bring a wrong guess of the
        // client back in line. A difference has to be caught here, before the reconnect below
        // hides it.
        if (fault == Fault::refusal) expect_state_equals_server();
        // Opening the bag shows that the hub takes touches again and that nothing left over from
        // the fault covers it.
        tap("MainUI/button_bag");
        until("BagLayer");
        leave_to_hub();
        // The link is dropped in both cases, after a cut for the second time. The log-on that
        // follows must leave the client with the server's state.
        drop_link();
        reconnect();
        leave_to_hub();
        expect_state_equals_server();
    }
};

// The way in, where there is no hub to go back to: refused or cut off, the player signs in again from the
// log-in scene and enters. A reconnect from the hub sends the role's log-on too.
struct Entry {
    GameCommand command;
    std::string account;  // one without a role creates it
};

// The first two requests belong to an account that has a role. The other two accounts have none
// yet, so signing in with them leads to the creation of one.
const Entry entries[] = {
    {GameCommand::log_on, sandbox::veteran_account},
    {GameCommand::role_log_on, sandbox::veteran_account},
    {GameCommand::create_role, "pilgrim"},
    {GameCommand::guide_step, "newcomer"},
};

// Holds the tables together: a request that the client can send must be driven by a journey or an
// entry, or be listed with a reason for leaving it out. A new command in client_requests fails
// here until one of these is done.
TEST_F(Faults, EveryRequestIsDrivenOrExplained) {
    if (std::getenv("NINEFOLD_FAULT_JOURNEYS")) GTEST_SKIP();
    std::set<GameCommand> reached;
    for (const Journey& journey : journeys) {
        EXPECT_TRUE(client_requests.contains(journey.command)) << command_name(journey.command);
        // insert reports false in second if the command is already there, so two journeys for one
        // command are caught.
        EXPECT_TRUE(reached.insert(journey.command).second) << "twice: " << command_name(journey.command);
    }
    for (const Entry& entry : entries)
        EXPECT_TRUE(reached.insert(entry.command).second) << "twice: " << command_name(entry.command);
    // Comparing the two with "not equal" asks for exactly one of them. A command found in neither
    // place fails, and so does one that is both driven and left out. For get_friends they are
    // false and true, which passes.
    for (const GameCommand command : client_requests)
        EXPECT_NE(reached.contains(command), left_out.contains(command)) << command_name(command);
}

// The pointer leads into journeys, which is constant and lives as long as the program, so a case
// stays valid while the tests run.
struct Case {
    const Journey* journey;
    Fault fault;
};

// Gives two cases for each journey, the refusal first. It reads journeys, which stands above it in
// the same file and is therefore built before it.
std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (const Journey& journey : journeys)
        for (const Fault fault : {Fault::refusal, Fault::cut}) cases.push_back({&journey, fault});
    return cases;
}

// Joins the fixture with its parameter, so that googletest makes a new fixture, and with it a new
// game, for each case.
class FaultOf : public Faults, public testing::WithParamInterface<Case> {};

TEST_P(FaultOf, LetsThePlayerGoOn) {
    run(*GetParam().journey, GetParam().fault);
}

// Test names must be unique. Many journeys start from the same screen, as several do from
// ChessList, so the command's number and the fault are added to the screen's name.
INSTANTIATE_TEST_SUITE_P(, FaultOf, testing::ValuesIn(all_cases()), [](const auto& each) {
    const Case& c = each.param;
    return concat(c.journey->screen, "_", command_name(c.journey->command),
                  c.fault == Fault::refusal ? "_refused" : "_cut");
});

// Rests on SandboxTest and not on HubTest, because these tests sign in by themselves and the fault
// strikes before or just as the hub opens.
class FaultOfEntry : public SandboxTest, public testing::WithParamInterface<std::tuple<Entry, Fault>> {
protected:
    // Has to be called before the touch that sends the command, as the fault applies to the next
    // one.
    void fault_next(GameCommand command, Fault fault) {
        if (fault == Fault::refusal)
            refuse_next(command);
        else
            cut_before_answer(command);
    }

    // Reads the requests gathered since they were last taken. The caller empties them before its
    // touch, or an earlier request of the same kind would pass for this one.
    void expect_sent(GameCommand command) {
        wait(1);
        EXPECT_TRUE(contains(take_requests(), command)) << "not sent";
    }

    // From the log-in scene, through the channel's dialog if it is back.
    void enter_again(const std::string& account) {
        // After a fault the game may be back at either of two places, so both are awaited, and the
        // account is given again only if the dialog asks for it.
        until("the log-in scene", [this] { return shows("sdk_account") || shows("LoginUI/Button_login"); });
        if (shows("sdk_account")) driver::sign_in(*this, account);
        tap("LoginUI/Button_login");
        until("MainUI");
    }

    // The daily box that the first entry of a day offers.
    void pick_loot_box() {
        // The box appears shortly after the hub, if at all. An entry without one is no failure, so
        // the function just returns.
        wait(0.5f);
        if (!shows("SignInLayer")) return;
        // The picture is on show while the shuffle still runs but does not take touches yet, so
        // being visible is not enough to wait for. The same goes for the button below.
        until("the shuffle's end", [this] { return node("SignInLayer/img1").is_touchable(); });
        tap("SignInLayer/img1");
        until("the prize", [this] { return node("SignInLayer/Button_ok").is_touchable(); });
        tap("SignInLayer/Button_ok");
        // Until the layer has gone it could take the touches meant for the hub.
        until_gone("SignInLayer");
    }

    // Through the story's fight, as a new role does.
    void create_role() {
        // Starts from CreateRoleUI, which must already be open. The fight has to appear before its
        // skip button can be tapped.
        tap("button_create_role_ok");
        until("FightUI");
        tap("Button_skip");
        until("MainUI");
    }
};

// Puts a fault on one request of the way in, and lets the player in all the same. There are three
// courses: a faulty log-on sends the player back to sign in, a refused creation is tried again on
// the spot, and a fault in the tutorial's report finds the hub already open. They meet again at
// the hub, where the state is compared before and after a reconnect.
TEST_P(FaultOfEntry, LetsThePlayerIn) {
    const auto& [entry, fault] = GetParam();
    const bool creates = entry.command == GameCommand::create_role;
    // The tutorial's first step is reported as the new role's hub opens.
    const bool guided = entry.command == GameCommand::guide_step;
    driver::sign_in(*this, entry.account);
    // Both accounts without a role pass through the creation screen, but only create_role has its
    // fault there.
    if (creates || guided) {
        tap("LoginUI/Button_login");
        until("CreateRoleUI");
    }
    // For the tutorial the role is created without a fault, and the game is taken on to the
    // story's fight. Skipping that fight is what opens the hub.
    if (guided) {
        tap("button_create_role_ok");
        until("FightUI");
    }
    // The requests of the way so far are dropped and the fault is set last, so that it cannot
    // strike during the preparation.
    take_requests();
    fault_next(entry.command, fault);
    // One touch on the log-in button leads to both log_on and role_log_on, so those two entries
    // differ only in the command that gets the fault.
    tap(creates ? "button_create_role_ok" : guided ? "Button_skip" : "LoginUI/Button_login");
    // The report goes out as the hub opens, so the hub has to be there before the request is
    // looked for.
    if (guided) until("MainUI");
    expect_sent(entry.command);

    if (guided) {
        if (fault == Fault::cut) until("ReconnectLayer");
    } else if (creates && fault == Fault::refusal) {
        // A refusal made no role, so the player must still be on the creation screen, where the
        // same button now works.
        ASSERT_FALSE(shows("MainUI"));
        ASSERT_TRUE(shows("CreateRoleUI"));
        create_role();
    } else {
        // If the cut creation had left no role on the server, signing in would lead to the
        // creation screen and enter_again would wait for the hub in vain.
        ASSERT_FALSE(shows("MainUI"));
        // A role made before the link failed is the one that the account enters.
        enter_again(entry.account);
    }
    pick_loot_box();
    // Back at the hub, the tutorial is followed to its end: after a refused first step, the next guide's
    // report must bring the server's step level with the client's.
    leave_to_hub();
    expect_state_equals_server();

    // An entry that went wrong must not spoil a later reconnect, so the link is lost once more,
    // now from the hub.
    drop_link();
    reconnect();
    leave_to_hub();
    expect_state_equals_server();
}

// Combines the four entries with the two faults into eight cases. The screen is not needed in the
// name, as each command has one entry.
INSTANTIATE_TEST_SUITE_P(
    , FaultOfEntry, testing::Combine(testing::ValuesIn(entries), testing::Values(Fault::refusal, Fault::cut)),
    [](const auto& each) {
        return concat(command_name(std::get<Entry>(each.param).command),
                      std::get<Fault>(each.param) == Fault::refusal ? "_refused" : "_cut");
    });

TEST_F(Faults, AReconnectThatFailsCanBeTriedAgain) {
    // Both faults run in the same game, so the second round also shows that the first left the
    // client able to lose and restore its link.
    for (const Fault fault : {Fault::refusal, Fault::cut}) {
        SCOPED_TRACE(fault == Fault::refusal ? "refused" : "cut off");
        // The link is dropped before the fault is set, so the role's log-on that gets the fault is
        // the one sent by the dialog's button.
        drop_link();
        if (fault == Fault::refusal)
            refuse_next(GameCommand::role_log_on);
        else
            cut_before_answer(GameCommand::role_log_on);
        // The button is tapped directly, since this attempt is meant to fail and the dialog has to
        // return, while reconnect is used below for the one that succeeds.
        tap("ReconnectLayer/Button_reconnect");
        wait(1);
        EXPECT_TRUE(contains(take_requests(), GameCommand::role_log_on)) << "not sent";
        until("ReconnectLayer");
        // The fault was spent on the first attempt, so this one goes through.
        reconnect();
        leave_to_hub();
        expect_state_equals_server();
    }
}

// Found by random play: the quit dialog, which came first, took the touches meant for the reconnect dialog
// above it.
TEST_F(Faults, TheDialogOnTopHearsTheTouch) {
    // The quit dialog is opened before the link drops, which puts the reconnect dialog above it.
    driver::open_sample(*this, "TipsQuit");
    drop_link();
    reconnect();
    // Being still open shows that the quit dialog did not take the touch.
    EXPECT_TRUE(shows("TipsQuit"));
    leave_to_hub();
}

// Taps each target of each sample, and one more step where a tap only opened something.
TEST_F(Faults, Explore) {
    // Runs only on request, as it prints a table to read and has nothing of its own to check.
    if (!std::getenv("NINEFOLD_FAULT_JOURNEYS")) GTEST_SKIP();
    exploring = true;
    // With a screen named, a single list of touches is played instead of the whole search, and the
    // widgets on show and the requests sent are printed. This helps to work out a journey by hand.
    if (const char* const screen = std::getenv("NINEFOLD_FAULT_SCREEN")) {
        driver::open_sample(*this, screen);
        std::string taps = std::getenv("NINEFOLD_FAULT_TAPS") ? std::getenv("NINEFOLD_FAULT_TAPS") : "";
        // Splits at semicolons. For "a;b" the first end is 1 and the next start 2. The last part
        // has no semicolon, so find gives npos, which min brings down to the length.
        for (std::size_t at = 0; at < taps.size();) {
            const std::size_t end = std::min(taps.find(';', at), taps.size());
            tap_route(taps.substr(at, end - at));
            at = end + 1;
        }
        std::cout << driver::stage_outline();
        for (const GameCommand command : take_requests())
            std::cout << "sent " << command_name(command) << "\n";
        log.take("");
        return;
    }
    // Keeps one journey per command, the first one found, and prints them in the order of the
    // commands.
    std::map<GameCommand, Journey> found;
    // Gives routes and not nodes, since the sample is opened again for every try and the old nodes
    // go with it. Targets whose names end in "close" are left out, because they lead away from the
    // screen.
    const auto targets_now = [] {
        std::vector<std::string> routes;
        for (Node* node : touch_targets())
            if (!node->name().ends_with("close")) routes.push_back(route_to(*node));
        return routes;
    };
    // Plays the touches on a newly opened sample and notes what the last one sends. The result is
    // true if it sent nothing, which tells the caller that a further touch is worth trying.
    const auto try_taps = [&](const std::string& screen, const std::vector<std::string>& taps) {
        try {
            driver::open_sample(*this, screen);
            take_requests();
            for (std::size_t i = 0; i + 1 < taps.size(); ++i) tap_route(taps[i]);
            // If something went out before the last touch, nothing is noted. This is stricter than
            // go_through, which objects only to the journey's own command.
            const bool before = !take_requests().empty();
            tap_route(taps.back());
            wait(1);
            const std::vector<GameCommand> sent = take_requests();
            for (const GameCommand command : sent)
                if (!before && !found.contains(command)) found[command] = {command, screen, taps};
            return sent.empty();
        } catch (const std::exception&) {
            // A route that cannot be followed ends this try and not the search, and no further
            // touch is tried after it.
            return false;
        }
    };
    for (const std::string& screen : driver::screen_names()) {
        try {
            driver::open_sample(*this, screen);
        } catch (const std::exception&) {
            continue;
        }
        // These routes are also the measure for the comparison below, so they are read while the
        // sample is untouched.
        const std::vector<std::string> first = targets_now();
        for (const std::string& tap : first) {
            // A touch that already sent a request has its journey, so the search goes deeper only
            // after one that sent none.
            if (!try_taps(screen, {tap})) continue;
            std::vector<std::string> second;
            try {
                // Reads the screen as try_taps has just left it, so nothing may open a sample in
                // between. If this throws, second stays empty and no further touch is tried.
                second = targets_now();
            } catch (const std::exception&) {
            }
            // The same routes as before mean that the touch opened nothing new, and a second touch
            // would repeat what the loop over first does anyway.
            if (second == first) continue;
            // Each pair is played from a fresh sample. The result is not used, so the search ends
            // at two touches, and longer journeys have to be written by hand.
            for (const std::string& next : second) try_taps(screen, {tap, next});
        }
        log.take("");
    }
    // Prints a line in the form of the table above, with the command as a number in a cast, so
    // that it can be pasted there.
    for (const auto& [command, journey] : found) {
        std::string taps;
        // The separator is left out before the first touch, when taps is still empty.
        for (const std::string& tap : journey.taps) taps += concat(taps.empty() ? "" : ", ", "\"", tap, "\"");
        std::cout << "    {GameCommand(" << command_name(command) << "), \"" << journey.screen << "\", {"
                  << taps << "}},\n";
    }
    log.take("");
}

}  // namespace
