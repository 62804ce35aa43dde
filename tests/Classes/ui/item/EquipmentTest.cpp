/*
 * Drives the equipment screens as a player would: taps go through the client, its requests reach a
 * sandbox role, and the tests compare screen texts, sent requests and the state of both sides. A
 * test usually starts with own_only, which rewrites the role and logs on again, then opens the
 * list, the operations or a hero's details. Changes made through edit_role reach open screens as
 * refreshes, while direct writes to player touch the client alone. Node paths may leave out levels
 * in between, and an index such as [1] counts matches from zero.
 */
#include "Classes/data/BroadcastData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/item/EquipOpLayer.h"
#include "Classes/ui/item/LootItemLayer.h"
#include "Sandbox/rules/Role.h"
#include "Sandbox/seed/Outfit.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"

namespace {

using client_game::EquipIdx;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int common_sword = 10001;
constexpr int rare_spear = 10003;
constexpr int epic_halberd = 10004;
constexpr int legendary_sword = 10005;
constexpr int common_tunic = 11001;
constexpr int common_belt = 12001;
constexpr int jade = 20001;
constexpr int ruby = 20101;
// A hero's id, not an item's. It comes back as the chessId 1001 in the request expected for a worn
// piece.
constexpr int bramble = 1001;

// Lets a test set the role's possessions exactly, so that expected bag indexes and list positions
// follow from the order given to own_only.
class EquipmentTest : public HubTest {
protected:
    // Leaves the role nothing but these, in the bag's first slots, with the pieces at that level.
    void own_only(const sandbox::GoodsList& goods, int level = 1) {
        edit_role([&](sandbox::Role& role) {
            role.bag().clear_content();
            // Worn pieces are kept with their hero and not in the bag, so clearing the bag alone
            // would leave them in the equipment lists.
            for (auto& hero : *role.info.mutable_chesses()) hero.mutable_equiped()->clear_content();
            for (const auto& [id, count] : goods) {
                const auto& row = *role.tables.item(id);
                // Equipment is stored one piece per entry and its count is ignored; other items
                // become one stack of that count. Level matters to equipment alone.
                role.store(row.type() == item_type::equipment ? sandbox::make_piece(role, row, level)
                                                              : role.make_item(row, count));
            }
        });
        // Logging on again brings the rewritten role to the client. The marks and requests are
        // cleared after it, so that nothing from the log-on counts in the test.
        log_on_again();
        player.unchecked_items.clear();
        take_requests();
    }

    void set_money(int money) {
        edit_role([=](sandbox::Role& role) { role.info.set_money(money); });
    }

    // For the first weapon of the list.
    void open_operations() {
        tap("MainUI/button_equip");
        tap("EquipmentUI/Button_enhance");
    }

    void open_detail(int chess_id) {
        open_screen<ChessInfo>(driver::hub(*this), ChessInfo::on_top, player.get_all_chess(), chess_id);
        frame();
    }

    // Expects a refusal by the client itself: the message is on screen and nothing was sent. As it
    // checks all requests not yet taken, a test that has sent some must call take_requests first.
    void expect_tip(int number) {
        EXPECT_THAT(texts("MainUI"), Contains(words.error_des(number)));
        EXPECT_THAT(take_requests(), IsEmpty());
    }

    // Waits for exactly one such caption, so a gain announced twice at once does not satisfy it.
    // The amount may be negative, as when a gem is taken out.
    void until_gain(const std::string& name, int amount) {
        const std::string gain = words.gain_des(name, amount);
        until(gain, [&] { return std::ranges::count(texts("MainUI"), gain) == 1; });
    }

    // A bag change that has nothing to do with the screen.
    void receive_a_peach() {
        edit_role([](sandbox::Role& role) { role.award({item_id::energy_potion, 1}); });
    }

    // Slots count from zero. The cast is to a reference, so a slot that holds a gem or another
    // item throws std::bad_cast and fails the test at once. Ask again after a request rather than
    // keep the reference.
    const Equipment& piece_in(int slot) {
        return dynamic_cast<const Equipment&>(*player.bag->slots.at(slot));
    }

