// The formation editor, the tactics upgrade and training.
#include "Classes/data/Localization.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Classes/ui/battle/Ground.h"
#include "Classes/ui/kit/Icons.h"
#include "Sandbox/rules/Heroes.h"
#include "tests/Classes/ui/hero/HeroScreenTest.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The leader's hero id, which is part of each formation that these tests open.
constexpr int leader = 1901;
// Marks an empty cell. It differs from 0, which open_with places on the grid like a hero's id.
constexpr int none = ChessTactics::none;

// ---- The formation

class FormationTest : public HeroScreenTest {
protected:
    using Grid = std::array<int, ChessTactics::cell_count>;

    // Replaces the saved formation, logs on again so that the client loads it, and opens the
    // editor. The cells are measured here, before a drag can move the pictures in them. Cell 5
    // lies in column 5 % 3 = 2 and row 5 / 3 = 1, and its node is "chess6", since the names count
    // from 1.
    void open_with(int level, const Grid& grid) {
        edit_role([&](sandbox::Role& role) {
            role.leader().set_level(level);
            // Without this the heroes of the former formation would stay beside those of the grid.
            role.info.mutable_tacinfo()->clear_info();
            for (int cell = 0; cell < std::ssize(grid); ++cell)
                if (grid[cell] != none) sandbox::place_hero(role.info, grid[cell], cell % 3, cell / 3);
        });
        log_on_again();
        tap("MainUI/button_tactics");
        for (int cell = 0; cell < std::ssize(cells); ++cell)
            cells[cell] = center_of(concat("chess", cell + 1));
    }

    // What the server keeps after saving.
    Grid save() {
        // The grid is read after a new log-on, so it comes from what the server stored and not
        // from the editor's own state. The editor has to be open at this point.
        tap("Button_ok");
        log_on_again();
        return player.tactics->grid;
    }

    // Screen centres by cell index. They stand for the places, whichever hero is dragged there
    // later.
    std::array<Vec2, ChessTactics::cell_count> cells;
};

// The levels come in pairs around a limit: 9 and 10, 24 and 25, 39 and 40. The number of heroes
// allowed is not the number of open cells: at level 9 six cells are open, but three heroes may
// stand in them.
TEST_F(FormationTest, TheLeadersLevelOpensTheCells) {
    struct Case {
        int level;
        std::string count, next;
        int locked;
    };
    for (const Case& c : {Case{9, "1/3", "10", 3}, Case{10, "1/4", "20", 3}, Case{24, "1/5", "25", 3},
                          Case{25, "1/6", "30", 2}, Case{39, "1/7", "40", 1}, Case{40, "1/8", "", 0}}) {
        SCOPED_TRACE(c.level);
        open_with(c.level, {leader, none, none, none, none, none, none, none, none});
        if (c.level == 9) shot("formation_alone");
        EXPECT_EQ(text("LabelBMFont_menber_now"), c.count);
        // At level 40 nothing is left to open and the label is hidden, which the table writes as
        // an empty text.
        EXPECT_EQ(shows("Label_opn_level") ? text("Label_opn_level") : "", c.next);
        // The locked cells are the last ones. With 3 locked, cells 8, 7 and 6 are tapped without
        // effect and cell 5 opens the list. With 0 locked the loop does not run, and cell 8 opens
        // it.
        for (int cell = 8; cell >= 9 - c.locked; --cell) tap_at(cells[cell]);
        EXPECT_FALSE(shows("ChessList"));
        tap_at(cells[8 - c.locked]);
        EXPECT_TRUE(shows("ChessList"));
    }
}

