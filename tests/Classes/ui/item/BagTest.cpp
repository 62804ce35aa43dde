// The bag, its popups and casting.
#include "Classes/data/BroadcastData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Parse.h"
#include "Classes/model/Player.h"
#include "Classes/ui/item/BagPopups.h"
#include "Classes/ui/item/RandomBagLayers.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"
#include "tests/support/WholeMessage.h"
#include "tools/driver/Screens.h"

namespace {

using namespace sandbox::ware;
using sandbox::Goods;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Three gems of one grade make one of the next, in the order of this list.
constexpr int chipped_jade = 20001;  // combines without fail
constexpr int rough_jade = 20002;
constexpr int cut_jade = 20003;
constexpr int flawless_jade = 20004;
constexpr int radiant_jade = 20005;  // the last grade
constexpr int spear_plan = 40003;
constexpr int halberd_plan = 40004;
constexpr int halberd = 10004;

std::string name_of(int item) {
    return MetaData::instance()->item_name(item);
}

// The fixture changes the role on the server side and then works the bag through taps, so what is
// checked has passed through both the client's model and its screens.
class BagTest : public HubTest {
protected:
    // Leaves nothing in the bag but these stacks, a slot for each, and no marks.
    void hold(const std::vector<Goods>& stacks) {
        // Repeated items stay in separate stacks, which tests of per-stack behaviour rely on. An
        // entry without a count stands for one piece.
        edit_role([&](sandbox::Role& role) {
            role.bag().clear_content();
            for (const auto [id, count] : stacks) role.store(role.make_item(*role.tables.item(id), count));
        });
        // Cleared after the edit, so that marks raised by the new stacks go as well.
        player.unchecked_items.clear();
    }

    // The server carries the change out, and the client learns of it only from the log-on that follows.
    void change_while_cut_off(const std::function<void(sandbox::Role&)>& change) {
        drop_link();
        edit_role(change);
        reconnect();
    }

    void open_bag(const std::string& tab = {}) {
        tap("MainUI/button_bag");
        if (!tab.empty()) tap(tab);
    }

    // A button of the item's card on the page in view.
    Widget& card_button(int item, const std::string& name = "Button_use") {
        // Cards are told apart by the item id in the button's tag. Only the current page is
        // searched, so the right tab and page must be open first. Hidden buttons are found too,
        // which lets tests ask whether a use is offered.
        PageView& view = node<PageView>("BagLayer/PageView_list");
        for (const auto& card : view.page(view.page_index())->children())
            if (auto* button = card->find<Widget>(name); button && button->tag() == item) return *button;
        throw std::runtime_error(concat("no card for item ", item));
    }
    void press(const Node& button) { tap_at(button.world_box().center()); }
    void use(int item) { press(card_button(item)); }
    void inspect(int item) { press(card_button(item, "Button_scale")); }

    void turn_page() {
        drag({780, 400}, {180, 400});
        wait(1);
    }
    std::string page() { return text("BagLayer/LabelBMFont_page_number"); }
    int held(int item) const { return player.bag->count(item); }

    // The message must be on screen and no request may have gone out. Requests from earlier steps
    // would count as well, so a test that has sent some calls take_requests beforehand.
    void expect_refused_with(int tip, const std::string& argument = {}) {
        EXPECT_THAT(texts("MainUI"), Contains(fill_in(Localization::instance()->error_des(tip), argument)));
        EXPECT_THAT(take_requests(), IsEmpty());
    }

    // The item of the oldest announcement, if that is the player's own.
    int announced() {
        // Gives 0 when the oldest news belongs to somebody else, so a test expecting 0 only rules
        // out news of the player's own.
        const auto news = BroadcastData::instance()->get_broadcast();
        return news.role_name == player.name ? news.id : 0;
    }

