// A new role plays from the story to the last gate by touches alone, on a server without the developers'
// commands, and meets each gate where it acts, shut and then open. Whenever it is out of energy or of tries,
// it sleeps until they are back. It takes under a minute in the default build and four or five under the
// sanitizers.
#include "Classes/data/GuideData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/ChessTactics.h"
#include "Classes/model/FormationPlaces.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hub/GuideLayer.h"
#include "Engine/io/Clock.h"
#include "Shared/GameIds.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Stage.h"

namespace {

using namespace std::chrono_literals;

constexpr int last_stage = gate::casting;

class Playthrough : public SandboxTest {
protected:
    Playthrough() : SandboxTest(false) { seed_randomness(11); }

    // ---- The opening

    void create_role() {
        driver::sign_in(*this, "wanderer");
        tap("LoginUI/Button_login");
        until("CreateRoleUI");
        tap("button_create_role_ok");
        // The story, the opening battle and the story again, each line read to its end.
        bool story = false, battle = false;
        until("the hub", [&] {
            if (shows("MainUI")) return true;
            story = story || shows("StoryLayer");
            battle = battle || shows("FightUI");
            tap_at(screen_center);
            wait(0.5f);
            return false;
        });
        EXPECT_TRUE(story && battle) << "the opening was skipped";
    }

    // Touches the middle of each hole that the guides open, and anywhere to go on from their words.
    void play_the_tutorial() {
        until("the end of the tutorial", [this] {
            if (is_guided()) {
                wait(0.35f);
                tap_at(guide_target());
            } else if (shows("FightUI")) {
                play_out_battle();
            } else if (!dismiss_popups() && shows("MainUI") &&
                       !GuideData::instance()->find(player.guide_step)) {
                return true;
            } else {
                wait(0.5f);
            }
            return false;
        });
    }

    // ---- Battles

    static constexpr int glance_frames = 6;

    // From the fight button to the screen that follows the result. Returns whether it was won.
    bool play_out_battle() {
        until("FightUI");
        bool won = false;
        bool hurried = false;
        // A player glances at the battle now and then: searching its crowded screen every frame would cost
        // more than the battle itself under the sanitizers.
        int frames = 0;
        until("the result", [&] {
            if (++frames % glance_frames != 0) return false;
            if (shows("Dialog")) {
                tap_at(screen_center);
            } else if (!hurried && shows("FightUI/Button_speed")) {
                tap("FightUI/Button_speed");
                hurried = true;
            }
            won = shows("WinInfo");
            return shows("FightUI/Button_continue");
        });
        ++battles;
        losses_in_a_row = won ? 0 : losses_in_a_row + 1;
        losses += won ? 0 : 1;
        most_losses_in_a_row = std::max(most_losses_in_a_row, losses_in_a_row);
        wait(3);
        tap("FightUI/Button_continue");
        until_gone("FightUI");
        return won;
    }

    // The loot and notices that follow a battle or a claim.
    bool dismiss_popups() {
        if (shows("LootEquipmentLayer/Button_wear")) {
            tap("LootEquipmentLayer/Button_wear");
            until("ChessInfo");
            wait(0.6f);
            dress_the_hero();
            return true;
        }
        for (const char* const layer :
             {"LootGoodLayer", "LootGemLayer", "LootFormulaLayer", "LootPassiveBookLayer",
              "LootActivityLayer", "LootEquipmentLayer", "LootSoulLayer", "LootMoneyLayer",
              "LootItemIntroLayer", "RecruitChessInfoUI", "RecruitSoulInfoUI", "RecruitrTenGetInfoUI"}) {
            if (!shows(layer)) continue;
            for (const char* const button : {"Button_continue", "button_ok", "Button_close"}) {
                const std::string path = concat(layer, "/", button);
                if (!shows(path)) continue;
                tap(path);
                return true;
            }
        }
        if (!shows("LootBoxLayer")) return false;
        tap_at(screen_center);
        return true;
    }

    // From a worn piece's card, as far as the hero's level allows.
    void enhance_the_piece() {
        tap("ChessEquipLayer/Button_enhance");
        until("EquipOpLayer");
        wait(0.6f);
        if (node("EquipOpLayer/Button_enhance_max").is_touchable()) {
            tap("EquipOpLayer/Button_enhance_max");
            wait(1);
            ++enhancements;
        }
        tap("EquipOpLayer/Button_close");
        until_gone("EquipOpLayer");
    }

