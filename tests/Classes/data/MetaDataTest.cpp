/*
 * Loads small made-up tables into MetaData and checks what its lookups give back. A test puts the
 * tables into data/MetaData first and then calls instance(), which reads them. The messages are
 * partial protobuf messages: rows set only the fields a test looks at, which is why they are
 * serialised with the partial variant. Later tests cover rows that do not fit, a file cut short
 * and tables replaced while the game runs.
 */
#include "Classes/data/MetaData.h"

#include "tests/support/DataTest.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using MetaDataTest = DataTest;

TEST_F(MetaDataTest, ConvertsUnitsAndKeysTheRows) {
    write_tables(R"(
        chess {id: 1 anchor {x: 50 y: 100} hpBarPos {x: -3 y: 168} rankupSoul: [10, 20]
               attr {hp: 1 attack: 2 defense: 3 criti: 5 dodge: 6 speed: 7}}
        item {id: 5 name: "early"}  item {id: 5 name: "late"}
        tacticsSkill {id: 1 onTargetEffectDelay: 1500 totalDuration: 1500}
        activeSkill {id: 7 name: "active"}  passiveSkill {id: 7 name: "passive"}
        chessConnection {id: 1 v: 9}  chessConnection {id: 2 v: 8}  chessConnection {id: 1 v: 3}
        chessEquip {chessId: 1 itemId: 9}  chessEquip {chessId: 2 itemId: 1}  chessEquip {chessId: 1 itemId: 4}
        equipLvUpCost {lv: 9 qty: 2 money: 70}
        signInRewards {i {itemId: 1 n: 2} i {itemId: 3 n: 4}})");
    const MetaData& tables = *MetaData::instance();

    // The anchor is given in percent, so 50 and 100 become 0.5 and 1, while hpBarPos is taken as
    // it is. Short lists are filled up with zeros, and the fourth attribute, which the row leaves
    // out, is 0.
    const MetaChess& hero = *tables.get_chess(1);
    EXPECT_EQ(hero.anchor, engine::Vec2(0.5, 1));
    EXPECT_EQ(hero.hpBarPos, engine::Vec2(-3, 168));
    EXPECT_THAT(hero.rankup_soul_num, ElementsAre(10, 20, 0, 0, 0));
    EXPECT_THAT(hero.attr, ElementsAre(1, 2, 3, 0, 5, 6, 7));
    // Of two rows with the same id the later one wins.
    EXPECT_EQ(tables.item_name(5), "late");
    // Both values are divided by 1000, but the delay drops its fraction: 1500 gives 1 here and 1.5
    // for totalDuration.
    EXPECT_EQ(tables.get_tactics_skill(1)->onTargetEffectDelay, 1);
    EXPECT_EQ(tables.get_tactics_skill(1)->totalDuration, 1.5f);
    // Active and passive skills may share an id: get_skill then gives the passive one, and
    // get_active_skill still finds the other.
    EXPECT_TRUE(tables.get_skill(7)->passive);
    EXPECT_EQ(tables.get_active_skill(7)->base->name, "active");
    // Connections keep the order of the file, whereas the equipment below comes with the lower
    // itemId first.
    EXPECT_THAT(tables.get_chess_connection(1),
                ElementsAre(Field(&ChessConnection::v, 9), Field(&ChessConnection::v, 3)));
    EXPECT_THAT(tables.get_chess_equip_rel(1),
                ElementsAre(Field(&ChessEquipRelation::itemId, 4), Field(&ChessEquipRelation::itemId, 9)));
    // Quality comes before level in the arguments, so the swapped call finds no row.
    EXPECT_EQ(tables.get_equip_lv_up_cost(2, 9), 70);
    EXPECT_EQ(tables.get_equip_lv_up_cost(9, 2), std::nullopt);
    EXPECT_THAT(tables.get_sign_in_reward(0), ElementsAre(Pair(1, 2), Pair(3, 4)));
    for (const int day : {-1, 1}) EXPECT_THAT(tables.get_sign_in_reward(day), IsEmpty());
}

