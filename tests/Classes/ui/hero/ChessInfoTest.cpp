/*
 * Drives the hero detail screen and the panels opened from it: worn equipment, bonds, skill
 * upgrade, experience scrolls and experience transfer. Tests prepare the role, open the screen
 * through the hub, tap by node path, and compare the texts and colours with the player model and
 * the tables. Actions that cost something are tried without the item first and with it afterwards,
 * and the successful ones end by comparing the client's state with the server's. Tests that change
 * the client's model directly make no such comparison.
 */
#include "Classes/ui/hero/ChessInfo.h"

#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Parse.h"
#include "Classes/model/Player.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Bramble and Little Sparrow are the "Mountain Folk".
constexpr int bramble = 1001;
constexpr int sparrow = 1002;
constexpr Color active_name{1, 112, 1};
constexpr Color active_row{0, 230, 0};

class ChessInfoTest : public HubTest {
protected:
    // Hands over all of the player's heroes, not just the one shown, since swiping moves through
    // that list.
    void open_detail(int chess_id) {
        open_screen<ChessInfo>(driver::hub(*this), ChessInfo::on_top, player.get_all_chess(), chess_id);
        frame();
    }

    // The drag is centred on x = 240 and its sign gives the direction: -160 runs from 320 to 160,
    // towards the left.
    void swipe(float distance) {
        drag({240 - distance / 2, 320}, {240 + distance / 2, 320});
        wait(0.5f);
    }

    // Sets an exact count by paying away whatever is there and then awarding the new amount. With
    // a count of 0 the award is left out, so nothing remains.
    void set_count(int item, int count) {
        edit_role([=](sandbox::Role& role) {
            role.pay({item, role.count_of(item)});
            if (count > 0) role.award({item, count});
        });
    }

    // Expects a refusal made by the client alone: the tip is on screen and no request went out. An
    // earlier request that was not yet taken would fail this too.
    void expect_tip(int number, const std::string& argument = {}) {
        EXPECT_THAT(texts("MainUI"),
                    Contains(fill_in(Localization::instance()->error_des(number), argument)));
        EXPECT_THAT(take_requests(), IsEmpty());
    }

    Player& player = *Player::instance();
};