    // Bound once per test and still used after log_on_again, so logging on has to refill this
    // object and not replace it.
    Player& player = *Player::instance();
    Localization& words = *Localization::instance();
};

// ---- The list and selling

TEST_F(EquipmentTest, TheListPagesAndStartsOverOnABagChange) {
    tap("MainUI/button_equip");
    shot("equipment_list");
    const std::vector<EquipVo> weapons = player.get_all_equipment_vo(slot_type::weapon);
    // Rounds up to four cards a page: 5 weapons give (5 + 3) / 4 = 2 pages. The default role needs
    // more than four weapons, or there is no second page to drag to.
    const std::size_t pages = (weapons.size() + 3) / 4;
    EXPECT_EQ(text("EquipmentUI/LabelBMFont_has_number"), concat(weapons.size()));
    EXPECT_EQ(text("EquipmentUI/LabelBMFont_user_name"), weapons.front().chess_name);

    drag({800, 300}, {200, 300});
    wait(1);
    EXPECT_EQ(text("EquipmentUI/LabelBMFont_page_number"), concat("2/", pages));
    // A peach changes no weapon, yet the list is rebuilt and returns from page 2 to page 1.
    receive_a_peach();
    EXPECT_EQ(text("EquipmentUI/LabelBMFont_page_number"), concat("1/", pages));

    own_only({});
    tap("MainUI/button_equip");
    shot("equipment_list_empty");
    EXPECT_EQ(text("EquipmentUI/LabelBMFont_page_number"), "1/1");
    // An empty list still has one page, with a placeholder in each of its four places.
    EXPECT_EQ(count("EquipmentUI/img_zanwu"), 4u);
}

TEST_F(EquipmentTest, OnlyNewEquipmentLightsATabAndLookingPutsItOut) {
    own_only({});
    // One new piece and two new gems. The belt has to light its own tab, and the armour tab must
    // stay dark.
    edit_role([](sandbox::Role& role) { role.award({{common_belt, 1}, {ruby, 1}, {jade, 1}}); });
    EXPECT_TRUE(shows("MainUI/button_equip/img_notice"));
    tap("MainUI/button_equip");
    shot("equipment_list_dot");
    EXPECT_TRUE(shows("EquipmentUI/Button_belt/img_notice"));
    EXPECT_FALSE(shows("EquipmentUI/Button_rmor/img_notice"));

    // The belt tab is opened from another tab, which clears its mark. The gems stay unchecked, yet
    // the hub's button goes dark, so gems alone do not light it.
    tap("EquipmentUI/Button_rmor");
    tap("EquipmentUI/Button_belt");
    EXPECT_FALSE(shows("EquipmentUI/Button_belt/img_notice"));
    EXPECT_FALSE(shows("EquipmentUI/img_user"));
    EXPECT_FALSE(shows("MainUI/button_equip/img_notice"));
    EXPECT_THAT(player.unchecked_items, testing::UnorderedElementsAre(ruby, jade));
}

TEST_F(EquipmentTest, AHubBuiltOnTheListFollowsTheBagAndHasItsMarksCleared) {
    own_only({{common_sword, 1}});
    // Set by hand because own_only has just emptied the marks; the hub built next finds one
    // waiting.
    player.unchecked_items = {common_sword};
    // Here the hub scene is created with the list already in it, not by a tap on the hub's button.
    // The list must still follow the bag (level 2 after enhancing) and clear the mark when it is
    // left.
    Director::instance().replace_scene(MainUI::scene_strenthen());
    frame();
    tap("MainUI/EquipmentUI/Button_enhance");
    tap("EquipOpLayer/Panel_Operation/Button_enhance");
    tap("EquipOpLayer/Button_close");
    EXPECT_EQ(text("EquipmentUI/PageView_list/LabelBMFont_equip_level"), "2");
    tap("EquipmentUI/Button_close");
    EXPECT_FALSE(shows("MainUI/button_equip/img_notice"));
}

// Relies on the default role, whose first listed weapon is worn by a hero. The refusal comes from
// the client, and the detail popup stays open.
TEST_F(EquipmentTest, AWornPieceIsNotForSale) {
    tap("MainUI/button_equip");
    tap("EquipmentUI/Button_scale");
    shot("equipment_detail");
    EXPECT_FALSE(shows("OneEquipmentLayer/Button_enhance"));
    tap("OneEquipmentLayer/Button_sell");
    expect_tip(tip::cannot_sell_worn);
    EXPECT_TRUE(shows("OneEquipmentLayer"));
}

// The list puts the halberd first although it lies in slot 1 behind the spear. An epic piece
// brings up a question before the smelting popup; cancelling it closes the detail popup too.
TEST_F(EquipmentTest, APreciousPieceIsSoldAfterAQuestionFromTheSlotThatItHasThen) {
    own_only({{rare_spear, 1}, {epic_halberd, 1}});
    tap("MainUI/button_equip");
    tap("EquipmentUI/Button_scale");
    tap("OneEquipmentLayer/Button_sell");
    shot("equipment_sell");
    tap("ComfirmLayer/Button_cancal");
    EXPECT_FALSE(shows("OneEquipmentLayer"));

    tap("EquipmentUI/Button_scale");
    tap("OneEquipmentLayer/Button_sell");
    tap("ComfirmLayer/Button_sell");
    shot("equipment_smelt");
    // Moves the halberd from slot 1 to slot 0 while the popup is open. The request must then say
    // 0: an index remembered from opening would sell the spear.
    edit_role([](sandbox::Role& role) { std::swap(role.item_in(0), role.item_in(1)); });
    const int money = player.money;
    tap("RongLianLayer/Button_ronglian");
    EXPECT_EQ(last_request<EquipIdx>(GameCommand::sell).ShortDebugString(), "bagIdx: 0");
    EXPECT_EQ(player.bag->count(epic_halberd), 0);
    EXPECT_EQ(text("EquipmentUI/LabelBMFont_has_number"), "1");
    // The gain is worked out from the money before and after the sale, so the test does not depend
    // on a fixed price.
    until_gain(words.money_name, player.money - money);
    expect_state_equals_server();
}

// Index 1 is the spear, after the halberd. With the box ticked, a single sell_all replaces the
// sale by slot and takes the spear, the sword and also the tunic, which belongs to another tab.
// One of four pieces is left.
TEST_F(EquipmentTest, TheTickedBoxSmeltsAllLesserPieces) {
    own_only({{rare_spear, 1}, {common_sword, 1}, {common_tunic, 1}, {epic_halberd, 1}});
    tap("MainUI/button_equip");
    tap("EquipmentUI/Button_scale[1]");
    tap("OneEquipmentLayer/Button_sell");
    tap("RongLianLayer/CheckBox_all");
    tap("RongLianLayer/Button_ronglian");
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::sell_all));
    EXPECT_EQ(player.bag->get_all_equip().size(), 1u);
    EXPECT_FALSE(shows("RongLianLayer"));
    expect_state_equals_server();
}