    Player& player = *Player::instance();
};

TEST_F(BagTest, KeepsItsPageAcrossTabsAndChangesAsFarAsThereArePages) {
    // With four cards to a page, the five goods and the five gems need two pages each. Using up
    // the only potion leaves four goods, so the second page goes and the view falls back to 1/1.
    hold({{bamboo_primer},
          {adepts_handbook},
          {masters_scroll},
          {cloud_key},
          {item_id::energy_potion},
          {chipped_jade},
          {rough_jade},
          {cut_jade},
          {flawless_jade},
          {radiant_jade},
          {halberd},
          {spear_plan}});
    open_bag();
    turn_page();
    EXPECT_EQ(page(), "2/2");
    tap("Button_Gem");
    EXPECT_EQ(page(), "2/2");
    tap("Button_goods");
    use(item_id::energy_potion);
    EXPECT_EQ(page(), "1/1");
    // The key's card is there, but its use button is hidden.
    EXPECT_FALSE(card_button(cloud_key).is_visible());

    tap("Button_box");
    EXPECT_EQ(count("BagLayer/PageView_list/img_zanwu"), 4);
    shot("bag_empty");
    tap("BagLayer/Button_close");
    EXPECT_FALSE(shows("BagLayer"));
}

TEST_F(BagTest, EachTabClearsOnlyItsOwnMarks) {
    // One mark for each of the three tabs, plus a halberd, which none of them clears. Opening the
    // bag shows the goods tab and so removes the potion's mark at once.
    player.unchecked_items = {chipped_jade, item_id::energy_potion, coin_purse, halberd};
    open_bag();
    EXPECT_THAT(player.unchecked_items, ElementsAre(chipped_jade, coin_purse, halberd));
    EXPECT_TRUE(shows("Button_Gem/img_notice"));

    tap("Button_Gem");
    EXPECT_FALSE(shows("Button_Gem/img_notice"));
    EXPECT_TRUE(shows("Button_box/img_notice"));
    EXPECT_TRUE(shows("button_bag/img_notice"));
    tap("Button_box");
    // The halberd is still marked here, yet it does not light the notice on the bag button.
    EXPECT_FALSE(shows("button_bag/img_notice"));
    EXPECT_THAT(player.unchecked_items, ElementsAre(halberd));
}

TEST_F(BagTest, APotionIsDrunkFromEachStackAndABookLeadsToTheHeroes) {
    // The card shows 2 + 1 + 1 = 4 potions. One tap drinks one from each of the three stacks,
    // which makes three requests and 30 energy and leaves 4 - 3 = 1.
    hold({{item_id::energy_potion, 2},
          {item_id::xp_book},
          {item_id::energy_potion},
          {item_id::energy_potion}});
    const int energy = player.energy;
    open_bag();
    EXPECT_EQ(text("PageView_list/baglist[1]/LabelBMFont_goods_number"), "4");
    use(item_id::energy_potion);
    EXPECT_THAT(take_requests(), SizeIs(3));
    EXPECT_EQ(player.energy, energy + 30);
    EXPECT_EQ(text("PageView_list/baglist[1]/LabelBMFont_goods_number"), "1");

    use(item_id::xp_book);
    // Tapping the book only opens the list of heroes; it is spent once a hero is chosen there.
    tap("BagLayer/ChessList/Button_use");
    EXPECT_EQ(held(item_id::xp_book), 0);
    expect_state_equals_server();
}

TEST_F(BagTest, EachKindOfRandomBoxShowsWhatItGave) {
    open_bag("Button_box");
    for (const auto& [box, popup] : {std::pair<int, std::string>{item_id::formula_box, "LootFormulaLayer"},
                                     {bronze_chest, "LootGoodLayer"},
                                     {item_id::gem_box, "LootGemLayer"},
                                     {sealed_reliquary, "LootEquipmentLayer"}}) {
        SCOPED_TRACE(popup);
        // The contents are swapped while the bag stays open, so use also depends on the cards
        // having been redrawn. The key is there for sealed_reliquary, which is refused without
        // one.
        hold({{box}, {cloud_key}});
        use(box);
        EXPECT_EQ(held(box), 0);
        tap("BagLayer/" + popup + "/Button_continue");
        expect_state_equals_server();
    }

    hold({{sealed_reliquary}});
    // Drops the requests of the loop above, so that the check for none sent covers this tap alone.
    take_requests();
    use(sealed_reliquary);
    expect_refused_with(tip::not_enough, name_of(cloud_key));
}

TEST_F(BagTest, APieceFromABoxIsWornAtOnceAndFreesItsSlot) {
    // With nothing worn, the new piece replaces nothing. Otherwise the old piece would return to
    // the bag and the slot count would not drop to 0.
    edit_role([](sandbox::Role& role) {
        for (auto& hero : *role.info.mutable_chesses()) hero.mutable_equiped()->clear_content();
    });
    log_on_again();
    hold({{sealed_reliquary}, {cloud_key}});
    open_bag("Button_box");
    use(sealed_reliquary);
    // Box and key are both spent, so the one occupied slot is the new piece.
    EXPECT_EQ(text("Label_slots"), "1/200");
    tap("LootEquipmentLayer/Button_wear");
    // What the box gives is random, so the slot to tap is read from the piece itself.
    tap(concat("BagLayer/ChessInfo/equip_img", player.bag->get_all_equip().at(0)->slot_type()));
    tap("ChangeEquipLayer/Button_on");
    EXPECT_EQ(text("Label_slots"), "0/200");
    expect_state_equals_server();
}

TEST_F(BagTest, AFixedBoxLetsItsContentsFlyForEachStack) {
    // Two stacks of one box each: a single tap opens both, and four potions arrive, two from each
    // box.
    hold({{travellers_bundle}, {travellers_bundle}});
    open_bag("Button_box");
    use(travellers_bundle);
    EXPECT_EQ(held(item_id::energy_potion), 4);
    const Node& flying = node("flying_contents");
    EXPECT_THAT(flying.children(), SizeIs(8));
    wait(1);
    // The contents leave in turn: of eight nodes six remain after one second and none after two
    // and a half.
    EXPECT_THAT(flying.children(), SizeIs(6));
    wait(1.5f);
    EXPECT_THAT(flying.children(), IsEmpty());
    expect_state_equals_server();
}

TEST_F(BagTest, AFullBagKeepsItsBoxShutAndShowsNoContents) {
    // Every slot is taken: 199 halberds and the box in the first slot make 200/200.
    std::vector<Goods> stacks(PlayerBag::capacity, {halberd});
    stacks[0] = {travellers_bundle};
    hold(stacks);
    open_bag("Button_box");
    EXPECT_EQ(text("Label_slots"), "200/200");
    use(travellers_bundle);
    EXPECT_THAT(texts("MainUI"), Contains(Localization::instance()->error_des(common::Fail::bag_full)));
    // The flight must wait for the server's consent; started on the tap, it would show contents
    // that were refused.
    EXPECT_THAT(node("flying_contents").children(), IsEmpty());
    EXPECT_EQ(held(travellers_bundle), 1);
    expect_state_equals_server();
}

TEST_F(BagTest, GoodsAreSoldFromTheFirstStackAndGemsFromTheLastAtThatMoment) {
    // Keys are sold from the first stack, so 3 - 1 = 2 remain.
    hold({{cloud_key, 1}, {chipped_jade, 1}, {cloud_key, 2}, {chipped_jade, 2}});
    const int money = player.money;
    open_bag();
    inspect(cloud_key);
    EXPECT_EQ(text("OneBagLayer/LabelBMFont_has_number"), "3");
    tap("OneBagLayer/Button_sell");
    EXPECT_EQ(held(cloud_key), 2);
    EXPECT_GT(player.money, money);

    tap("Button_Gem");
    inspect(chipped_jade);
    // The bag changes beneath the open popup. The last gem stack was in slot 3, where the halberd
    // now lies, and is now in slot 1. The sale must look the stack up again: it takes the two gems
    // there, leaving one, and must not touch the halberd.
    hold({{chipped_jade, 1}, {chipped_jade, 2}, {cloud_key}, {halberd}});
    tap("BagGemInfo/Button_sell");
    EXPECT_FALSE(shows("BagGemInfo"));
    EXPECT_EQ(held(chipped_jade), 1);
    EXPECT_EQ(held(halberd), 1);
    expect_state_equals_server();

    inspect(chipped_jade);
    ASSERT_TRUE(shows("BagGemInfo"));
    // With no such gem left, the popup has to close by itself.
    hold({{cloud_key}});
    EXPECT_FALSE(shows("BagGemInfo"));
}

TEST_F(BagTest, AFixedBoxListsItsContentsWhichCanBeLookedAt) {
    hold({{coin_purse}, {item_id::first_charge_gift}});
    open_bag("Button_box");
    inspect(coin_purse);
    EXPECT_EQ(text("img1/Label_item_number"), "5000");
    // The purse holds a single item, so the second place has nothing to look at.
    EXPECT_FALSE(node("RandomBagItemsLayer/Button2").is_touchable());
    shot("box_one_item");
    tap("RandomBagItemsLayer/Button_close");

    inspect(item_id::first_charge_gift);
    EXPECT_EQ(text("LabelBMFont_item2"), name_of(halberd));
    tap("RandomBagItemsLayer/Button2");
    EXPECT_TRUE(shows("RandomBagItemsLayer/LootEquipmentLayer"));
    // The piece is only being previewed, so it cannot be put on.
    EXPECT_FALSE(shows("Button_wear"));
}

TEST_F(BagTest, ABoughtBoxShowsTheFirstItemOfTheAnswer) {
    open_screen<RandomBagTreasureLayer>(driver::hub(*this), RandomBagTreasureLayer::placement);
    // The answer is pushed without a purchase before it. It carries two items, of which the popup
    // must show the first.
    push(GameCommand::buy, whole_message<client_game::BuyACK>(
                               concat("items { itemId: ", halberd, " } items { itemId: ", cloud_key, " }")));
    EXPECT_EQ(text("RandomBagTreasureLayer/LabelBMFont_item"), name_of(halberd));
    EXPECT_FALSE(shows("Button_buy"));
    tap("Button_close_0");
    EXPECT_FALSE(shows("RandomBagTreasureLayer"));
}

class SynthesisTest : public BagTest {
protected:
    // The gem must be one that can be combined, with at least three held, because its card offers
    // no use button otherwise.
    void open_synthesis(Goods gems) {
        hold({gems});
        open_bag("Button_Gem");
        use(gems.item_id);
    }
    // Searches below GemBagLayer only, as names like Button and Button_close are not unique to it.
    Node& widget(std::string_view name) { return node("GemBagLayer").get(name); }
    void compose() {
        press(widget("Button"));
        // Outlasts the moment when the gems meet, which is when the request goes out; at 0.9
        // seconds nothing has been sent yet.
        wait(1.1f);
    }
    void answer(const std::string& ack) {
        answer_next(GameCommand::compose_gem, whole_message<client_game::ComposeGemACK>(ack));
    }
};

TEST_F(SynthesisTest, IsOfferedForThreeGemsThatHaveANextGrade) {
    hold({{chipped_jade, 2}, {rough_jade, 2}, {rough_jade}, {radiant_jade, 3}});
    open_bag("Button_Gem");
    // Two chipped_jade are too few, radiant_jade has no next grade, and rough_jade reaches three
    // only by adding its stacks, 2 + 1. It comes last because its popup stays open for the steps
    // after the loop.
    for (const auto& [gem, offered] :
         {std::pair{chipped_jade, false}, {radiant_jade, false}, {rough_jade, true}}) {
        SCOPED_TRACE(gem);
        EXPECT_EQ(card_button(gem).is_visible(), offered);
        inspect(gem);
        press(node("Button_synthesis"));
        EXPECT_EQ(shows("GemBagLayer"), offered);
        if (!offered) tap("BagGemInfo/Button_close");
    }
    EXPECT_FALSE(shows("BagGemInfo"));
    compose();
    // This grade can fail, so either outcome is accepted.
    EXPECT_TRUE(shows("LootGemLayer") || shows("img_sucess"));
    expect_state_equals_server();
}

TEST_F(SynthesisTest, TheGemsMeetAndTheNewOneIsShown) {
    open_synthesis({chipped_jade, 4});
    EXPECT_EQ(text("LabelBMFont_rrate"), "100%");
    const Vec2 place = widget("img1").position();
    press(widget("Button"));
    wait(0.9f);
    EXPECT_EQ(widget("img1").position(), widget("img2").position());
    // While the gems are moving, neither closing nor a second press may take effect. The single
    // request counted after the wait confirms that the press was not queued.
    press(widget("Button_close"));
    press(widget("Button"));
    EXPECT_THAT(take_requests(), IsEmpty());

    wait(2);
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::compose_gem));
    EXPECT_EQ(text("GemBagLayer/LootGemLayer/LabelBMFont_goods_name"), name_of(rough_jade));
    tap("LootGemLayer/Button_continue");
    shot("synthesis_one_left");
    // 4 - 3 = 1, so only the first picture remains, back in its old place, and the button is
    // locked.
    EXPECT_EQ(text("Label_gem_left"), "1");
    EXPECT_EQ(widget("img1").position(), place);
    EXPECT_TRUE(widget("img1").is_visible());
    EXPECT_FALSE(widget("img2").is_visible());
    EXPECT_FALSE(widget("Button").is_touchable());
    EXPECT_EQ(announced(), 0);
    expect_state_equals_server();
}