TEST_F(ChessInfoTest, ShowsTheHeroAndItsWornPieces) {
    const Chess& leader = *player.main_chess();
    open_detail(leader.id());
    shot("hero_detail");
    EXPECT_EQ(text("ChessInfo/attr__label_defence"),
              concat(leader.base_attr[attribute::defense], "(+", leader.equip_attr[attribute::defense], ")"));
    const MetaActiveSkill& skill = *MetaData::instance()->get_active_skill(leader.power_skill_id);
    // The damage is cut to a whole number, not rounded: attack 101, ratio 1.5 and delta 10 give
    // 161.5 and must read 161. The spaces on both sides keep it from matching inside a longer
    // number.
    EXPECT_THAT(text("ChessInfo/LabelBMFont_des_skill"),
                HasSubstr(concat(
                    " ", static_cast<int>(leader.attr[attribute::attack] * skill.ratio + skill.delta), " ")));

    const Equipment& armour = *leader.get_equiped(slot_type::armour);
    tap("ChessInfo/equip_img1");
    shot("hero_worn_piece");
    EXPECT_EQ(text("ChessEquipLayer/LabelBMFont_equip_name"), armour.meta->name);
    EXPECT_EQ(text("ChessEquipLayer/Label_equip_attr"), concat(armour.lv));
    EXPECT_EQ(text("ChessEquipLayer/enhance_level"), concat(armour.attr_value()));
    // A piece that is being worn must not be offered for sale.
    EXPECT_FALSE(shows("ChessEquipLayer/Button_sell"));
    const std::vector<GemVo> gems = armour.gems();
    // A gem picture needs both a socket and a gem in it. The size is tested first, so a piece with
    // fewer than three sockets is not read past its end.
    for (std::size_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(shows(concat("ChessEquipLayer/img_gem", slot + 1)),
                  slot < gems.size() && !gems[slot].empty);
}

TEST_F(ChessInfoTest, SwipesBetweenHeroesAndKeepsTheHeroAcrossPanels) {
    open_detail(bramble);
    // 60 points are too short for a swipe and the same hero stays, while the 160 below turn to the
    // next one.
    swipe(-60);
    EXPECT_EQ(text("ChessInfo/chess_name_label"), "Bramble");
    swipe(-160);
    EXPECT_EQ(text("ChessInfo/chess_name_label"), "Little Sparrow");
    shot("hero_detail_bare");
    tap("ChessInfo/Button_xianyuan");
    EXPECT_EQ(text("ChessInfo/Label_des"), player.get_chess(sparrow)->meta->des);
    // Swiping back with the bonds open must rebuild the rows for the other hero, one for each hero
    // bond and each equipment bond.
    swipe(160);
    const MetaData& tables = *MetaData::instance();
    EXPECT_EQ(count("ChessInfo/bond_row"),
              tables.get_chess_connection(bramble).size() + tables.get_chess_equip_rel(bramble).size());
    tap("ChessInfo/Button_equip");
    // Changing panels must not stack a second screen over the first, nor fall back to another
    // hero.
    EXPECT_EQ(count("ChessInfo"), 1);
    EXPECT_EQ(text("ChessInfo/chess_name_label"), "Bramble");
}

TEST_F(ChessInfoTest, ABondCountsASubstitute) {
    open_detail(bramble);
    ASSERT_EQ(text("ChessInfo/LabelBMFont_fate01"), "Mountain Folk");
    EXPECT_EQ(node("ChessInfo/LabelBMFont_fate01").color(), colors::black);

    // The last cell stands for the substitute. Placing the partner there, after the screen has
    // opened, must be enough to complete the bond.
    player.get_tactics()->set_chess(ChessTactics::cell_count - 1, sparrow);
    tap("ChessInfo/Button_xianyuan");
    shot("hero_bonds");
    EXPECT_EQ(node("ChessInfo/LabelBMFont_fate01").color(), active_name);
    EXPECT_EQ(node("ChessInfo/bond_row/Label_name1").color(), active_row);
    EXPECT_EQ(text("ChessInfo/bond_row/LabelBMFont_fate_attr_number"), "+10%");
    // The next bond is still incomplete, so one fulfilled row must not colour the others.
    EXPECT_EQ(node("ChessInfo/bond_row[1]/LabelBMFont_fate").color(), colors::black);
}

TEST_F(ChessInfoTest, AnotherPlayersHeroesAreOnlyLookedAt) {
    Heroes theirs;
    for (const int id : {bramble, sparrow}) {
        // Copies, so that level 77 does not reach the player's own heroes.
        theirs.push_back(std::make_shared<Chess>(*player.get_chess(id)));
        theirs.back()->level = 77;
    }
    // This copy has to be made before the first entry loses its meta. The list is then a bramble
    // without meta, the sparrow and a whole bramble, and the screen has to cope with the first.
    theirs.push_back(std::make_shared<Chess>(*theirs.front()));
    theirs.front()->meta = nullptr;
    open_screen<ChessInfo>(driver::hub(*this), {}, theirs, 0, ChessInfo::Owner::other_player);
    // With a scroll in the bag, a lack of scrolls cannot be why the button does nothing.
    set_count(item_id::xp_book, 1);
    shot("hero_detail_rival");
    EXPECT_EQ(text("ChessInfo/chess_level_label"), "77");
    EXPECT_EQ(node("ChessInfo/LabelBMFont_fate01").color(), active_name);
    // Empties the list of sounds so far, so that the check below hears only the four taps.
    take_sounds();
    for (const char* dead : {"Button_xianyuan", "Button_xihun", "Button_xihun_0", "equip_img0"})
        tap_at(center_of(concat("ChessInfo/", dead)));
    EXPECT_THAT(take_sounds(), IsEmpty());
    EXPECT_FALSE(shows("ShengJiLayer"));
}

TEST_F(ChessInfoTest, UpgradesTheSkillForAManualAfterAReconnect) {
    const int skill_id = player.get_chess(bramble)->power_skill_id;
    const MetaSkillBase& skill = *MetaData::instance()->get_skill(skill_id);
    set_count(skill.upgradeItemId, 0);
    open_detail(bramble);
    tap("ChessInfo/Button_xihun_0");
    shot("hero_skill");

    // A second tap starts the notice over.
    tap("SkillLayer/Button_up");
    wait(2.2f);
    tap("SkillLayer/Button_up");
    wait(1.9f);
    shot("hero_skill_lacking");
    // This is 4.1 seconds after the first tap but 1.9 after the second. A notice still timed from
    // the first tap would be fading or gone.
    EXPECT_EQ(node("SkillLayer/img_notice").opacity(), 255);
    until_gone("SkillLayer/img_notice");

    set_count(skill.upgradeItemId, 1);
    tap("SkillLayer/Button_up");
    shot("hero_skill_confirmation");
    // Backing out of the confirmation must send nothing, even though the manual is there.
    tap("SkillLayer/Button_quite");
    EXPECT_THAT(take_requests(), IsEmpty());

    // The panel stays open while the link is lost, and its button must work over the new
    // connection.
    drop_link();
    reconnect();
    tap("SkillLayer/Button_up");
    tap("SkillLayer/Button_ok");
    wait(2);
    EXPECT_EQ(player.get_chess(bramble)->power_skill_id, skill_id + 1);
    // The reference still points to the old skill's entry: if its quality is 0, the label must
    // read 2 after the upgrade.
    EXPECT_EQ(text("SkillLayer/LabelBMFont_skill_levle"), concat(skill.quality + 2));
    expect_state_equals_server();
}

TEST_F(ChessInfoTest, AScrollUpdatesItsCountAndAnnouncesTheGains) {
    set_count(item_id::xp_book, 30);
    const MetaChess::Attr before = player.get_chess(bramble)->attr;
    open_detail(bramble);
    tap("ChessInfo/Button_xihun");
    int left = 30;
    // One scroll need not raise a level, so scrolls are used until the attributes change or all 30
    // are gone. The label must follow each use: 29, 28 and so on.
    while (player.get_chess(bramble)->attr == before && left > 0) {
        tap("ShengJiLayer/Button_use");
        frame();
        ASSERT_EQ(text("ShengJiLayer/LabelBMFont_goods_number"), concat(--left));
    }
    // Builds the expected line from the difference to the values saved before the first scroll, so
    // it must be called after the gain.
    const auto gain = [&](int index) {
        const Localization& words = *Localization::instance();
        return words.gain_des(words.attr_des(index), player.get_chess(bramble)->attr[index] - before[index]);
    };
    EXPECT_THAT(texts("ChessInfo"), Contains(gain(attribute::hp)));
    // Gains appear one after another: hp comes first, and attack must not show until a moment
    // later.
    EXPECT_THAT(texts("ChessInfo"), testing::Not(Contains(gain(attribute::attack))));
    wait(0.7f);
    shot("hero_scrolls");
    EXPECT_THAT(texts("ChessInfo"), Contains(gain(attribute::attack)));
    expect_state_equals_server();
}

TEST_F(ChessInfoTest, TransfersExperienceWithAPillOnlyIfThereIsOne) {
    set_count(item_id::xp_transfer, 0);
    const int level = player.get_chess(bramble)->level;
    open_detail(bramble);
    tap("ChessInfo/Button_xihun");
    tap("ShengJiLayer/button_get_chess_exp");
    shot("hero_givers");
    // The button's tag carries the giver's hero id, which the request has to name later on.
    const int giver = node("ShengJiLayer/Button_use").tag();
    EXPECT_NE(giver, player.main_chess_id);
    tap("ShengJiLayer/Button_use");
    tap("Panel_notice/CheckBox_cost");
    shot("hero_transfer");
    tap("Panel_notice/Button_get_exp");
    // The refusal leaves the panel open, so the same button can be tapped again once a pill is
    // there.
    expect_tip(tip::not_enough, "Bridge Pill");

    set_count(item_id::xp_transfer, 1);
    tap("Panel_notice/Button_get_exp");
    wait(0.5f);
    EXPECT_EQ(last_request<client_game::TransXp>(GameCommand::trans_xp).fromchessid(), giver);
    EXPECT_FALSE(shows("Panel_notice"));
    EXPECT_GT(player.get_chess(bramble)->level, level);
    EXPECT_EQ(player.bag->count(item_id::xp_transfer), 0);
    expect_state_equals_server();
}

TEST_F(ChessInfoTest, NobodyOutgrowsTheLeaderWhoAbsorbsNothing) {
    // Raises the hero to exactly the leader's level, the first level at which experience must be
    // refused.
    player.get_chess(bramble)->level = static_cast<std::int16_t>(player.level());
    open_detail(bramble);
    tap("ChessInfo/Button_xihun");
    tap("ShengJiLayer/Button_use");
    expect_tip(tip::hero_at_leader_level);
    tap("ShengJiLayer/button_get_chess_exp");
    tap("ShengJiLayer/Button_use");
    // The transfer is stopped when the giver is chosen, before any panel asks for the pill.
    EXPECT_FALSE(shows("Panel_notice"));
    tap("ShengJiLayer/Button_close");
    tap("ChessInfo/Button_close");

    open_detail(player.main_chess_id);
    tap("ChessInfo/Button_xihun");
    tap("ShengJiLayer/button_get_chess_exp");
    expect_tip(tip::leader_takes_no_xp);
    // The refused switch must leave the scroll list in place instead of an empty page.
    EXPECT_TRUE(shows("ShengJiLayer/exp_booklist"));
}

}  // namespace