TEST_F(EquipmentTest, APopupWhosePieceIsGoneCloses) {
    own_only({{rare_spear, 1}, {common_sword, 1}});
    tap("MainUI/button_equip");
    tap("EquipmentUI/Button_scale");
    shot("equipment_detail_spare");
    // Takes the shown piece away on the server. The popup has nothing left to act on and must
    // close by itself.
    edit_role([](sandbox::Role& role) { role.pay({rare_spear, 1}); });
    EXPECT_FALSE(shows("OneEquipmentLayer"));

    tap("EquipmentUI/Button_scale");
    tap("OneEquipmentLayer/Button_sell");
    // The second piece goes while the link is down, so the popup learns of it from the state
    // loaded on reconnecting and not from a single bag change.
    drop_link();
    edit_role([](sandbox::Role& role) { role.pay({common_sword, 1}); });
    reconnect();
    EXPECT_FALSE(shows("RongLianLayer"));
    EXPECT_EQ(text("EquipmentUI/LabelBMFont_has_number"), "0");
}

// ---- Enhancing

TEST_F(EquipmentTest, EnhancingPlaysItsCaptionsWhateverRefreshesFollow) {
    // The ruby takes slot 0, which puts the halberd in slot 1. The expected bagIdx 1 thus tells a
    // bag slot from a place in the list, where the halberd is first.
    own_only({{ruby, 1}, {epic_halberd, 1}}, 5);
    const int cost = *MetaData::instance()->get_equip_lv_up_cost(quality::purple, 5);
    // One coin short, the nearest case that must be refused; the exact price is tried further down
    // and leaves 0.
    set_money(cost - 1);
    open_operations();
    tap("EquipOpLayer/Panel_Operation/Button_enhance");
    expect_tip(tip::cannot_afford);
    tap("EquipOpLayer/Button_enhance_max");
    EXPECT_THAT(take_requests(), IsEmpty());

    wait(5);
    set_money(cost);
    take_sounds();
    tap("EquipOpLayer/Panel_Operation/Button_enhance");
    EXPECT_EQ(last_request<EquipIdx>(GameCommand::enhance_equip).ShortDebugString(), "bagIdx: 1");
    EXPECT_EQ(text("EquipOpLayer/Panel_Operation/enhance_level"), "6");
    EXPECT_EQ(text("EquipOpLayer/LabelBMFont_has_money"), "0");
    // One level adds the piece's growth value to its attack, so the caption shows gv.
    until_gain(words.attr_des(attribute::attack), piece_in(1).gv);
    // This refresh arrives while the effect is still running and must neither cut the captions off
    // nor start them again.
    receive_a_peach();

    until("EquipOpLayer/caption");
    // The sound belongs to a later moment than the first caption: none has played yet, and 0.3
    // seconds on there is exactly one. A second would mean that the refresh had restarted the
    // effect.
    EXPECT_THAT(take_sounds(), IsEmpty());
    wait(0.3f);
    shot("equipment_enhanced");
    EXPECT_EQ(picture("EquipOpLayer/caption[1]"), "DJJ1.png");
    EXPECT_THAT(take_sounds(), ElementsAre("sounds/DATIE.ogg"));
    wait(1);
    EXPECT_FALSE(shows("EquipOpLayer/qhdl"));
    expect_state_equals_server();
}

