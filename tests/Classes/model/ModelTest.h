// A small world for the tests of the player's state.
#pragma once

#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "tests/support/DataTest.h"

// Gives each test a fixed set of tables and texts and the shared player. Tests expect exact ids
// and sums from these rows, so changing a value here can break several of them.
class ModelTest : public DataTest {
protected:
    // For equipment, vs starts with the slot type, and its third and fourth values are the base
    // attribute and the number of gem slots. For gems it starts with the attribute and the amount.
    // The four stages form one chain across two chapters. The funcTimes rows give totals for a VIP
    // level, not increments.
    static constexpr const char* tables = R"(
        chess {id: 1900 name: "Ash"}  chess {id: 1901 name: "Wren"}
        chess {id: 1001 name: "Bramble"}  chess {id: 1002 name: "Sparrow"}  chess {id: 1003 name: "Mallow"}
        item {id: 1 type: 0}
        item {id: 10 type: 1 quality: 2 name: "Vest" vs: [1, 0, 30, 4]}
        item {id: 11 type: 1 quality: 3 name: "Mail" vs: [1, 0, 40, 0]}
        item {id: 12 type: 1 quality: 4 name: "Sword" vs: [0, 0, 50, 1]}
        item {id: 13 type: 1 quality: 5 name: "Oddity" vs: [7, 0, 9, 0]}
        item {id: 20 type: 2 name: "Ruby" icon: 3211 vs: [1, 120, 21]}
        item {id: 21 type: 2 vs: [3, 5]}
        item {id: 22 type: 2 vs: [9, 5]}
        item {id: 30 type: 7}
        item {id: 40 type: 9 vs: [30, 2, 0, 5, 20, 0, 999, 1]}
        tactics {id: 10 lv: 10}  tactics {id: 11 lv: 10}  tactics {id: 10 lv: 20}
        pveScene {id: 1 bigId: 1 nextId: 2}  pveScene {id: 2 bigId: 1 prevId: 1 nextId: 3}
        pveScene {id: 3 bigId: 2 prevId: 2 nextId: 4}  pveScene {id: 4 bigId: 2 prevId: 3}
        funcTimes {id: 0 viplv: 0 t: 3}  funcTimes {id: 0 viplv: 2 t: 4}  funcTimes {id: 1 viplv: 2 t: 2}
        funcTimes {id: 2 viplv: 2 t: 3}  funcTimes {id: 4 viplv: 2 t: 4}
        funcTimes {id: 5 viplv: 0 t: 2}  funcTimes {id: 6 viplv: 0 t: 100}
    )";

    ModelTest() {
        write_tables(tables);
        write_texts(R"(<common>
            <attributes><0>Health</0><1>Attack</1><2>Defence</2></attributes><add>+</add><colon>: </colon>
            <sec>s</sec><min>m</min><hour>h</hour><day>d</day>
        </common>)");
    }

    // In a protobuf merge, single fields set in role replace the defaults, so a test can log on
    // under another name or main hero, while repeated fields are appended.
    void log_on(const std::string& role = {}) {
        auto info = partial_message<client_game::RoleInfo>(R"(name: "Hero" mainChessId: 1900)");
        info.MergeFrom(partial_message<client_game::RoleInfo>(role));
        player.init(info);
    }

    // Refers to the singleton and is bound before the constructor writes the tables, so a test has
    // to call log_on before it relies on role data.
    Player& player = *Player::instance();
};
