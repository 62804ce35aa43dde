/*
 * Feeds bag and equipment replies, written as protobuf text, to the fixture's role and checks the
 * bag, the items marked as new and the heroes' attributes. The starting point is five ore in slot
 * 0 of a 200-slot bag.
 */
#include "tests/Classes/replies/RepliesTest.h"

namespace {

class BagReplies : public RepliesTest {
protected:
    void change(const std::string& text) {
        push<client_game::BagContentChangeInform>(GameCommand::bag_change, text);
    }
    int attack_of(int chess_id) { return player.get_chess(chess_id)->attr[attribute::attack]; }
};

TEST_F(BagReplies, OnlyAStackThatGrewIsMarkedAsNew) {
    // The steps build on each other. Going from 5 to 5 or to 4 marks nothing, while 4 to 6 does.
    // Slot 199 is the last one and adds a seventh ore and a second mark. Slots 200 and -1 are
    // ignored, and a slot without itemInfo is emptied.
    const struct {
        const char* slot;
        std::vector<int> marks;
        int ore;
    } steps[] = {
        {"idx: 0 itemInfo { metaId: 70018 count: 5 }", {}, 5},
        {"idx: 0 itemInfo { metaId: 70018 count: 4 }", {}, 4},
        {"idx: 0 itemInfo { metaId: 70018 count: 6 }", {70018}, 6},
        {"idx: 199 itemInfo { metaId: 70018 count: 1 }", {70018, 70018}, 7},
        {"idx: 200 itemInfo { metaId: 70018 count: 1 }", {70018, 70018}, 7},
        {"idx: -1 itemInfo { metaId: 70018 count: 1 }", {70018, 70018}, 7},
        {"idx: 199", {70018, 70018}, 6},
    };
    for (const auto& [slot, marks, ore] : steps) {
        change(engine::concat("pinfo {", slot, "}"));
        EXPECT_EQ(player.unchecked_items, marks) << slot;
        EXPECT_EQ(player.bag->count(70018), ore) << slot;
    }
}

TEST_F(BagReplies, AnUnknownHeroOrItemCostsOnlyItsOwnEntry) {
    // The role does not own 1002, its heroes have six slots, so index 6 is out of range, and no
    // table has item 424242. That item still replaces the ore in slot 0, which ends up empty.
    change(R"(cinfo { chessId: 1002 info { idx: 0 itemInfo { metaId: 100 count: 1 } } }
              cinfo { chessId: 1001 info { idx: 6 } info { idx: 0 itemInfo { metaId: 100 count: 1 } } }
              pinfo { idx: 0 itemInfo { metaId: 424242 count: 9 } }
              pinfo { idx: 1 itemInfo { metaId: 200 count: 2 } })");
    log.take("424242");

    EXPECT_EQ(player.get_chess(1001)->get_equiped().size(), 1u);
    EXPECT_THAT(player.bag->summary(), ElementsAre(Pair(200, 2)));
    EXPECT_THAT(player.unchecked_items, ElementsAre(200));
}

TEST_F(BagReplies, AWearersTotalsFollowItsPieces) {
    push<client_game::ArmChessAck>(GameCommand::arm_chess, R"(chessAttr { attack: 110 }
        info { cinfo { chessId: 1002 } cinfo { chessId: 1900 info { itemInfo { metaId: 100 count: 1 } } } })");
    EXPECT_EQ(attack_of(1900), 110 + 30);

    change("cinfo { chessId: 1900 info { itemInfo { metaId: 100 count: 1 dv: 5 enhance: [200, 0, 0] } } }");
    // The push has no chessAttr, so the base of 110 stays. The piece gives 30, its dv 5 and the
    // enhancing item 200 another 7.
    EXPECT_EQ(attack_of(1900), 110 + 30 + 5 + 7);

    push<client_game::ArmChessAck>(GameCommand::disarm_chess, R"(chessAttr { attack: 100 }
        info { cinfo { chessId: 1900 info { idx: 0 } } pinfo { idx: 1 itemInfo { metaId: 100 count: 1 } } })");
    EXPECT_EQ(attack_of(1900), 100);
    EXPECT_EQ(attack_of(1001), 40);
    EXPECT_EQ(player.bag->count(100), 1);
}

TEST_F(BagReplies, ASaleShowsWhatItBrought) {
    // Amounts of zero bring no tip, so only the second sale shows.
    push<client_game::SellACK>(GameCommand::sell, "itemNum: 0 money: 0");
    push<client_game::SellACK>(GameCommand::sell_all, "itemNum: 3 money: 250");
    EXPECT_THAT(tips(), ElementsAre("Ore:+3", "Coins:+250"));
}

}  // namespace