TEST_F(EquipmentTest, EnhancingToTheLimitNeedsVipAndIsNewsFromLevelFifty) {
    edit_role([](sandbox::Role& role) {
        // The leader's level limits the piece's, so this lets the sword rise to the level that
        // makes news. The money is ample, which leaves the VIP level as the one ground for
        // refusal.
        role.leader().set_level(BroadcastData::notable_level);
        role.info.set_money(100'000'000);
    });
    own_only({{common_sword, 1}});
    open_operations();
    // Lowers the VIP level in the client alone. It has to be put back before the state is compared
    // with the server's.
    const int vip_level = std::exchange(player.vip_lv, 1);
    tap("EquipOpLayer/Button_enhance_max");
    expect_tip(tip::enhance_max_needs_vip);

    player.vip_lv = vip_level;
    tap("EquipOpLayer/Button_enhance_max");
    EXPECT_EQ(piece_in(0).lv, BroadcastData::notable_level);
    const auto news = BroadcastData::instance()->get_broadcast();
    EXPECT_EQ(std::tie(news.role_name, news.id, news.level),
              std::tie(player.name, common_sword, piece_in(0).lv));
    // In the middle of the longer effect there are no captions yet, and both buttons are locked
    // against a second request.
    wait(1.5f);
    EXPECT_TRUE(shows("EquipOpLayer/qhdl"));
    EXPECT_FALSE(shows("EquipOpLayer/caption"));
    for (const char* button : {"Button_enhance", "Button_enhance_max"})
        EXPECT_FALSE(node(concat("EquipOpLayer/Panel_Operation/", button)).is_touchable());
    wait(4);
    shot("equipment_at_limit");
    expect_state_equals_server();
}