// The drags cover a swap of two heroes (0 and 4), moves into empty cells (6 to 5, 7 to 8) and a
// drop outside the grid. Cells 0 to 5 are the field and 6 to 8 the reserve.
TEST_F(FormationTest, ADraggedFormationFightsTheNextBattle) {
    open_with(48, {leader, 1001, 1002, 1003, 1004, none, 1006, 0, none});
    drag(cells[0], cells[4]);
    drag(cells[6], cells[5]);  // a sixth hero on the field
    drag(cells[7], cells[8]);
    drag(cells[1], {20, 20});
    // A hero dropped outside the cells returns to its own.
    EXPECT_EQ(center_of("chess2"), cells[1]);
    EXPECT_EQ(save(), (Grid{1004, 1001, 1002, 1003, leader, 1006, none, none, 0}));
    expect_state_equals_server();

    tap("MainUI/Button_pve");
    wait(1);
    // The last stage button in the list, as the index counts from 0.
    tap(concat("PveLayer/Button_stage[", count("PveLayer/Button_stage") - 1, "]"));
    tap("DetailSmallStageLayer/Button_fight");
    until("FightUI");
    // The units may not exist yet when the fight screen appears, so the condition looks for the
    // leader by id each time and stays false until it is found. The leader was dragged to cell 4,
    // which is column 1, row 1.
    until("the leader in the middle of the rear", [&] {
        for (std::size_t i = 0; i < count("FightUnit"); ++i) {
            const auto& unit = node<FightUnit>(concat("FightUnit[", i, "]"));
            if (unit.hero().id == leader) return unit.position() == Ground::convert_pos(1, 1, true);
        }
        return false;
    });
}

// The drag leaves cell 1 empty and 1001 in cell 2. The pick for cell 1 must therefore fill that
// cell without removing the hero who stood there before.
TEST_F(FormationTest, APickAfterADragNeitherDoublesNorLosesAHero) {
    open_with(48, {leader, 1001, none, none, none, none, none, none, none});
    drag(cells[1], cells[2]);
    tap_at(cells[1]);
    tap_card("Button_change", 1002);
    EXPECT_TRUE(player.tactics->is_have_chess(1001));

    // Nothing has been saved yet, so the drag and the first pick have to outlast the reconnect in
    // the open editor.
    drop_link();
    reconnect();
    tap_at(cells[3]);
    EXPECT_TRUE(player.tactics->is_have_chess(1002)) << "or the list would offer the hero again";
    tap_card("Button_change", 1003);
    EXPECT_EQ(save(), (Grid{leader, 1002, 1001, 1003, none, none, none, none, none}));
}

TEST_F(FormationTest, OnlyOthersThanTheLeaderAreReplacedOrTakenOut) {
    open_with(9, {leader, 1001, 1002, none, none, none, none, none, none});
    // No cell has been tapped yet, so both buttons apply to the leader, and he stays.
    tap("Button_out");
    tap("Button_change");
    EXPECT_TRUE(shows("img_notice1"));
    // Three heroes are the limit at level 9, so an empty cell brings a notice instead of the list.
    tap_at(cells[3]);
    EXPECT_TRUE(shows("img_notice2") && !shows("ChessList"));

    // The limit between a tap and a drag holds for each axis: 7 points along one is a drag, while
    // 5 along both is still a tap, although that path is slightly longer (about 7.07).
    drag(cells[1], cells[1] + Vec2{7, 0});
    EXPECT_TRUE(shows("chess1/img")) << "a drop selects nothing";
    drag(cells[1], cells[1] + Vec2{5, 5});
    EXPECT_EQ(text("TacticsArrange/LabelBMFont_chess_name"), player.get_chess(1001)->name());
    tap("Button_change");
    tap_card("Button_change", 1004);
    tap_at(cells[2]);
    tap("Button_out");
    // Once a hero is taken out, the selection goes back to the leader.
    EXPECT_TRUE(shows("chess1/img"));
    EXPECT_EQ(save(), (Grid{leader, 1004, none, none, none, none, none, none, none}));
}

// At level 25 cell 6 is the one open reserve cell, and 1001 already sits in the reserve, in cell
// 8. The move into the empty cell 6 is thus refused by the number of substitutes, and the leader
// returns to his place.
TEST_F(FormationTest, ASubstituteCannotMoveIntoAFullReserve) {
    open_with(25, {leader, none, none, none, none, none, none, none, 1001});
    drag(cells[0], cells[6]);
    EXPECT_TRUE(says(Localization::instance()->error_des(tip::substitutes_full)));
    EXPECT_EQ(center_of("chess1"), cells[0]);
}