TEST_F(MetaDataTest, TheNextTrialStageKeepsItsPlaceAcrossDifficulties) {
    write_tables(R"(
        rankScene {id: 12 difficult: 1}  rankScene {id: 11 difficult: 1}  rankScene {id: 13 difficult: 1}
        rankScene {id: 21 difficult: 2}  rankScene {id: 22 difficult: 2})");
    // Each case is difficulty, current id and expected next id. Stages are ordered by id, and the
    // place carries over: 11 is first in difficulty 1, so the next in difficulty 2 is its second,
    // 22. After 12, the second, difficulty 2 has no third, which gives 0. Id 0 asks for the first
    // stage, and the unknown 99 is treated like the first place, giving 12.
    const std::array<int, 3> cases[] = {{1, 0, 11}, {1, 11, 12}, {1, 13, 0},  {2, 11, 22},
                                        {2, 12, 0}, {1, 22, 13}, {1, 99, 12}, {3, 0, 0}};
    for (const auto& [difficulty, id, next] : cases)
        EXPECT_EQ(MetaData::instance()->get_next_rank_scene_id(difficulty, id), next)
            << difficulty << ", " << id;
}

TEST_F(MetaDataTest, WrongRowsAndLookupsAreLoggedAndStayInsideTheTables) {
    auto message = partial_message<client_game::MetaData>(R"(
        chess {id: 1 recruitSoul: [1, 2, 3, 4, 5, 6]}  item {id: 5 vs: [1, 2]}
        funcTimes {id: 7 viplv: 0 t: 9}  funcTimes {id: 0 viplv: 11 t: 9}  funcTimes {id: 6 viplv: 10 t: 4})");
    // Sets entries 0 to 101 to 1. The last lies beyond the table, so it is logged and reads as 0
    // below.
    message.mutable_xplimit()->Resize(102, 1);
    folder.write("data/MetaData", message.SerializePartialAsString());
    const MetaData& tables = *MetaData::instance();
    for (const char* complaint : {"recruitSoul", "item 5", "xpLimit"})
        EXPECT_TRUE(log.take(complaint)) << complaint;

    EXPECT_THAT(tables.get_item(5)->vs, ElementsAre(1, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(tables.get_xp_limit(101), 0);
    // Function 6 and level 10 are the last that fit. The rows for function 7 and level 11 are not
    // stored, and asking for them gives 0 and a log entry.
    EXPECT_EQ(tables.get_func_times(6, 10), 4);
    EXPECT_EQ(tables.get_func_times(1, 0), 0);
    for (const auto& [func, vip] : {std::pair(7, 0), {0, 11}, {-1, 0}, {0, -1}}) {
        EXPECT_EQ(tables.get_func_times(func, vip), 0);
        EXPECT_TRUE(log.take("_func_time array beyond"));
    }
    EXPECT_EQ(tables.get_pve_scene(8), nullptr);
    EXPECT_TRUE(log.take("pve scene 8 don't exist!"));
}

TEST_F(MetaDataTest, ACutFileKeepsTheRowsBeforeTheCut) {
    const std::string bytes =
        partial_message<client_game::MetaData>(R"(chess {id: 1} quest {name: "a long name"})")
            .SerializePartialAsString();
    // The last three bytes belong to the quest's name, so the cut falls inside that row and leaves
    // the chess row whole.
    folder.write("data/MetaData", bytes.substr(0, bytes.size() - 3));
    EXPECT_NE(MetaData::instance()->get_chess(1), nullptr);
    EXPECT_TRUE(log.take("damaged"));
}

TEST_F(MetaDataTest, NewTablesAreSavedAndOldRowsStayReadable) {
    write_tables(R"(chess {id: 1 name: "old"} signInRewards {i {itemId: 1}})");
    MetaData& tables = *MetaData::instance();
    // Held across the update, since code may still be using a row it fetched before new tables
    // arrive.
    const MetaChess* old_row = tables.get_chess(1);

    const auto message = partial_message<client_game::MetaData>("chess {id: 2}");
    // Replaces the tables as a whole instead of merging them: chess 1 and the rewards are not in
    // the message and so are gone.
    tables.update_data(message);
    EXPECT_EQ(tables.get_chess(1), nullptr);
    EXPECT_NE(tables.get_chess(2), nullptr);
    EXPECT_THAT(tables.get_sign_in_reward(0), IsEmpty());
    EXPECT_EQ(old_row->name, "old");
    EXPECT_EQ(engine::Files::instance().read("data/MetaData"), message.SerializePartialAsString());
}