// A worn piece has no bag slot. The request carries its slot type in bagIdx, 2 for a belt, and
// names the wearer in chessId.
TEST_F(EquipmentTest, AWornPieceIsEnhancedByItsSlotTypeAlsoAfterARefusal) {
    own_only({{common_belt, 1}});
    open_detail(bramble);
    tap("ChessInfo/equip_img2");
    tap("ChangeEquipLayer/Button_on");
    tap("ChessInfo/equip_img2");
    tap("ChessEquipLayer/Button_enhance");

    // After the refusal no effect may play, and the next tap must send again. A request still held
    // as pending would block it.
    refuse_next(GameCommand::enhance_equip);
    tap("EquipOpLayer/Panel_Operation/Button_enhance");
    EXPECT_FALSE(shows("EquipOpLayer/qhdl"));
    tap("EquipOpLayer/Panel_Operation/Button_enhance");
    EXPECT_EQ(last_request<EquipIdx>(GameCommand::enhance_equip).ShortDebugString(),
              "bagIdx: 2 chessId: 1001");
    EXPECT_EQ(text("EquipOpLayer/Panel_info/enhance_level"), "2");
    expect_state_equals_server();
}

TEST_F(EquipmentTest, APieceWithoutAPriceIsBeyondAnyPurse) {
    own_only({{common_sword, 1}});
    set_money(std::numeric_limits<int>::max());
    // With no row for the cost, the largest possible purse must still be too small. Reading the
    // gap as a price of 0 would let the request through.
    MetaData::instance()->_equip_lv_up_cost.clear();
    open_operations();
    for (const char* button : {"Button_enhance", "Button_enhance_max"}) {
        tap(concat("EquipOpLayer/Panel_Operation/", button));
        expect_tip(tip::cannot_afford);
    }
}

// Over the stage map each change reaches the operations several times, by different ways.
TEST_F(EquipmentTest, ADroppedPieceIsWornEnhancedAndRecastOverTheStageMap) {
    own_only({{legendary_sword, 1}, {item_id::recast_stone, 1}});
    // Read while the sword is still in slot 0. Once it is worn it is no longer in the bag, so the
    // new growth is looked up in the equipment list instead.
    const int old_growth = piece_in(0).gv;
    tap("MainUI/Button_pve");
    open_item_popup(node("PveLayer"), ItemOccasion::stage_drop, legendary_sword);
    tap("LootEquipmentLayer/Button_wear");
    tap("PveLayer/ChessInfo/equip_img0");
    tap("ChangeEquipLayer/Button_on");
    tap("ChessInfo/equip_img0");
    tap("ChessEquipLayer/Button_enhance");

    take_sounds();
    tap("EquipOpLayer/Panel_Operation/Button_enhance");
    wait(1.4f);
    EXPECT_EQ(picture("EquipOpLayer/caption[1]"), "DJJ1.png");
    // One enhancement plays one sound, however many refreshes reach the layer.
    EXPECT_THAT(take_sounds(), ElementsAre("sounds/DATIE.ogg"));

    tap("EquipOpLayer/Button_recasting");
    tap("EquipOpLayer/Button_reset");
    until("EquipOpLayer/img_result");
    EXPECT_EQ(text("img_result/equip_grouth_number_pre"), concat(old_growth));
    EXPECT_EQ(text("img_result/equip_grouth_number"),
              concat(player.get_all_equipment_vo(slot_type::weapon).at(0).gv));
    expect_state_equals_server();
}

// ---- Gems and recasting

