// Items, bags, and what worn pieces add to a hero.
#include "tests/Classes/model/ModelTest.h"

using testing::ElementsAre;
using testing::Field;
using testing::Pair;

class ItemTest : public ModelTest {
protected:
    // Gives null both when the factory builds nothing and when the item is of another kind.
    template <class Kind = Equipment>
    static std::shared_ptr<Kind> make(const std::string& item) {
        return std::dynamic_pointer_cast<Kind>(
            ItemFactory::instance()->create(partial_message<client_game::Item>(item)));
    }
};

TEST_F(ItemTest, AUuidKeepsItsIdAndOnlyKnownKindsAreBuilt) {
    // Server ids are strings, and each new one gets the next local number. A string seen before
    // gets its old number back, even with other contents.
    const int first = make(R"(id: "a" metaId: 10)")->id();
    EXPECT_EQ(make<Material>(R"(id: "b" metaId: 30)")->id(), first + 1);
    EXPECT_EQ(make(R"(id: "a" metaId: 10 lv: 2)")->id(), first);
    // Row 1 exists but is of type 0, and 999 has no row at all; neither gives an item.
    EXPECT_EQ(make<Item>("metaId: 1"), nullptr);
    EXPECT_EQ(make<Item>("metaId: 999 enhance: 20"), nullptr);
    // The row's values are pairs of item and count. Pairs with item 0 or count 0 are left out, but
    // an item without a row keeps its place with a null row.
    EXPECT_THAT(make<FixedBag>("metaId: 40")->item_contained(),
                ElementsAre(Pair(Field(&MetaItem::id, 30), 2), Pair(nullptr, 1)));
}

TEST_F(ItemTest, GemSlotsTakeOnlyGemsAndOnlyAsManyAsTheRowHas) {
    // The vest's row allows four slots, so the fifth entry is ignored. Entry 30 is a material, so
    // its slot counts as empty.
    const auto vest = make("metaId: 10 dv: 12 enhance: [0, 20, 30, 21, 20]");
    const std::vector<GemVo> gems = vest->gems();
    ASSERT_THAT(gems, ElementsAre(Field(&GemVo::empty, true), Field(&GemVo::empty, false),
                                  Field(&GemVo::empty, true), Field(&GemVo::empty, false)));
    EXPECT_THAT(gems[1], testing::FieldsAre(false, "Ruby", 20, 3211, 120, attribute::attack, "Attack+120",
                                            "Attack: "));
    // Attack comes from the ruby, and defence is the row's 30 without dv. The gem in the fourth
    // slot adds nothing, because only the first three count.
    EXPECT_THAT(vest->get_adds(), ElementsAre(0, 120, 30, 0, 0, 0, 0));

    const auto ruby = make<Gem>("metaId: 20");
    // Slot 1 is taken and slot 4 is out of range, so neither changes the piece; slot 0 is free.
    EXPECT_FALSE(vest->inlay(1, ruby));
    EXPECT_FALSE(vest->inlay(4, ruby));
    EXPECT_TRUE(vest->inlay(0, ruby));
    EXPECT_EQ(vest->outlay(0), ruby);
}

TEST_F(ItemTest, ThePriceGrowsWithQualityAndLevel) {
    // At quality 3 and 4 the prices are the level to that power: 5^3 = 125 and 5^4 = 625. 300^4 is
    // 8.1 billion, more than an int holds, so the price stops at the maximum.
    const std::pair<const char*, int> cases[] = {
        {"metaId: 10 lv: 5", 12},  {"metaId: 11 lv: 5", 125},
        {"metaId: 12 lv: 5", 625}, {"metaId: 13 lv: 5", 0},
        {"metaId: 12", 0},         {"metaId: 12 lv: 300", std::numeric_limits<int>::max()}};
    for (const auto& [item, price] : cases) EXPECT_EQ(make(item)->sell_money(), price) << item;
}

