// Every hero screen with the smallest and the largest roster, and a reconnect under each.
#include "Classes/data/MetaData.h"
#include "Sandbox/rules/Heroes.h"
#include "tests/Classes/ui/hero/HeroScreenTest.h"

namespace {

// The smallest roster. Formation and trainings are cleared because they may name removed heroes,
// and the leader is put back so that the formation is not empty.
void keep_only_the_leader(sandbox::Role& role) {
    role.info.mutable_chesses()->DeleteSubrange(1, role.info.chesses_size() - 1);
    role.info.mutable_tacinfo()->clear_info();
    sandbox::place_hero(role.info, role.leader().id(), 0, 0);
    for (auto& training : *role.saved.mutable_trainings()) training.Clear();
}

// The largest roster. The leader's entries are skipped, since a role has one leader already.
// Heroes already owned stay as they are, and the others join at their highest quality.
void gain_every_hero(sandbox::Role& role) {
    for (const auto& [id, row] : MetaData::instance()->_all_chess) {
        const bool is_leader = std::ranges::count(MetaChess::main_chess_id, id) > 0;
        if (!is_leader && !sandbox::find_hero(role.info, id))
            sandbox::add_hero(role, *role.tables.chess(id), row->qualityLimit);
    }
}

struct Roster {
    // Goes into the test's name, where GoogleTest accepts letters, digits and underscores, and
    // into those of the screenshots. It has to be unique.
    std::string name;
    void (*make)(sandbox::Role&);
};

class RosterTest : public HeroScreenTest, public testing::WithParamInterface<Roster> {
protected:
    // A tap leads to the screen, which is still there after a reconnect.
    void visit(const std::string& button, const std::string& screen) {
        tap(button);
        wait(0.5f);
        drop_link();
        reconnect();
        // A failed assertion leaves this method but not the test, which goes on with the next
        // visit.
        ASSERT_TRUE(shows(screen)) << button;
        shot(concat("roster_", GetParam().name, "_", ++_visits));
    }

private:
    // Numbers the screenshots in the order of the visits, so a visit added in between renames
    // those after it.
    int _visits = 0;
};

// The visits form one path: each starts on the screen that the steps before it left open, so their
// order matters. The taps between them show that a screen still works after its reconnect, and the
// final comparison finds changes that client and server do not share.
TEST_P(RosterTest, EveryScreenWorksOnAfterAReconnect) {
    edit_role(GetParam().make);
    log_on_again();

    visit("MainUI/Button_chess", "ChessList/img_chessl_list");
    visit("ChessList/Button_scale", "ChessInfo/Button_xihun");
    visit("ChessInfo/equip_img0", "ChessEquipLayer");
    tap("ChessEquipLayer/Button_close");
    visit("ChessInfo/Button_xihun", "ShengJiLayer/exp_booklist");
    tap("ShengJiLayer/Button_use");
    tap("ShengJiLayer/Button_close");
    drag({320, 320}, {160, 320});
    wait(3);
    visit("ChessInfo/Button_xianyuan", "ChessInfo/bond_row");
    tap("ChessInfo/Button_close");
    visit("ChessList/button_sprite", "ChessList/LabelBMFont_soul_number");
    visit("ChessList/button_xiulian", "ChessTrainLayer");
    visit("img_atr3/Button_chess_chose", "ChessList/img_chessl_xiulian");
    // The reconnect came while the list was open for slot 3, and the pick must still land there,
    // as the next visit starts that slot.
    tap("ChessList/Button_use");
    visit("img_atr3/Button_xiulian", "img_atr3/Button_out_now");
    tap("ChessTrainLayer/Button_pre");

    visit("MainUI/button_tactics", "TacticsArrange");
    tap("TacticsArrange/Button_ok");
    visit("MainUI/Button_treasure", "FairyUp");
    tap("FairyUp/Button_fairy_up");
    tap("FairyUp/Button_close");

    visit("MainUI/ScrollView_pve/button_shop", "Button_silver_recruit");
    visit("Button_chess_book", "ChessBookLayer");
    tap("ChessBookLayer/Button_chess");
    tap("Button_gold_recruit");
    until("RecruitrTenGetInfoUI/button_ok");
    shot(concat("roster_", GetParam().name, "_ten_draw"));
    visit("RecruitrTenGetInfoUI/chess1", "RecruitrTenGetInfoUI/Panel_halo");
    expect_state_equals_server();
}

// The last argument names the two instances after their rosters, One and All, instead of by index.
INSTANTIATE_TEST_SUITE_P(Heroes, RosterTest,
                         testing::Values(Roster{"One", keep_only_the_leader}, Roster{"All", gain_every_hero}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