TEST_F(FormationTest, ThePanelFollowsWhatTheHeroDetailChanges) {
    open_with(48, {leader, 1001, none, none, none, none, none, none, none});
    tap_at(cells[1]);
    const int level = player.get_chess(1001)->level;
    tap("Button_chess_equip");
    tap("ChessInfo/Button_xihun");
    tap("ShengJiLayer/Button_use");
    tap("ShengJiLayer/Button_close");
    tap("ChessInfo/Button_close");
    // Had the level not risen, the label would match even if the panel never refreshed.
    ASSERT_GT(player.get_chess(1001)->level, level);
    EXPECT_EQ(text("TacticsArrange/LabelBMFont_chess_level"), concat(player.get_chess(1001)->level));
}

// ---- The tactics

class TacticsTest : public HeroScreenTest {
protected:
    // The id of the first spirit. The next ones count up from it.
    static constexpr int first_tactic = 10;

    // Sets the tactics level and the active spirit, then opens the upgrade screen. The requests
    // made on the way are dropped, so a test sees just those of its own taps.
    void open_at(int level, int active = first_tactic) {
        edit_role([&](sandbox::Role& role) {
            client_game::TacticsInfo& tactics = *role.info.mutable_tacinfo();
            tactics.set_tacticslevel(level);
            tactics.set_activedtacticsid(active);
            // Keeps the first spirit alone, and the next line adds those that the level has
            // earned. Otherwise spirits from a higher level would stay open at a lower one.
            tactics.mutable_alltacticids()->Truncate(1);
            sandbox::open_earned_tactics(role);
        });
        log_on_again();
        tap("MainUI/Button_treasure");
        wait(0.5f);
        take_requests();
    }

    // Reads the spirit's id from the digits after the fixed prefix of its picture's name. The
    // conversion stops at the first character that is no digit, so "11.png" gives 11.
    int shown_tactic() {
        return std::stoi(picture("img_fairy_name").substr(std::strlen("ui/tactics/xianling")));
    }
    bool is_live(const std::string& button) { return node(button).is_touchable(); }
};

TEST_F(TacticsTest, TheTenthLevelFreesTheNextSpirit) {
    open_at(9);
    // The swipe to the left turns to the next spirit, which is still locked at level 9. The tap
    // near the left edge turns back.
    drag({700, 300}, {250, 300});
    wait(0.5f);
    shot("tactics_locked");
    EXPECT_EQ(text("Label_open_level"), "10");
    EXPECT_FALSE(is_live("Button_fairy_up") || is_live("Button_46207"));
    tap_at({40, 280});
    EXPECT_EQ(shown_tactic(), first_tactic);

    tap("Button_fairy_up");
    EXPECT_THAT(take_sounds(), Contains("sounds/XLSJ.ogg"));
    wait(0.35f);
    shot("tactics_upgrade");
    EXPECT_EQ(text("LabelBMFont_fairy_level"), "10");
    // The upgrade to level 10 turns the page by itself to the spirit it has freed.
    EXPECT_EQ(shown_tactic(), first_tactic + 1);

    tap("Button_46207");
    EXPECT_EQ(player.actived_tactics_id(), first_tactic + 1);
    EXPECT_EQ(picture("Button_46207"), "button_xianling5.png");
    expect_state_equals_server();
}

// No spirit follows the last level, so the page stays and the button goes dead.
TEST_F(TacticsTest, TheLastLevelStaysOnTheLastPage) {
    open_at(79);
    tap("Button_fairy_up");
    EXPECT_EQ(shown_tactic(), 17);
    EXPECT_FALSE(is_live("Button_fairy_up"));
}