TEST_F(ItemTest, ABagSeesOnlyItsUsableSlots) {
    // There are 200 slots, but only the first four are in use. Indexes -1 and 200 are dropped,
    // slot 2 stays empty because 999 has no row, and slot 199 is filled but out of sight.
    PlayerBag bag(partial_message<client_game::Bag>(R"(size: 4
        content {idx: 3 itemInfo {id: "a" metaId: 30 count: 5}}  content {idx: 1 itemInfo {id: "b" metaId: 30 count: 7}}
        content {idx: 2 itemInfo {id: "c" metaId: 999}}          content {idx: 199 itemInfo {id: "d" metaId: 10 count: 1}}
        content {idx: -1 itemInfo {id: "e" metaId: 30}}          content {idx: 200 itemInfo {id: "f" metaId: 30}})"));
    EXPECT_THAT(bag.summary(), ElementsAre(Pair(30, 12)));
    EXPECT_EQ(bag.count(30), 12);
    // The lowest slot wins, not the one listed first.
    EXPECT_EQ(bag.first_slot_of_meta(30), 1);
    EXPECT_EQ(bag.get_by_id(bag.slots[3]->id()), bag.slots[3]);
    EXPECT_EQ(bag.get_by_id(bag.slots[199]->id()), nullptr);

    // A size beyond the 200 slots must be cut to them, or the search would run past the end; a
    // negative size means no slots.
    bag.size = 1000;
    EXPECT_THAT(bag.get_all(item_type::equipment), ElementsAre(bag.slots[199]));
    bag.size = -1;
    EXPECT_THAT(bag.get_all(), testing::IsEmpty());
}

TEST_F(ItemTest, WornPiecesAndTheirFirstThreeGemsAddToTheHero) {
    Chess hero(partial_message<client_game::Chess>(R"(id: 1001 attr {hp: 100 attack: 10 defense: 1 speed: 7}
        equiped {size: 6  content {idx: 1 itemInfo {metaId: 10 dv: 12 enhance: [20, 21, 22, 20]}}
                          content {idx: 5 itemInfo {metaId: 13}}})"));
    // Health 9 is the odd piece's. Defence is 30 + 12 = 42. The third gem names attribute 9, which
    // doesn't exist, and the fourth is ignored; otherwise attack would be 240.
    EXPECT_THAT(hero.equip_attr, ElementsAre(9, 120, 42, 5, 0, 0, 0));
    // Base plus equipment, such as 10 + 120 attack, except that the 5 for attribute 3 does not
    // reach the total.
    EXPECT_THAT(hero.attr, ElementsAre(109, 130, 43, 0, 0, 0, 7));

    // A slot message without an item empties the slot. The update then starts from the base values
    // again, so only the 9 health of the other piece remains.
    hero.bag.set_slot(partial_message<client_game::SlotInfo>("idx: 1"));
    hero.update(hero.base_attr);
    EXPECT_THAT(hero.attr, ElementsAre(109, 10, 1, 0, 0, 0, 7));
}

TEST_F(ItemTest, EquipmentListsPutWornPiecesFirstAndKnowTheirAddresses) {
    log_on(R"(
        chesses {id: 1900 equiped {size: 6  content {idx: 1 itemInfo {id: "worn" metaId: 10 dv: 12 gv: 3}}}}
        bag {size: 200  content {idx: 4 itemInfo {id: "vest" metaId: 10}}
                        content {idx: 17 itemInfo {id: "mail" metaId: 11}}})");
    // Holds copies that outlive the bag they describe, which the end of the test relies on.
    const std::vector<EquipVo> armour = player.get_all_equipment_vo(slot_type::armour);
    std::vector<std::string> addresses;
    for (const EquipVo& piece : armour) addresses.push_back(piece.idx().ShortDebugString());
    // The empty weapon slot before it counts.
    ASSERT_THAT(addresses, ElementsAre("bagIdx: 1 chessId: 1900", "bagIdx: 17", "bagIdx: 4"));
    EXPECT_EQ(armour[0].chess_name, "Hero");
    EXPECT_EQ(armour[0].attr_des, "Defence+42");
    // The next level adds gv: 42 + 3. The mail has no gv, so its text is empty.
    EXPECT_EQ(armour[0].next_attr_des, "Defence+45");
    EXPECT_EQ(armour[1].next_attr_des, "");

    // Logging on again discards both bags. The old entries look their pieces up when idx() is
    // called, so they report no address instead of a stale slot.
    log_on();
    EXPECT_FALSE(armour[0].idx().has_bagidx());
    EXPECT_EQ(armour[1].idx().bagidx(), -1);
}