TEST_F(EquipmentTest, ShutTabsSayWhatOpensThem) {
    open_operations();
    shot("equipment_enhance");
    // Removes the stages from the client's record, which shuts both tabs.
    for (const int stage : {gate::gems, gate::recast}) player.pve_stars[difficulty::easy].erase(stage);
    tap("EquipOpLayer/Panel_menu/Button_insert");
    shot("equipment_gate");
    EXPECT_TRUE(shows("EquipOpLayer/img_notice/Label1"));
    wait(3);
    tap("EquipOpLayer/Button_recasting");
    EXPECT_FALSE(shows("EquipOpLayer/img_notice/Label1"));
    // The second notice has its own full time. At this point the first is 4.9 seconds old and the
    // second 1.9; if the first one's timer still ran, it could hide the second too early. At 4.1
    // seconds the second is gone.
    wait(1.9f);
    EXPECT_EQ(node("EquipOpLayer/img_notice/Label2").parent()->opacity(), 255);
    wait(2.2f);
    EXPECT_FALSE(shows("EquipOpLayer/img_notice"));
    // A shut tab does not take the highlight, so the menu still shows where the player is.
    EXPECT_TRUE(node<Widget>("EquipOpLayer/Panel_menu/Button_enhance").is_highlighted());
}

TEST_F(EquipmentTest, AGemIsSetAndTakenOutUnlessTheBagIsFull) {
    // Slots 0 to 3 hold two rubies, the halberd, four jades and one more ruby. The chooser leaves
    // the halberd out, so its third entry, index 2, is the ruby in slot 3: gemIdx 3.
    // Button_insert02 is the second socket, counted from zero as slotIdx 1.
    own_only({{ruby, 2}, {epic_halberd, 1}, {jade, 4}, {ruby, 1}});
    const int value = MetaData::instance()->get_item(ruby)->vs[gem_vs::value];
    open_operations();
    tap("EquipOpLayer/Panel_menu/Button_insert");
    tap("EquipOpLayer/Button_insert02");
    shot("equipment_gem_chooser");
    take_sounds();
    tap("ChooseInsertGemLayer/Button_insert[2]");
    EXPECT_THAT(take_sounds(), ElementsAre("sounds/XQ.ogg"));
    EXPECT_EQ(last_request<client_game::Inlay>(GameCommand::inlay).ShortDebugString(),
              "gemIdx: 3 eqpIdx { bagIdx: 1 } slotIdx: 1");
    EXPECT_EQ(text("EquipOpLayer/Panel_info/Label_attr02"), concat(value));
    until_gain(words.attr_des(attribute::attack), value);
    expect_state_equals_server();
    wait(4);
    shot("equipment_gems");

    tap("EquipOpLayer/Button_isassemble02");
    until_gain(words.attr_des(attribute::attack), -value);
    // The ruby taken out is back: 2 in the first stack and 1 returned make 3.
    EXPECT_EQ(player.bag->count(ruby), 3);
    expect_state_equals_server();

    tap("EquipOpLayer/Button_insert01");
    tap("ChooseInsertGemLayer/Button_insert[1]");
    edit_role([](sandbox::Role& role) {
        // Of four jades one is in the socket; paying the other three leaves no stack that it could
        // join. The tunics come second because their number is the room left after that. In the
        // other order, a freed slot could take the gem.
        role.pay({jade, 3});
        role.award({common_tunic, sandbox::bag_slots - role.bag().content_size()});
    });
    tap("EquipOpLayer/Button_isassemble01");
    EXPECT_THAT(texts("MainUI"), Contains(words.error_des(common::Fail::bag_full)));
    EXPECT_TRUE(shows("EquipOpLayer/Image_gem01"));
    expect_state_equals_server();
}

// Neither button may show: without a socket there is nothing to fill and nothing to empty.
TEST_F(EquipmentTest, APieceWithoutSocketsOffersNone) {
    own_only({{common_sword, 1}});
    open_operations();
    tap("EquipOpLayer/Panel_menu/Button_insert");
    shot("equipment_no_sockets");
    EXPECT_FALSE(shows("EquipOpLayer/Button_insert01"));
    EXPECT_FALSE(shows("EquipOpLayer/Button_isassemble01"));
}