    // On the hero's page: an empty slot takes the first piece offered, and a worn one is enhanced.
    void dress_the_hero() {
        for (int slot = 0; slot < 4; ++slot) {
            tap(concat("ChessInfo/equip_img", slot));
            wait(0.6f);
            if (shows("ChangeEquipLayer")) {
                if (const auto piece = first_in_view("ChangeEquipLayer/Button_on"))
                    tap(*piece);
                else
                    tap("ChangeEquipLayer/Button_close");
            } else if (shows("ChessEquipLayer")) {
                enhance_the_piece();
            }
            wait(0.6f);
        }
        tap("ChessInfo/Button_close");
    }

    void settle_popups() {
        while (dismiss_popups()) wait(0.5f);
    }

    // A stage of the newest chapter on the map, counted back from the newest, fought once.
    bool fight_stage(int back = 0) {
        close_all();
        bring_into_view("MainUI/Button_pve");
        tap("MainUI/Button_pve");
        until("PveLayer");
        const int open = static_cast<int>(count("PveLayer/Button_stage"));
        const std::string newest = concat("PveLayer/Button_stage[", std::max(open - 1 - back, 0), "]");
        const int stage = node(newest).tag();
        tap(newest);
        until("DetailSmallStageLayer/Button_fight");
        tap("DetailSmallStageLayer/Button_fight");
        if (!shows("FightUI") && !wait_for_battle()) {
            // Out of energy or of tries: put the map away and sleep.
            close_all();
            return false;
        }
        const bool won = play_out_battle();
        until("PveLayer");
        settle_popups();
        close_all();
        last_fought = stage;
        return won;
    }

    bool wait_for_battle() {
        for (int frames = 0; frames < 120; ++frames) {
            if (shows("FightUI")) return true;
            frame();
        }
        return false;
    }

    void close_all() {
        for (int tries = 0; tries < 10 && !(shows("MainUI") && !shows("PveLayer")); ++tries) {
            settle_popups();
            for (const char* const button : {"ItemUsesLayer/Button_close",
                                             "DetailSmallStageLayer/Button_close", "PveLayer/Button_back"}) {
                if (shows(button)) {
                    tap(button);
                    break;
                }
            }
        }
    }

    // ---- Between battles, what the red dots and the purse point to

    void tend_the_role() {
        close_all();
        if (has_dot("Button_achievement")) claim_quests();
        if (has_dot("Panel_hub/Button_gift")) claim_gifts();
        if (has_dot("button_gift")) read_the_mail();
        recruit();
        fill_the_formation();
        read_the_books();
    }

    // The experience books go to the first heroes of the list, the best.
    void read_the_books() {
        if (player.bag->count(item_id::xp_book) == 0) return;
        open("MainUI/button_bag", "BagLayer");
        const std::string book = MetaData::instance()->item_name(item_id::xp_book);
        for (std::size_t i = 0, n = count("BagLayer/Button_use"); i < n; ++i) {
            const std::string use = concat("BagLayer/Button_use[", i, "]");
            if (!in_view(use) || std::ranges::count(driver::texts_below(*node(use).parent()), book) == 0)
                continue;
            tap(use);
            until("ChessList");
            wait(0.6f);
            for (int read = 0; read < 40 && player.bag->count(item_id::xp_book) > 0; ++read) {
                const auto hero = first_in_view("ChessList/Button_use");
                if (!hero) break;
                tap(*hero);
                wait(0.3f);
            }
            tap("ChessList/Button_close");
            break;
        }
        tap("BagLayer/Button_close");
        close_all();
    }

    // Until the screen has come in.
    void open(const std::string& button, const std::string& screen) {
        tap(button);
        until(screen);
        wait(0.6f);
    }

    // The tab on show takes no touch.
    void choose(const std::string& tab) {
        if (node(tab).is_touchable()) tap(tab);
    }

    // The first match that is on screen, as a path.
    std::optional<std::string> first_in_view(const std::string& path) {
        for (std::size_t i = 0, n = count(path); i < n; ++i) {
            std::string each = concat(path, "[", i, "]");
            if (in_view(each) && node(each).is_touchable()) return each;
        }
        return std::nullopt;
    }

    // Swipes through a list of cards until one of these buttons is on screen.
    std::optional<std::string> turn_pages_to(const std::string& path) {
        for (int pages = 0; pages < 6; ++pages) {
            if (auto found = first_in_view(path)) return found;
            if (count(path) == 0) return std::nullopt;
            drag(screen_center + Vec2{300, 0}, screen_center - Vec2{300, 0});
            wait(0.6f);
        }
        return std::nullopt;
    }

    bool in_view(const std::string& path) {
        return shows(path) && Rect{{}, design_size}.contains(center_of(path));
    }

    bool has_dot(const std::string& button) { return shows(concat("MainUI/", button, "/img_notice")); }

