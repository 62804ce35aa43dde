/*
 * Checks the helpers for time texts, grade pictures, hero bonds and hero order. The last two log a
 * player on with a protobuf text and judge the heroes it describes.
 */
#include "Classes/Utility/CommFunction.h"

#include "tests/Classes/model/ModelTest.h"

using CommFunctionTest = ModelTest;

TEST_F(CommFunctionTest, TimeTextsChangeUnitAtTheBoundaries) {
    // Each case holds seconds, clock text and duration. The clock never turns hours into days:
    // 360000 seconds are 100 hours there, but 4 days and 4 hours as a duration.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-5, "00:00:00", "-5s"},     {59, "00:00:59", "59s"},      {60, "00:01:00", "1m"},
        {3599, "00:59:59", "59m"},   {3600, "01:00:00", "1h0m"},   {86399, "23:59:59", "23h59m"},
        {86400, "24:00:00", "1d0h"}, {360000, "100:00:00", "4d4h"}};
    for (const auto& [seconds, clock, duration] : cases) {
        EXPECT_EQ(CommFunction::time_text(seconds), clock);
        EXPECT_EQ(CommFunction::to_time_duration(seconds), duration);
    }
}

TEST_F(CommFunctionTest, GradesGoByFifthsOfTheRange) {
    // A fifth of 114 - 10 is 20 in whole numbers, so the grades change after 30, 90 and 110. That
    // leaves 111 without a grade although it lies below 114.
    const std::pair<int, std::string_view> cases[] = {
        {9, CommFunction::no_grade}, {10, "liangpin.png"}, {30, "liangpin.png"},
        {31, "youpin.png"},          {51, "jipin.png"},    {90, "jipin.png"},
        {91, "juepin.png"},          {110, "juepin.png"},  {111, CommFunction::no_grade}};
    for (const auto& [value, picture] : cases)
        EXPECT_EQ(CommFunction::get_pinji_png(10, 114, value), picture) << value;
}

TEST_F(CommFunctionTest, BondsCountOwnedHeroesInAnyCellAndWornPieces) {
    // Hero 1002 is owned but stands in no cell, and 1003 has a cell but is not owned; either lack
    // breaks a bond. Only 1001 wears item 10.
    log_on(R"(chesses {id: 1900} chesses {id: 1002}
              chesses {id: 1001 equiped {size: 6 content {idx: 1 itemInfo {metaId: 10}}}}
              tacInfo {info {row: 1 col: 1 chessId: 1900} info {row: 2 col: 2 chessId: 1001} info {chessId: 1003}})");
    const auto is_active = [](const auto& bond) { return CommFunction::fate_is_active(&bond); };
    EXPECT_TRUE(is_active(ChessConnection{.chessIds = {1900, 1001}}));
    EXPECT_FALSE(is_active(ChessConnection{.chessIds = {1900, 1002}}));
    EXPECT_FALSE(is_active(ChessConnection{.chessIds = {1003}}));
    EXPECT_TRUE(is_active(ChessEquipRelation{.chessId = 1001, .itemId = 10}));
    EXPECT_FALSE(is_active(ChessEquipRelation{.chessId = 1001, .itemId = 11}));
    EXPECT_FALSE(is_active(ChessEquipRelation{.chessId = 1003, .itemId = 10}));
}

TEST_F(CommFunctionTest, TheLeaderComesFirstThenTheFirstCellsThenQuality) {
    // 1900 leads with neither cell nor quality set. 1003 follows for its cell in row 0, while the
    // cell of 1001 in row 2 does not lift it above 1002, which has the higher quality.
    log_on(
        R"(chesses {id: 1900} chesses {id: 1001 quality: 1} chesses {id: 1002 quality: 4} chesses {id: 1003}
              tacInfo {info {row: 0 col: 1 chessId: 1003} info {row: 2 col: 2 chessId: 1001}})");
    auto heroes = player.get_all_chess();
    CommFunction::sort_chess(heroes);
    std::vector<int> order;
    order.reserve(heroes.size());
    for (const auto& hero : heroes) order.push_back(hero->id());
    EXPECT_THAT(order, testing::ElementsAre(1900, 1003, 1002, 1001));
}
