/*
 * Checks a formation of nine cells, numbered col * 3 + row, as it is read from a server message,
 * edited and written back, and how the tactics rows decide which tactic can open.
 */
#include "tests/Classes/model/ModelTest.h"

using testing::ElementsAre;
using ChessTacticsTest = ModelTest;

TEST_F(ChessTacticsTest, HeroesMoveBetweenCellsAndGoBackToTheServer) {
    // Row 2, col 1 is cell 5. Row 3, col 0 has to be rejected by its row, since the formula would
    // put it in cell 3, which is taken. Chess id 0 is a real occupant, unlike none.
    ChessTactics formation(partial_message<client_game::TacticsInfo>(R"(
        info {row: 2 col: 1 chessId: 1005}  info {row: 0 col: 1 chessId: 0}
        info {row: 3 col: 0 chessId: 1006}  info {row: 0 col: -1 chessId: 1007})"));
    EXPECT_THAT(formation.grid, ElementsAre(-1, -1, -1, 0, -1, 1005, -1, -1, -1));
    EXPECT_EQ(formation.zero_chess_cell, 3);
    EXPECT_EQ(formation.get_chess(3, 0), ChessTactics::none);
    EXPECT_EQ(formation.get_chess(9), ChessTactics::none);
    EXPECT_TRUE(formation.is_have_chess(1005));
    EXPECT_FALSE(formation.is_have_chess(1006));
    EXPECT_FALSE(formation.is_have_chess(ChessTactics::none));

    // The move empties cell 5. Cell 9 doesn't exist, so the second call must leave the hero in
    // cell 7, which goes back as row 1, col 2.
    formation.set_chess(7, 1005);
    formation.set_chess(9, 1005);
    EXPECT_EQ(formation.net_obj().ShortDebugString(),
              "info { row: 0 col: 1 chessId: 0 } info { row: 1 col: 2 chessId: 1005 }");
}

TEST_F(ChessTacticsTest, TheNextTacticOpensOnlyWithARowAtThisLevel) {
    ChessTactics formation(
        partial_message<client_game::TacticsInfo>("activedTacticsId: 10 tacticsLevel: 20 allTacticIds: 10"));
    // Tactic 11 has a row for level 10 but none for 20, so nothing opens until the level changes.
    formation.open_next_tactics();
    EXPECT_THAT(formation.opened_tactics, ElementsAre(10));

    formation.set_level(10);
    EXPECT_EQ(formation.meta->lv, 10);
    formation.open_next_tactics();
    EXPECT_THAT(formation.opened_tactics, ElementsAre(10, 11));
    formation.active(12);
    EXPECT_EQ(formation.meta, nullptr);
}