    // Takes the first button of its kind for as long as it can be touched.
    void take_all(const std::string& button) {
        for (int taken = 0; taken < 50; ++taken) {
            if (!shows(button) || !node(button).is_touchable()) return;
            tap(button);
            wait(1);
            settle_popups();
        }
    }

    void claim_quests() {
        open("MainUI/Button_achievement", "AchieveLayer");
        for (const char* const tab : {"AchieveLayer/Button_day", "AchieveLayer/Button_achievement"}) {
            choose(tab);
            take_all("AchieveLayer/Button_get");
        }
        tap("AchieveLayer/Button_close");
    }

    // Each letter's attachments, for as long as collecting one takes it away.
    void read_the_mail() {
        open("MainUI/button_gift", "RobRecordLayer");
        tap("RobRecordLayer/Button_system");
        until("MailLayer");
        wait(0.6f);
        for (int letters = 0; letters < 20; ++letters) {
            const auto collect = first_in_view("MailLayer/Button_get");
            if (!collect) break;
            const std::size_t before = player.mails.size();
            tap(*collect);
            wait(1);
            settle_popups();
            if (player.mails.size() >= before) break;
            ++letters_read;
        }
        tap("MailLayer/Button_close");
        close_all();
    }

    void claim_gifts() {
        open("MainUI/Panel_hub/Button_gift", "GiftSignInLayer");
        take_all("GiftSignInLayer/Button_gift");
        tap("GiftSignInLayer/Button_gift_level");
        until("GiftPlayerLevelLayer");
        take_all("GiftPlayerLevelLayer/Button_gift");
        tap("GiftPlayerLevelLayer/Button_close");
        close_all();
    }

    void recruit() {
        bring_into_view("MainUI/ScrollView_pve/button_shop");
        tap("MainUI/ScrollView_pve/button_shop");
        until("the single recruits", [this] { return shows("RecruitChessUI/Button_copper_recruit"); });
        for (const char* const kind :
             {"RecruitChessUI/Button_copper_recruit/free", "RecruitChessUI/Button_silver_recruit/free"}) {
            if (!shows(kind)) continue;
            tap(std::string(kind).substr(0, std::string(kind).rfind('/')));
            wait(2);
            settle_popups();
        }
        tap("RecruitChessUI/button_close");
        close_all();
    }

    // Each free place takes the best hero who is not yet in the formation.
    void fill_the_formation() {
        open("MainUI/button_tactics", "TacticsArrange");
        for (int cell = 0; cell < ChessTactics::cell_count; ++cell) {
            if (player.get_tactics()->grid[cell] > 0) continue;
            // The formation takes the touches of its cells itself.
            tap_at(center_of(concat("TacticsArrange/chess", cell + 1)));
            wait(0.3f);
            if (!shows("ChessList")) continue;
            // Those who are placed already come first, without a button.
            if (const auto pick = turn_pages_to("ChessList/Button_change"))
                tap(*pick);
            else
                tap("ChessList/Button_close");
            wait(0.3f);
        }
        tap("TacticsArrange/Button_ok");
        close_all();
    }

    // ---- The gates

    // Drags the town until the button is on screen.
    void bring_into_view(const std::string& path) {
        for (int drags = 0; drags < 6 && !in_view(path); ++drags) {
            const float shift = center_of(path).x > design_size.width / 2 ? -400.f : 400.f;
            drag(screen_center, screen_center + Vec2{shift, 0});
            wait(0.5f);
        }
    }

    bool says(int tip) {
        return std::ranges::count(texts("MainUI"), Localization::instance()->error_des(tip)) > 0;
    }

    // The hub's gate notices that can be seen: they stay on screen, and only fade.
    std::vector<std::string> notices() {
        std::vector<std::string> seen;
        if (node("MainUI/img_notice").opacity() == 0) return seen;
        for (const auto& text : node("MainUI/img_notice").children())
            if (text->opacity() > 0) seen.push_back(text->name());
        return seen;
    }

    // A gated button of the hub: shut, it shows its notice and opens nothing.
    void meet_hub_button(bool is_open, const std::string& button, const std::string& notice,
                         const std::string& screen, const std::string& way_out) {
        close_all();
        SCOPED_TRACE(button);
        bring_into_view(concat("MainUI/", button));
        tap(concat("MainUI/", button));
        shot(concat("road_", button, is_open ? "_open" : "_shut"));
        if (!is_open) {
            EXPECT_EQ(notices(), std::vector{notice});
            EXPECT_FALSE(shows(screen));
            wait(4.5f);
            return;
        }
        until(screen);
        wait(0.6f);
        tap(concat(screen, "/", way_out));
        until_gone(screen);
    }