TEST_F(SynthesisTest, AFailureCostsAGemAndAnEpicSuccessIsAnnounced) {
    // Enough for every try: 25 successes at three gems each use 75 of the 90.
    open_synthesis({flawless_jade, 90});
    int before = 0;
    for (int tries = 0; tries < 25 && !shows("img_sucess"); ++tries) {
        if (shows("LootGemLayer")) tap("LootGemLayer/Button_continue");
        // Taken anew before each try, so that the difference below is the loss of the failed try
        // alone. Despite its name, img_sucess is what appears on a failure.
        before = held(flawless_jade);
        compose();
    }
    wait(1);
    shot("synthesis_failed");
    EXPECT_EQ(text("LabelBMFont_lose_number"), concat(before - held(flawless_jade)));
    expect_state_equals_server();
    tap("img_sucess/Button_continue");

    // Success is scripted, since the true outcome is left to chance. It follows the comparison
    // with the server, which is not repeated after it.
    answer("ok: true");
    compose();
    EXPECT_TRUE(shows("LootGemLayer"));
    EXPECT_EQ(announced(), radiant_jade);
}

TEST_F(SynthesisTest, ARefusalOrALostAnswerFreesThePopupWithTheTrueCount) {
    open_synthesis({chipped_jade, 3});
    const Vec2 place = widget("img3").position();
    // A refusal must put the gems back in place and leave the button usable for the next try.
    refuse_next(GameCommand::compose_gem);
    compose();
    EXPECT_EQ(widget("img3").position(), place);

    ignore_next(GameCommand::compose_gem);
    compose();
    EXPECT_THAT(take_requests(), SizeIs(2));
    // The server takes one gem although its answer was lost. The log-on must correct the count to
    // 3 - 1 = 2 and leave the button locked, as two are too few.
    change_while_cut_off([](sandbox::Role& role) { role.pay({chipped_jade, 1}); });
    EXPECT_EQ(text("Label_gem_left"), "2");
    EXPECT_FALSE(widget("Button").is_touchable());
    tap("GemBagLayer/Button_close");
    EXPECT_EQ(text("PageView_list/LabelBMFont_jews_number"), "2");
}