TEST_F(EquipmentTest, ARecastShowsItsResultOnceAndOnlyInItsTab) {
    own_only({{legendary_sword, 1}, {item_id::recast_stone, 2}}, 9);
    const int old_growth = piece_in(0).gv;
    open_operations();
    tap("EquipOpLayer/Button_recasting");
    shot("equipment_recast");
    // A refresh before any recast must not be taken for the answer to one, so no effect starts.
    receive_a_peach();
    EXPECT_FALSE(shows("EquipOpLayer/qhdl"));

    tap("EquipOpLayer/Button_reset");
    EXPECT_EQ(text("EquipOpLayer/LabelBMFont_xuantie_has"), "1");
    // At 1.8 seconds a refresh must not bring the result forward; at 2.1 it is there, and a
    // further refresh must not remove it.
    wait(1.8f);
    receive_a_peach();
    EXPECT_FALSE(shows("EquipOpLayer/img_result"));
    wait(0.3f);
    receive_a_peach();
    shot("equipment_recast_result");
    EXPECT_EQ(text("EquipOpLayer/img_result/equip_grouth_number_pre"), concat(old_growth));
    EXPECT_EQ(text("EquipOpLayer/img_result/equip_grouth_number"), concat(piece_in(0).gv));
    tap("EquipOpLayer/Button_ok");
    EXPECT_FALSE(shows("EquipOpLayer/img_result"));
    expect_state_equals_server();

    tap("EquipOpLayer/Button_reset");
    // Leaving the tab drops the result of the running recast: it does not turn up on returning
    // after three seconds.
    tap("EquipOpLayer/Panel_menu/Button_insert");
    wait(3);
    tap("EquipOpLayer/Button_recasting");
    EXPECT_FALSE(shows("EquipOpLayer/img_result"));
    // expect_tip wants no requests, so those already sent are dropped. Both stones are used up by
    // now, and the third recast is refused by the client.
    take_requests();
    tap("EquipOpLayer/Button_reset");
    expect_tip(tip::cannot_afford);
}

TEST_F(EquipmentTest, ARecastThatDrawsTheSameGrowthStillShowsAResult) {
    own_only({{legendary_sword, 1}, {item_id::recast_stone, 1}});
    open_operations();
    tap("EquipOpLayer/Button_recasting");
    // The server leaves the recast unanswered. The stone is then taken by hand, so the client sees
    // the cost paid while the growth is unchanged, just as if the same value had been drawn.
    // Waiting for a different growth would wait for ever.
    ignore_next(GameCommand::recast_equip);
    tap("EquipOpLayer/Button_reset");
    edit_role([](sandbox::Role& role) { role.pay({item_id::recast_stone, 1}); });
    until("EquipOpLayer/img_result");
}

// ---- Changing

TEST_F(EquipmentTest, APieceIsWornReplacedAndPassedToAnotherHero) {
    own_only({{common_sword, 1}, {epic_halberd, 1}});
    // Gives 0 for an empty hand, so an expected 0 means that the hero wears no weapon.
    const auto weapon_of = [this](int chess_id) {
        const auto weapon = player.get_chess(chess_id)->get_equiped(slot_type::weapon);
        return weapon ? weapon->meta->id : 0;
    };
    open_detail(bramble);
    tap("ChessInfo/equip_img0");
    // The halberd heads the chooser, so index 1 is the sword.
    tap("ChangeEquipLayer/Button_on[1]");
    EXPECT_FALSE(shows("ChangeEquipLayer"));
    EXPECT_EQ(weapon_of(bramble), common_sword);
    expect_state_equals_server();

    wait(3);
    tap("ChessInfo/equip_img0");
    tap("ChessEquipLayer/Button_change");
    shot("equipment_change");
    // Putting on the halberd returns the sword to the bag in the same step; nothing has to be
    // taken off first.
    tap("ChangeEquipLayer/Button_on");
    EXPECT_EQ(weapon_of(bramble), epic_halberd);
    EXPECT_EQ(player.bag->count(common_sword), 1);
    expect_state_equals_server();
    tap("ChessInfo/Button_close");

    open_detail(player.main_chess_id);
    tap("ChessInfo/equip_img0");
    // The leader's hand is empty. The button belongs to the halberd that bramble wears, and it has
    // to come off there before the leader can put it on.
    tap("ChangeEquipLayer/Button_off");
    EXPECT_EQ(weapon_of(bramble), 0);
    EXPECT_FALSE(shows("ChangeEquipLayer/Button_off"));
    expect_state_equals_server();
    tap("ChangeEquipLayer/Button_on");
    EXPECT_EQ(weapon_of(player.main_chess_id), epic_halberd);
    expect_state_equals_server();
}