    int placed_heroes() {
        return static_cast<int>(
            std::ranges::count_if(player.get_tactics()->grid, [](int hero) { return hero > 0; }));
    }

    // Takes a hero other than the leader out, unless the formation is short of heroes already.
    void thin_the_formation() {
        if (placed_heroes() < formation_places_at(player.level())) return;
        open("MainUI/button_tactics", "TacticsArrange");
        const auto& grid = player.get_tactics()->grid;
        const auto cell =
            std::ranges::find_if(grid, [this](int hero) { return hero > 0 && hero != player.main_chess_id; });
        ASSERT_NE(cell, grid.end()) << "a formation of the leader alone";
        tap_at(center_of(concat("TacticsArrange/chess", cell - grid.begin() + 1)));
        tap("TacticsArrange/Button_out");
        tap("TacticsArrange/Button_ok");
        close_all();
        ASSERT_LT(placed_heroes(), formation_places_at(player.level()));
    }

    // The map reminds of a formation with free places once the reminder's stage has fallen, and a full one
    // never.
    void meet_formation_reminder(bool is_open) {
        close_all();
        thin_the_formation();
        const auto opens_the_map = [this] {
            bring_into_view("MainUI/Button_pve");
            tap("MainUI/Button_pve");
            until("PveLayer");
            shot(concat("road_formation_", placed_heroes(), "_of_", formation_places_at(player.level()),
                        player.has_passed(gate::formation_reminder) ? "_after" : "_before"));
            const bool reminded = says(tip::formation_not_full);
            close_all();
            until("the reminder to go", [this] { return !says(tip::formation_not_full); });
            return reminded;
        };
        EXPECT_EQ(opens_the_map(), is_open) << "a thin formation";
        fill_the_formation();
        ASSERT_EQ(placed_heroes(), formation_places_at(player.level()));
        EXPECT_FALSE(opens_the_map()) << "a full formation";
    }

    // A tab of a piece's operations: shut, it shows its notice and stays on the tab before.
    void meet_equipment_tab(bool is_open, const std::string& tab, const std::string& notice) {
        close_all();
        SCOPED_TRACE(tab);
        open("MainUI/button_equip", "EquipmentUI");
        std::optional<std::string> piece;
        for (const char* const kind : {"Button_weapon", "Button_rmor", "Button_belt", "Button_shose"}) {
            choose(concat("EquipmentUI/", kind));
            wait(0.3f);
            if ((piece = first_in_view("EquipmentUI/Button_enhance"))) break;
        }
        ASSERT_TRUE(piece) << "no piece of equipment";
        tap(*piece);
        until("EquipOpLayer");
        wait(0.6f);
        tap(concat("EquipOpLayer/Panel_menu/", tab));
        shot(concat("road_", tab, is_open ? "_open" : "_shut"));
        EXPECT_EQ(shows(concat("EquipOpLayer/img_notice/", notice)), !is_open);
        // The enhancing tab's own buttons go with it.
        EXPECT_EQ(shows("EquipOpLayer/Button_enhance_max"), !is_open);
        EXPECT_EQ(node<Widget>(concat("EquipOpLayer/Panel_menu/", tab)).is_highlighted(), is_open);
        tap("EquipOpLayer/Button_close");
        until_gone("EquipOpLayer");
        tap("EquipmentUI/Button_close");
        until_gone("EquipmentUI");
    }

    // The trial's entry among the activities: shut, its button says so and opens nothing.
    void meet_trial(bool is_open) {
        close_all();
        open("MainUI/button_active", "ActivityLayer");
        const std::string entry = concat("ActivityLayer/activity_", activity_id::rank_pve);
        tap(entry);
        until("ActivityEmpowerLayer");
        tap("ActivityEmpowerLayer/Button_xianzhan");
        shot(concat("road_trial", is_open ? "_open" : "_shut"));
        EXPECT_EQ(says(tip::trial_locked), !is_open);
        EXPECT_EQ(shows("EmpowermentLayer"), is_open);
        if (is_open) {
            wait(0.6f);
            tap("EmpowermentLayer/Button_close");
            until_gone("EmpowermentLayer");
        }
        tap("ActivityLayer/Button_close");
        until_gone("ActivityLayer");
    }

    // Each gate, met where it acts: shut once the stage before its own has fallen, so that it opens neither
    // late nor early, and open once its own has.
    struct Gate {
        int stage;
        std::function<void(bool is_open)> meet;
        bool met_shut = false;
        bool opened = false;
    };