class CastingTest : public BagTest {
protected:
    // Enough material that tests using it do not fail for want of iron.
    static constexpr Goods plenty_of_iron{item_id::casting_material, 99};

    void open_casting(const std::vector<Goods>& stacks) {
        hold(stacks);
        tap("MainUI/button_casting");
    }
    std::string result() {
        // The popup comes only after the forging has run its time, so its text cannot be read at
        // once.
        until("MakeEquipLayer/LootEquipmentLayer");
        return text("LootEquipmentLayer/LabelBMFont_equip_name");
    }
};

TEST_F(CastingTest, TheResultIsOfTheFormulaThatWasSent) {
    // The iron comes first so that list and bag positions differ: halberd_plan is formula_cell[1]
    // but sits in bag slot 2, and the request must carry 2.
    open_casting({plenty_of_iron, {spear_plan}, {halberd_plan}});
    EXPECT_EQ(node<ListView>("ListView_book").item_count(), 6);
    tap("formula_cell[1]");
    EXPECT_EQ(count("img_xuanzhong"), 1);
    EXPECT_EQ(text("LabelBMFont_equip_name"), name_of(halberd));

    ignore_next(GameCommand::make_equip);
    tap("Button_create");
    EXPECT_EQ(last_request<client_game::MakeEquip>(GameCommand::make_equip).formulaidx(), 2);
    // The choice moves to the spear while the answer is pending. A result taken from the current
    // choice would then show the wrong piece.
    tap("formula_cell");
    push(GameCommand::make_equip, whole_message<client_game::MakeEquipACK>());
    EXPECT_EQ(result(), name_of(halberd));
    EXPECT_EQ(announced(), halberd);
}