TEST_F(TacticsTest, ARefusedUpgradeIsNotCelebratedLater) {
    open_at(19, first_tactic + 1);
    refuse_next(GameCommand::upgrade_tactics);
    tap("Button_fairy_up");
    // An answer to something else arrives after the refusal. It must not set off the sound meant
    // for a successful upgrade.
    push(GameCommand::set_tactics);
    EXPECT_THAT(take_sounds(), Not(Contains("sounds/XLSJ.ogg")));
}

TEST_F(TacticsTest, WhatCannotBeUpgradedIsNotSent) {
    open_at(9, none);
    EXPECT_EQ(text("LabelBMFont_fairy_level"), "1");
    EXPECT_TRUE(!is_live("Button_fairy_up") && is_live("Button_46207"));

    // A leader at level 20 holds back tactics at level 40.
    edit_role([](sandbox::Role& role) { role.leader().set_level(20); });
    open_at(40);
    tap("Button_fairy_up");
    EXPECT_TRUE(says(Localization::instance()->error_des(tip::tactics_level_limit)));

    // The whole stock is paid away. The leader is still too low as well, yet the next tap leads to
    // the notice about the missing items, so these are checked first.
    edit_role([](sandbox::Role& role) {
        role.pay({item_id::tactics_upgrade, role.count_of(item_id::tactics_upgrade)});
    });
    tap("Button_fairy_up");
    // Covers both taps since open_at: neither the level limit nor the missing items reached the
    // server.
    EXPECT_THAT(take_requests(), IsEmpty());
    tap("NoticeFairyUp/Button_recharge");
    EXPECT_FALSE(shows("FairyUp"));
    EXPECT_TRUE(shows("MainUI/ShopUI"));
}

// ---- Training. The veteran's first slot runs for 42 more minutes, and the second has finished.

class TrainingTest : public HeroScreenTest {
protected:
    void open_training() {
        tap("MainUI/Button_chess");
        tap("button_xiulian");
    }

    // The opener is the button or picture of one slot, and the hero picked from the list goes into
    // that slot.
    void choose(const std::string& opener, int chess_id) {
        tap(opener);
        tap_card("Button_use", chess_id);
    }

    // A finished training still counts until it is collected. A hero who is merely chosen for a
    // slot does not.
    bool is_training(int chess_id) const {
        return std::ranges::count(player.chess_in_train, chess_id, &std::pair<int, int>::first) > 0;
    }
};

TEST_F(TrainingTest, TrainsAndCollects) {
    const int speed = player.get_chess(1001)->attr[attribute::speed];
    open_training();
    choose("img_atr3/Button_chess_chose", 1001);
    shot("training");
    const std::string duration = text("img_atr3/Label_time_left");
    const int gain = std::stoi(text("img_atr3/Label_atr"));
    tap("img_atr3/Button_xiulian");
    EXPECT_EQ(text("img_atr3/Label_time_left"), duration);
    EXPECT_TRUE(is_training(1001));
    wait(1.5f);
    // The texts are compared character by character, which orders times correctly while both have
    // the same padded width: "01:59:59" comes before "02:00:00".
    EXPECT_LT(text("img_atr3/Label_time_left"), duration);

    tap("ChessTrainLayer/button_chess");
    // The training ends while its screen is closed, so the slot has to show the result when it is
    // opened again.
    skip(std::chrono::hours(2));
    tap("ChessList/button_xiulian");
    tap("img_atr3/Button_out");
    EXPECT_TRUE(shows("img_atr3/Button_xiulian"));
    EXPECT_FALSE(is_training(1001));
    EXPECT_EQ(player.get_chess(1001)->attr[attribute::speed], speed + gain);
    expect_state_equals_server();
}

// After collecting, slot 2 still shows its hero, whose picture opens the list. Picking 1001 there
// moves him out of slot 4, and the running slot 1 is untouched.
TEST_F(TrainingTest, APickLandsInItsOwnSlotAndEmptiesTheHerosOldOne) {
    open_training();
    tap("img_atr2/Button_out");
    choose("img_atr4/Button_chess_chose", 1001);
    choose("img_atr2/img_chess", 1001);
    EXPECT_EQ(picture("img_atr2/img_chess"), hero_picture(1001));
    EXPECT_TRUE(shows("img_atr1/Button_out_now") && shows("img_atr4/Button_chess_chose"));
}