    std::vector<Gate> gates() {
        const auto hub_button = [this](std::string button, std::string notice, std::string screen,
                                       std::string way_out) {
            return [=, this](bool is_open) { meet_hub_button(is_open, button, notice, screen, way_out); };
        };
        return {
            {gate::tactics_upgrade, hub_button("Button_treasure", "LabelBMFont_open_xianling", "FairyUp",
                                               "Panel_menu/Button_close")},
            {gate::formation_reminder, [this](bool is_open) { meet_formation_reminder(is_open); }},
            {gate::arena,
             hub_button("Button_fight", "LabelBMFont_open_xianzhan", "RankLayer", "Panel_menu/Button[1]")},
            {gate::gems, [this](bool is_open) { meet_equipment_tab(is_open, "Button_insert", "Label1"); }},
            {gate::plunder,
             hub_button("button_plunder", "LabelBMFont_open_lveduo", "PlunderUI", "Button_close")},
            {gate::trial, [this](bool is_open) { meet_trial(is_open); }},
            {gate::recast,
             [this](bool is_open) { meet_equipment_tab(is_open, "Button_recasting", "Label2"); }},
            {gate::casting,
             hub_button("button_casting", "LabelBMFont_open_zhuzao", "MakeEquipLayer", "Button_close")},
        };
    }

    // ---- The guides

    static bool is_guided() { return GuideLayer::guide_layer() && GuideLayer::guide_layer()->is_showing(); }

    Vec2 guide_target() { return shows("YDSZ") ? node("YDSZ").position() : screen_center; }

    Player& player = *Player::instance();
    int battles = 0;
    int losses = 0;
    int losses_in_a_row = 0;
    int most_losses_in_a_row = 0;
    int enhancements = 0;
    int letters_read = 0;
    int last_fought = 0;
};

TEST_F(Playthrough, ANewRolePlaysPastTheLastGateByTouchesAlone) {
    const auto started = std::chrono::steady_clock::now();
    const auto game_started = engine::Clock::wall_now();
    create_role();
    play_the_tutorial();
    ASSERT_TRUE(player.has_passed(gate::tactics_upgrade));
    std::vector<Gate> all_gates = gates();
    for (const Gate& each : all_gates)
        ASSERT_EQ(player.has_passed(each.stage), each.stage == gate::tactics_upgrade) << each.stage;
    const auto meet_the_gates = [&] {
        for (Gate& each : all_gates) {
            SCOPED_TRACE(each.stage);
            if (!each.met_shut && player.has_passed(each.stage - 1) && !player.has_passed(each.stage)) {
                each.meet(false);
                each.met_shut = true;
            }
            if (!each.opened && player.has_passed(each.stage)) {
                each.meet(true);
                each.opened = true;
            }
        }
    };
    meet_the_gates();
    int nights = 0;
    // Half-days at one stage: a wall that holds a player for more than two game days is a grind.
    constexpr int patience = 5;
    int setbacks = 0;
    int most_setbacks = 0;
    while (!player.has_passed(last_stage)) {
        if (fight_stage()) {
            setbacks = 0;
            meet_the_gates();
            if (player.pve_stars[difficulty::easy].size() % 3 == 0) tend_the_role();
            continue;
        }
        most_setbacks = std::max(most_setbacks, ++setbacks);
        ASSERT_LT(setbacks, patience)
            << "stuck at stage " << last_fought << " with the leader at level " << player.level();
        // Fights won earlier, for experience, until the energy or the tries are spent.
        while (player.energy > 0 && fight_stage(1)) {
        }
        tend_the_role();
        skip(12h);
        ++nights;
    }
    // The tutorial opens the first gate itself.
    for (const Gate& gate : all_gates) {
        EXPECT_TRUE(gate.opened) << gate.stage;
        EXPECT_EQ(gate.met_shut, gate.stage != gate::tactics_upgrade) << gate.stage;
    }
    for (const GameCommand command : take_requests())
        EXPECT_LT(CommandNumber(command).value(), 20000) << "a developers' command";
    RecordProperty("half_days_slept", nights);
    RecordProperty("game_hours", static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(
                                                      engine::Clock::wall_now() - game_started)
                                                      .count()));
    RecordProperty("battles", battles);
    RecordProperty("losses", losses);
    RecordProperty("most_losses_in_a_row", most_losses_in_a_row);
    RecordProperty("most_half_days_at_one_stage", most_setbacks);
    RecordProperty("enhancements", enhancements);
    RecordProperty("letters_read", letters_read);
    RecordProperty("wall_seconds", static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(
                                                        std::chrono::steady_clock::now() - started)
                                                        .count()));
}

}  // namespace