TEST_F(CastingTest, ForgesForTwoSecondsAndThenNeedsANewChoice) {
    open_casting({{halberd_plan}, {spear_plan}, plenty_of_iron});
    // The first tap is refused and the second must go through, so a refusal has to free the
    // button.
    refuse_next(GameCommand::make_equip);
    tap("Button_create");
    tap("Button_create");
    // The halberd is in the bag as soon as the answer is in, before the forging has ended on
    // screen.
    EXPECT_EQ(held(halberd), 1);
    EXPECT_EQ(count("formula_cell"), 1);
    EXPECT_EQ(text("LabelBMFont_has_money"), concat(player.money));
    expect_state_equals_server();

    // Brackets the sound: it is still silent at 1.1 seconds and has played exactly once by 1.9,
    // with the button locked until the result shows.
    wait(1.1f);
    EXPECT_THAT(take_sounds(), Not(Contains("sounds/DATIE.ogg")));
    wait(0.8f);
    EXPECT_THAT(take_sounds(), ElementsAre("sounds/DATIE.ogg"));
    EXPECT_FALSE(node("Button_create").is_touchable());
    EXPECT_EQ(result(), name_of(halberd));
    tap("LootEquipmentLayer/Button_continue");

    take_requests();
    // A spear_plan is still listed, but nothing is sent until it has been picked.
    tap("Button_create");
    EXPECT_THAT(take_requests(), IsEmpty());
    tap("formula_cell");
    tap("Button_create");
    EXPECT_EQ(held(spear_plan), 0);
}

