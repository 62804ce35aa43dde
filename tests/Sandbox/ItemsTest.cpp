/*
 * Covers equipment, gems, potions, boxes and formulas as a player uses them from the bag. Bag
 * requests name a slot and not an item, so the helpers look the slot up by item id just before
 * they send. Worn pieces are addressed by hero and position instead. The tests check which changes
 * are announced, and then count items and coins in the stored role to show that nothing is lost or
 * gained beside them.
 */
#include "Sandbox/rules/Loot.h"
#include "tests/Sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int wooden_sword = 10001, rare_spear = 10003, epic_halberd = 10004, legendary_weapon = 10005;
constexpr int spear_formula = 40003;
constexpr int ruby = 20101, fine_ruby = 20104;
// With a chessId, bagIdx means a position on that hero; without one it means a slot of the bag.
// Hero 1900 is the one that weapon() reads as first_leader.
constexpr const char* worn_weapon = "chessId: 1900 bagIdx: 0";

class Items : public SandboxTest {
protected:
    void give(const GoodsList& goods) {
        edit(*client, [&](Role& role) { role.award(goods); });
    }
    // The slot is looked up on each call, since wearing and selling change what lies where.
    Answer wear(int id) {
        return client->ask<ArmChess>(arm_chess, "chessId: 1900 bagIdx: ", slot_of(*client, id));
    }
    Answer use(int id) {
        return client->ask<UseItemForPlayer>(use_item_for_player, "idx: ", slot_of(*client, id));
    }
    Item weapon() { return required(item_at(find_hero(state(*client), first_leader)->equiped(), 0)); }

    std::unique_ptr<Client> client = sign_in("mei");
};

TEST_F(Items, WearingSwapsEvenWithAFullBag) {
    give({{wooden_sword, 1}, {rare_spear, 1}});
    const auto worn = wear(wooden_sword).one<ArmChessAck>(arm_chess);
    EXPECT_EQ(worn.info().cinfo(0).info(0).iteminfo().metaid(), wooden_sword);
    // The hero wore nothing before, so no piece comes back to the bag.
    EXPECT_FALSE(worn.info().pinfo(0).has_iteminfo());
    // The attributes in the answer leave the weapon out, so the attack equals that at sign-in.
    EXPECT_EQ(worn.chessattr().attack(), find_hero(client->at_log_on, first_leader)->attr().attack());

    const std::string sword_id = weapon().id();
    give({{13001, bag_slots - 2}});
    // A swap needs no free slot, because the old piece goes where the new one came from. Taking
    // the weapon off without a replacement does need one and fails below.
    EXPECT_THAT(wear(rare_spear).commands(), ElementsAre(arm_chess));
    // The same id shows that the very piece came back and not a new one of its kind.
    EXPECT_EQ(item_at(state(*client).bag(), slot_of(*client, wooden_sword))->id(), sword_id);
    EXPECT_EQ(client->ask<DisarmChess>(disarm_chess, worn_weapon).refusal(), Fail::bag_full);
    EXPECT_TRUE(wear(ware::travellers_bundle).refusal());
}

TEST_F(Items, EnhancingStopsAtTheLeadersLevelAndRecastingKeepsTheLevels) {
    give({{rare_spear, 1}, {item_id::recast_stone, 1}});
    wear(rare_spear);
    // A piece cannot rise above the leader, and both begin at level 1.
    EXPECT_TRUE(client->ask<EquipIdx>(enhance_equip, worn_weapon).refusal());
    edit(*client, [](Role& role) { role.leader().set_level(6); });
    EXPECT_THAT(client->ask<EquipIdx>(enhance_equip, worn_weapon).commands(),
                ElementsAre(numerical_change, bag_change));
    EXPECT_EQ(state(*client).money(), 5000 - box->tables().enhancement(quality::blue, 1)->money());

    EXPECT_TRUE(client->ask<EquipIdx>(enhance_equip_to_max, worn_weapon).refusal());
    // Enhancing in one go is refused below this rank, even with a leader whose level would allow
    // it.
    edit(*client, [](Role& role) { role.info.set_viplv(2); });
    EXPECT_THAT(client->ask<EquipIdx>(enhance_equip_to_max, worn_weapon).commands(),
                ElementsAre(numerical_change, bag_change));
    EXPECT_EQ(weapon().lv(), 6);
    EXPECT_THAT(client->ask<EquipIdx>(recast_equip, worn_weapon).commands(), ElementsAre(bag_change));
    // From level 1 to 6 the piece gained five steps, and recasting has to apply the new step value
    // to all of them.
    EXPECT_EQ(weapon().dv(), 5 * weapon().gv());
    // The only stone went into the first recast.
    EXPECT_TRUE(client->ask<EquipIdx>(recast_equip, worn_weapon).refusal());
}