TEST_F(EquipmentTest, APieceStaysOnItsWearerWhileTheBagIsFull) {
    edit_role([](sandbox::Role& role) {
        // Fills the slots that are left with tunics, so a piece taken off has nowhere to go.
        role.award({common_tunic, sandbox::bag_slots - role.bag().content_size()});
    });
    // A copy, so the owner's id still stands after the requests that follow.
    const EquipVo worn = player.get_all_equipment_vo(slot_type::weapon).front();
    open_detail(worn.owner_chess_id);
    tap("ChessInfo/equip_img0");
    tap("ChessEquipLayer/Button_change");
    tap("ChangeEquipLayer/Button_off");
    EXPECT_THAT(texts("MainUI"), Contains(words.error_des(common::Fail::bag_full)));
    EXPECT_TRUE(player.get_chess(worn.owner_chess_id)->get_equiped(slot_type::weapon));
    expect_state_equals_server();
}

TEST_F(EquipmentTest, AChooserWithNothingToOfferShowsEmptyPlacesAndCanBeLeft) {
    own_only({{rare_spear, 1}});
    open_operations();
    tap("EquipOpLayer/Panel_menu/Button_insert");
    // The spear has a socket but the bag holds no gem, which gives a chooser of four empty places.
    // Each layer must still let the player back out.
    tap("EquipOpLayer/Button_insert01");
    shot("equipment_gem_chooser_empty");
    EXPECT_EQ(count("ChooseInsertGemLayer/img_zanwu"), 4u);
    tap("ChooseInsertGemLayer/Button_pre");
    tap("EquipOpLayer/Button_pre");
    tap("EquipmentUI/Button_close");

    open_detail(bramble);
    tap("ChessInfo/equip_img3");
    shot("equipment_change_empty");
    EXPECT_EQ(count("ChangeEquipLayer/img_zanwu"), 4u);
    tap("ChangeEquipLayer/Button_close");
    EXPECT_FALSE(shows("ChangeEquipLayer"));
    // Looking through empty choosers asks nothing of the server.
    EXPECT_THAT(take_requests(), IsEmpty());
}

TEST_F(EquipmentTest, ALeaderNamedLikeTheWearerKeepsItsOwnPiece) {
    const EquipVo worn = player.get_all_equipment_vo(slot_type::belt).front();
    ASSERT_NE(worn.owner_chess_id, player.main_chess_id);
    // Gives the leader the wearer's name. A chooser that found the owner by name could then take
    // the belt from the wrong hero; the owner's id keeps them apart.
    edit_role([&](sandbox::Role& role) { role.info.set_name(worn.chess_name); });
    log_on_again();
    ASSERT_EQ(player.main_chess()->name(), worn.chess_name);

    open_detail(player.main_chess_id);
    tap("ChessInfo/equip_img2");
    tap("ChessEquipLayer/Button_change");
    tap("ChangeEquipLayer/Button_off");
    EXPECT_FALSE(player.get_chess(worn.owner_chess_id)->get_equiped(slot_type::belt));
    EXPECT_TRUE(player.main_chess()->get_equiped(slot_type::belt));
}

}  // namespace