TEST_F(CastingTest, SendsNothingWithoutAFormulaOrItsPrice) {
    open_casting({plenty_of_iron});
    shot("casting_empty");
    EXPECT_EQ(text("LabelBMFont_use_money"), "");
    tap("Button_create");
    EXPECT_THAT(take_requests(), IsEmpty());
    tap("MakeEquipLayer/Button_close");

    // The formula is there but the iron is not. The next part supplies the iron and cuts the money
    // to 1, and both shortages must give the same message without asking the server.
    open_casting({{halberd_plan}});
    tap("Button_create");
    expect_refused_with(tip::cannot_afford);

    edit_role([](sandbox::Role& role) {
        role.award(plenty_of_iron);
        role.info.set_money(1);
    });
    tap("Button_create");
    expect_refused_with(tip::cannot_afford);
}

TEST_F(CastingTest, AFormulaSpentByALostCastingLeavesTheList) {
    open_casting({{halberd_plan}, {spear_plan}, plenty_of_iron});
    ignore_next(GameCommand::make_equip);
    tap("Button_create");
    // The server uses up the formula while the client hears nothing. After the log-on only the
    // spear's cell may remain, and the unanswered request must not block casting it.
    change_while_cut_off([](sandbox::Role& role) { role.pay({halberd_plan, 1}); });
    EXPECT_EQ(count("formula_cell"), 1);
    tap("formula_cell");
    tap("Button_create");
    EXPECT_EQ(held(spear_plan), 0);
}

TEST_F(CastingTest, GetsItsAnswerInsideTheBag) {
    hold({{item_id::formula_box}, plenty_of_iron});
    open_bag("Button_box");
    use(item_id::formula_box);
    tap("LootFormulaLayer/Button_plunder");
    // The formula from the box is random, so the name is read before casting and compared with the
    // result. The paths under BagLayer show that casting opened inside the bag.
    const std::string piece = text("BagLayer/MakeEquipLayer/LabelBMFont_equip_name");
    tap("Button_create");
    EXPECT_EQ(result(), piece);
    expect_state_equals_server();
}

}  // namespace