TEST_F(Items, GemsAreNeverLostBySettingRemovingOrSmelting) {
    give({{rare_spear, 1}, {epic_halberd, 1}, {wooden_sword, 1}, {ruby, 3}});
    // Computed once and used for several requests, so the spear has to keep its slot while gems go
    // in and out.
    const std::string spear = "eqpIdx { bagIdx: " + std::to_string(slot_of(*client, rare_spear)) + "}";
    const auto set = [&](int socket) {
        return client->ask<Inlay>(inlay, spear, " gemIdx: ", slot_of(*client, ruby), " slotIdx: ", socket);
    };
    EXPECT_THAT(set(0).commands(), ElementsAre(bag_change));
    // Socket 0 is taken, and a second gem must not replace the first.
    EXPECT_TRUE(set(0).refusal());
    EXPECT_TRUE(set(3).refusal());
    set(2);
    client->ask<Outlay>(outlay, spear, " slotIdx: 0");
    // Of three rubies one was never set and one came back; the third still sits in socket 2.
    EXPECT_EQ(count_of(*client, ruby), 2);

    const auto sold = client->ask(sell_all).one<SellACK>(sell_all);
    EXPECT_EQ(count_of(*client, item_id::casting_material), sold.itemnum());
    EXPECT_EQ(state(*client).money(), 5000 + sold.money());
    // Selling the spear returns the ruby it held, so all three are in the bag again.
    EXPECT_EQ(count_of(*client, ruby), 3);
    EXPECT_EQ(count_of(*client, rare_spear) + count_of(*client, wooden_sword), 0);
    // The epic piece is spared when everything is sold at once.
    EXPECT_EQ(count_of(*client, epic_halberd), 1);
}

TEST_F(Items, EnhancingAPieceToSellItLosesCoins) {
    // Level, rank and coins are set high, so that none of them refuses the enhancement.
    edit(*client, [](Role& role) {
        role.leader().set_level(60);
        role.info.set_viplv(2);
        role.info.set_money(1'000'000);
    });
    for (const int piece : {wooden_sword, epic_halberd, legendary_weapon}) {
        give({{piece, 1}});
        const int slot = slot_of(*client, piece);
        // The coins if the piece were sold untouched. Enhancing first has to end below that, or
        // players could earn coins by repeating it.
        const int if_sold_plain = state(*client).money() + box->tables().item(piece)->sellprice();
        ASSERT_FALSE(client->ask<EquipIdx>(enhance_equip_to_max, "bagIdx: ", slot).refusal());
        ASSERT_FALSE(client->ask<EquipIdx>(sell, "bagIdx: ", slot).refusal());
        EXPECT_LT(state(*client).money(), if_sold_plain) << piece;
    }
}

TEST_F(Items, EveryPotionCanBeDrunkFromTheBag) {
    for (const ItemRow* potion : items_of(box->tables(), item_type::potions)) {
        give({{potion->id(), 1}});
        EXPECT_THAT(use(potion->id()).commands(), ElementsAre(numerical_change, bag_change))
            << potion->name();
    }
}

TEST_F(Items, SynthesisTakesThreeGemsOrLosesWhatItSays) {
    // Thirty successes would use up all 90 gems.
    give({{fine_ruby, 90}});
    int spent = 0, made = 0, failures = 0;
    for (int i = 0; i < 30; ++i) {
        const auto result =
            client->ask<ComposeGem>(compose_gem, "gemMetaId: ", fine_ruby).one<ComposeGemACK>(compose_gem);
        // A success takes three gems. A failure takes as many as the answer names, which the count
        // below verifies.
        spent += result.ok() ? 3 : result.lose();
        ++(result.ok() ? made : failures);
    }
    EXPECT_GT(made, failures);
    EXPECT_GT(failures, 0);
    EXPECT_EQ(count_of(*client, fine_ruby), 90 - spent);
    EXPECT_EQ(count_of(*client, fine_ruby + 1), made);
    // With more successes than failures in 30 tries there are at least 16 of these gems, so the
    // refusal is not for want of them.
    EXPECT_TRUE(client->ask<ComposeGem>(compose_gem, "gemMetaId: ", fine_ruby + 1).refusal());
}

TEST_F(Items, BoxesPotionsAndFormulasGiveWhatTheirRowsSay) {
    // Nothing was given yet: a new account already owns the bundle and the energy potion.
    use(ware::travellers_bundle);
    for (const Goods& goods : fixed_box_contents(*box->tables().item(ware::travellers_bundle)))
        EXPECT_EQ(count_of(*client, goods.item_id), goods.count);
    use(item_id::energy_potion);
    EXPECT_EQ(state(*client).energy(), 30);

    give({{ware::sealed_reliquary, 2}, {ware::cloud_key, 1}, {spear_formula, 1}});
    const Answer opened = use(ware::sealed_reliquary);
    EXPECT_THAT(opened.commands(), ElementsAre(bag_change, random_bag_opened));
    EXPECT_GE(box->tables().item(opened.one<OpenRandomBag>(random_bag_opened).items(0).itemid())->quality(),
              quality::blue);
    // The one key went into the first box, so the second stays shut.
    EXPECT_TRUE(use(ware::sealed_reliquary).refusal());

    const auto cast = [&] {
        return client->ask<MakeEquip>(make_equip, "formulaIdx: ", slot_of(*client, spear_formula));
    };
    EXPECT_TRUE(cast().refusal());
    // Exactly the amount that the formula's row asks for. Without it the same request was refused,
    // and the formula was kept.
    give({{item_id::casting_material, box->tables().item(spear_formula)->vs(formula_vs::material_count)}});
    const Answer result = cast();
    EXPECT_THAT(result.commands(), ElementsAre(numerical_change, bag_change, make_equip));
    EXPECT_EQ(result.one<MakeEquipACK>(make_equip).targetmetaid(), rare_spear);
}

}  // namespace
}  // namespace sandbox