TEST_F(TrainingTest, AHeroInTrainingIsNotOfferedAgain) {
    edit_role([](sandbox::Role& role) {
        // Index 0 is the leader. Of 5 heroes the 4 from index 1 on are removed. The formation and
        // the trainings are cleared too, as they could still name a removed hero.
        role.info.mutable_chesses()->DeleteSubrange(1, role.info.chesses_size() - 1);
        role.info.mutable_tacinfo()->clear_info();
        sandbox::place_hero(role.info, leader, 0, 0);
        for (auto& training : *role.saved.mutable_trainings()) training.Clear();
    });
    log_on_again();
    open_training();
    choose("img_atr1/Button_chess_chose", leader);
    tap("img_atr1/Button_xiulian");
    shot("training_alone");
    tap("img_atr2/Button_chess_chose");
    // The one hero left is in slot 1, so the list opens without a card to use.
    EXPECT_TRUE(shows("ChessList") && !shows("ChessList/Button_use"));

    tap("ChessList/Button_close");
    tap("ChessTrainLayer/Button_pre");
    tap("MainUI/button_tactics");
    shot("formation_training");
    EXPECT_TRUE(shows("chess1/img_xiulian") && shows("Label_xiulian"));
}

TEST_F(TrainingTest, FinishingNowCostsWhatItQuotes) {
    open_training();
    const int gold = player.gold;
    tap("img_atr1/Button_out_now");
    // 820 / 134 is about 6.1, quoted as a whole 6. The 5 gold set next are therefore one too few.
    EXPECT_EQ(text("Label_use_gold"), "6") << "20 * 41 minutes / (48 + 86)";

    edit_role([](sandbox::Role& role) { role.info.set_gold(5); });
    tap("ChessTrainNoticeLayer/Button_out");
    EXPECT_TRUE(says("Not enough Gold."));
    // The notice stays open after the refusal, so with the gold restored the same button can be
    // tapped again.
    edit_role([gold](sandbox::Role& role) { role.info.set_gold(gold); });
    tap("ChessTrainNoticeLayer/Button_out");
    EXPECT_EQ(player.gold, gold - 6);
    EXPECT_TRUE(shows("img_atr1/Button_xiulian"));

    edit_role([](sandbox::Role& role) { role.info.set_honor(0); });
    // Drops the requests of the finished training, so that the check below concerns the new start
    // alone.
    take_requests();
    tap("img_atr1/Button_xiulian");
    EXPECT_TRUE(says("Not enough Honor."));
    EXPECT_THAT(take_requests(), IsEmpty());
    expect_state_equals_server();
}

TEST_F(TrainingTest, ARefusalOrAReconnectBringsBackTheTrueSlots) {
    // Without the answer the client does not know the slots, so none may be filled. The reconnect
    // asks again.
    ignore_next(GameCommand::query_train);
    open_training();
    EXPECT_FALSE(node("img_atr1/Button_chess_chose").is_touchable());
    drop_link();
    reconnect();
    until("img_atr1/Button_out_now");

    choose("img_atr3/Button_chess_chose", 1001);
    refuse_next(GameCommand::chess_train);
    tap("img_atr3/Button_xiulian");
    wait(0.1f);
    // The refused hero stays chosen in the slot, ready for another start, but is not in training.
    EXPECT_TRUE(shows("img_atr3/Button_xiulian"));
    EXPECT_FALSE(is_training(1001));

    ignore_next(GameCommand::complete_train);
    tap("img_atr2/Button_out");
    drop_link();
    reconnect();
    until("img_atr2/Button_out");
    // The running training and the finished one, which is still to be collected because its
    // request had no effect.
    EXPECT_EQ(player.chess_in_train.size(), 2);
}

}  // namespace
