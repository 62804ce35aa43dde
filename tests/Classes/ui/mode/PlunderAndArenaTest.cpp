/*
 * Plays the plunder screen and the arena through taps and drags, and checks labels, sent requests
 * and the player's state against the sandbox server. A test enters from the town, then searches
 * for candidates or looks at a figure, and either lets the server answer or scripts the reply as
 * message text. Battles are rigged with set_odds, which logs on again and therefore has to come
 * before open. take_requests hands over what was sent since its last call, so some tests call it
 * just to discard earlier requests.
 */
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/RandomName.h"
#include "Classes/ui/mode/PlunderUI.h"
#include "tests/Classes/ui/mode/RivalsTest.h"

namespace {

using client_game::GetRankInfo, client_game::PlayerDetailInfoACK, client_game::PlayerForRob;
using testing::Contains, testing::ElementsAre, testing::IsEmpty;

class AcrossTown : public RivalsTest {
protected:
    void enter(const char* door) {
        // The drag shifts the town by 800 units, and the door is then tapped where the scroll has
        // left it.
        drag({840, 130}, {40, 130});
        tap(door);
        frame();
    }

    void spend_all_vigor() {
        // The edit reaches an open screen without a new log-on: tests read 0 from the vigor labels
        // right afterwards.
        edit_role([](sandbox::Role& role) { role.info.set_vigor(0); });
    }
};

class Plunder : public AcrossTown {
protected:
    void open() { enter("MainUI/button_plunder"); }

    // Text passed in becomes the reply to the next players_for_rob request, so it is queued before
    // the tap. Without it the sandbox server picks the candidates. The 1.6 seconds outlast both
    // the slide of the panels and the one-second pause between searches, so calls can follow one
    // another directly.
    void search(const std::string& scripted = {}) {
        if (!scripted.empty())
            answer_next(GameCommand::players_for_rob, whole_message<PlayerForRob>(scripted));
        tap("Button_refresh");
        wait(1.6f);
    }

    // A panel can be shown and still stand outside the screen before or during its slide, so its
    // centre must also lie strictly between 0 and the design width.
    int panels_in_view() {
        int panels = 0;
        for (const char* panel : {"ImageView01", "ImageView02", "ImageView03"}) {
            if (!shows(panel)) continue;
            const float x = center_of(panel).x;
            panels += x > 0 && x < design_size.width;
        }
        return panels;
    }
};

class Arena : public AcrossTown {
protected:
    void open() { enter("MainUI/Button_fight"); }

    // The popup needs the reply to a player_detail request, hence the wait for the layer after the
    // tap.
    void look_at(const std::string& figure) {
        tap(figure + "/chess");
        until("OthersTacticsLayer");
    }
};

TEST_F(Plunder, AWinAndALossBothLeadBackToTheSameCandidates) {
    for (const Odds odds : {Odds::sure_win, Odds::sure_loss}) {
        set_odds(odds);
        open();
        search();
        // Index 1 belongs to ImageView02. The entry is copied before the battle, so the later
        // checks don't depend on what becomes of the list.
        const PlunderUI::PlayerInfo victim = PlunderUI::_player.at(1);
        const int money = player.money, vigor = player.vigor;
        tap("ImageView02/Button _plunder");
        watch_battle("PlunderUI");

        EXPECT_EQ(FightUI::opp_name, victim.name);
        EXPECT_EQ(FightUI::opp_lv, victim.level);
        // A win brings exactly the money shown for the victim and a loss brings nothing, while one
        // vigor is spent either way.
        EXPECT_EQ(player.money - money, odds == Odds::sure_win ? victim.money : 0);
        EXPECT_EQ(text("LabelBMFont_vigor"), concat(vigor - 1));
        EXPECT_EQ(panels_in_view(), 3);
        EXPECT_EQ(text("ImageView02/LabelBMFont_name"), victim.name);
        // Only the candidate who was fought is closed, whatever the result. The next search opens
        // the button again.
        EXPECT_FALSE(node("ImageView02/Button _plunder").is_touchable());
        EXPECT_TRUE(node("ImageView01/Button _plunder").is_touchable());
        shot("plunder_after_a_raid");
        search();
        EXPECT_TRUE(node("ImageView02/Button _plunder").is_touchable());
        expect_state_equals_server();
    }
}

TEST_F(Plunder, TheFirstSearchSlidesThePanelsInAndTheNextWaitsASecond) {
    open();
    EXPECT_THAT(take_requests(), IsEmpty());
    EXPECT_EQ(panels_in_view(), 0);
    EXPECT_EQ(center_of("img_serch").x, screen_center.x);
    shot("plunder_empty");

    tap("Button_refresh");
    // At 0.55 seconds one panel has arrived and the others are still outside. The second tap falls
    // within the pause, so the log holds a single request.
    wait(0.55f);
    EXPECT_EQ(panels_in_view(), 1);
    tap_at(center_of("Button_refresh"));
    frame();
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::players_for_rob));
    wait(1);
    // A repeated slide has to end where the first one did. An offset applied twice would show up
    // here.
    const Vec2 home = center_of("ImageView03");
    search();
    EXPECT_EQ(center_of("ImageView03"), home);
    EXPECT_EQ(panels_in_view(), 3);
}

TEST_F(Plunder, ShowsWhateverNumberOfCandidatesAndHeroesComes) {
    open();
    // Four candidates come for three panels, so the fourth is dropped. The first has no name and
    // is shown as "AI"; its first hero has qty 3 and gets the frame quality3.png.
    search(
        R"(info {info {id: 'a' lv: 7} money: 55 ci {id: 1001 qty: 3} ci {id: 1002} ci {id: 1003} ci {id: 1004}}
              info {info {id: 'b'}} info {info {id: 'c'}} info {info {id: 'd'}})");
    EXPECT_EQ(PlunderUI::_player.size(), 3u);
    EXPECT_EQ(text("ImageView01/LabelBMFont_name"), "AI");
    EXPECT_EQ(text("ImageView01/LabelBMFont_level"), "7");
    EXPECT_EQ(text("ImageView01/LabelBMFont_money"), "55");
    EXPECT_EQ(picture("ImageView01/ImageView1"), "quality3.png");
    EXPECT_EQ(picture("ImageView01/ImageView3/icon"), "1003.png");

    // One candidate with one hero must also clear what the fuller reply left behind, both the
    // other panels and the spare icons.
    search("info {info {name: 'Nobody'} ci {id: 1005}}");
    EXPECT_EQ(panels_in_view(), 1);
    EXPECT_EQ(count("ImageView01/icon"), 1u);
    take_requests();
    tap("ImageView01/Button _plunder");
    frame();
    EXPECT_THAT(take_requests(), IsEmpty()) << "a candidate without an id";
}

TEST_F(Plunder, AnAttackThatIsNotFoughtLeavesTheCandidateOpen) {
    open();
    search();
    expect_one_request_until_refused("ImageView01/Button _plunder", GameCommand::rob);
    EXPECT_FALSE(PlunderUI::_player[0].fought);

    // With no vigor left the tap opens ItemUsesLayer instead of a fight, and the candidate must
    // not be marked as fought.
    spend_all_vigor();
    EXPECT_EQ(text("LabelBMFont_vigor"), "0");
    tap("ImageView01/Button _plunder");
    EXPECT_TRUE(shows("ItemUsesLayer"));
    EXPECT_FALSE(PlunderUI::_player[0].fought);
}

TEST_F(Plunder, AReconnectTakesTheCandidatesAwayUntilTheNextSearch) {
    open();
    search();
    const Vec2 home = center_of("ImageView01");
    // The rob request stays unanswered, so the link breaks while a fight is pending.
    ignore_next(GameCommand::rob);
    tap("ImageView03/Button _plunder");
    drop_link();
    reconnect();
    EXPECT_EQ(panels_in_view(), 0);
    search();
    EXPECT_EQ(center_of("ImageView01"), home);
    EXPECT_EQ(panels_in_view(), 3);
}

TEST_F(Arena, AWinTakesTheOpponentsRankAndALossKeepsIt) {
    for (const Odds odds : {Odds::sure_win, Odds::sure_loss}) {
        set_odds(odds);
        open();
        // Both ranks are read before the fight, because a win changes the labels. The second pass
        // reads them afresh and so starts from the rank won in the first.
        const std::string own_rank = text("LabelBMFont_ranking"), rank = text("enemy1/ranking");
        const std::string name = text("enemy1/LabelBMFont_name");
        const int vigor = player.vigor;
        look_at("enemy1");
        EXPECT_EQ(text("OthersTacticsLayer/LabelBMFont_player_name"), name);
        EXPECT_EQ(text("LabelBMFont_player_ranking"), rank);
        tap("OthersTacticsLayer/Button_fight");
        watch_battle("RankLayer");

        EXPECT_EQ(FightUI::opp_name, name);
        EXPECT_EQ(text("LabelBMFont_ranking"), odds == Odds::sure_win ? rank : own_rank);
        EXPECT_EQ(text("RankLayer/LabelBMFont_honor"), concat(player.honor));
        EXPECT_EQ(text("RankLayer/LabelBMFont_power"), concat(vigor - 1, "/20"));
        expect_state_equals_server();
    }
    // Two swipes of 600 units bring the tenth figure within reach.
    for (int swipe = 0; swipe < 2; ++swipe) drag({900, 280}, {300, 280});
    shot("arena_champions");
    look_at("ranking10");
    EXPECT_EQ(text("LabelBMFont_player_ranking"), "10");
    tap("OthersTacticsLayer/Button_close");

    // The figure's name is built from the player's own rank, so a rank of 7 would lead to
    // "ranking7". The player has to stand among the ranked figures for this to work.
    look_at("ranking" + text("LabelBMFont_ranking"));
    EXPECT_EQ(text("OthersTacticsLayer/LabelBMFont_player_name"), player.name);
    EXPECT_FALSE(node("OthersTacticsLayer/Button_fight").is_touchable()) << "no challenge to oneself";
}

TEST_F(Arena, SortsAndNamesAnUnevenList) {
    // Both groups arrive out of order, top10 has two entries, rand3 has four, and the reply gives
    // the player no rank.
    answer_next(GameCommand::rank_info, whole_message<GetRankInfo>(R"(valueAdd: 9
        top10 {rank: 5 i {id: 'e' name: 'Five' mainChessId: 1900}}
        top10 {rank: 1 i {id: 'a' mainChessId: 1902 hireChessId: 1001}}
        rand3 {rank: 40 i {id: 'z' hireChessId: 1004}} rand3 {rank: 30 i {id: 'y' hireChessId: 1003}}
        rand3 {rank: 20 i {id: 'x' hireChessId: 1002}} rand3 {rank: 10 i {id: 'w' mainChessId: 1900 hireChessId: 1001}})"));
    open();
    const std::string& unranked = Localization::instance()->other_things[other_text::unranked];
    EXPECT_EQ(text("LabelBMFont_ranking"), unranked);
    EXPECT_EQ(text("self/ranking"), unranked);
    EXPECT_EQ(text("LabelBMFont_get_honor"), "9");
    // The entry of rank 1 has no name, so one is taken from RandomName.
    EXPECT_EQ(text("ranking1/LabelBMFont_name"), RandomName::instance()->name_at(0));
    EXPECT_EQ(picture("ranking1/chess"), "ui/chess/1902.png");
    // The second figure shows its entry's rank, 5, and not its place in the row.
    EXPECT_EQ(text("ranking2/ranking"), "5");
    // Sorting puts rank 10 first. Its main chess 1900 gives way to the hired 1001, whereas rank 1
    // keeps its main chess 1902 although it has hired 1001 too.
    EXPECT_EQ(picture("enemy1/chess"), "ui/chess/1001.png");
    EXPECT_NE(text("enemy1/LabelBMFont_name"), "");
    // The sorted ranks are 10, 20, 30 and 40, so the third figure shows 30.
    EXPECT_EQ(text("enemy3/ranking"), "30");
    shot("arena_uneven");

    take_requests();
    tap_at(center_of("ranking3/chess") - Vec2{40, 0});
    frame();
    EXPECT_THAT(take_requests(), IsEmpty()) << "a figure that stands for nobody";
}

TEST_F(Arena, ThePlayersOwnFigureOpensTheFormationEditor) {
    open();
    tap("self/chess");
    wait(1);
    tap("TacticsArrange/Button_ok");
    until_gone("TacticsArrange");
    tap("RankLayer/Button[1]");  // "Button" is the help button's class as well
    EXPECT_FALSE(shows("RankLayer"));
}

TEST_F(Arena, TwoQuickTapsLeaveThePopupOfTheSecond) {
    open();
    for (const char* figure : {"enemy2/chess", "enemy3/chess"}) {
        // Both requests are left unanswered, so that the two replies can be pushed by hand while
        // both taps are pending.
        ignore_next(GameCommand::player_detail);
        tap(figure);
    }
    push(GameCommand::player_detail, whole_message<PlayerDetailInfoACK>("info {chessId: 1001}"));
    // Faces are numbered column by column, as col * 3 + row + 1: row 2, col 1 is face6 and row 0,
    // col 2 is face7. Row 3 lies outside the grid, which leaves two icons. Hero 1002 has no chess
    // entry and gets quality 0.
    push(GameCommand::player_detail, whole_message<PlayerDetailInfoACK>(R"(
        info {row: 2 col: 1 chessId: 1002} info {row: 0 col: 2 chessId: 1003} info {row: 3 col: 0 chessId: 1004}
        chess {id: 1003 quality: 2})"));
    EXPECT_EQ(count("OthersTacticsLayer"), 1u);
    EXPECT_EQ(text("OthersTacticsLayer/LabelBMFont_player_name"), text("enemy3/LabelBMFont_name"));
    EXPECT_EQ(count("OthersTacticsLayer/icon"), 2u);
    EXPECT_EQ(picture("face6"), "quality0.png");
    EXPECT_EQ(picture("face7"), "quality2.png");
    EXPECT_EQ(picture("face7/icon"), "1003.png");

    // The first reply put hero 1001 on face1. Nothing of it may remain in the popup that stays.
    tap("face1");
    EXPECT_FALSE(shows("ChessInfo"));
    tap("face7");
    EXPECT_THAT(texts("ChessInfo"), Contains(MetaData::instance()->get_chess(1003)->name));
}

TEST_F(Arena, ARivalsLeaderOfThePlayersKindBearsTheRivalsName) {
    open();
    // The rival's leader has the same id as the player's, so a lookup by id alone could show the
    // player's name here.
    const int leader = player.main_chess_id;
    answer_next(GameCommand::player_detail,
                whole_message<PlayerDetailInfoACK>(
                    concat("info {row: 0 col: 0 chessId: ", leader, "} chess {id: ", leader, "}")));
    look_at("enemy1");
    tap("face1");
    EXPECT_EQ(text("ChessInfo/chess_name_label"), text("enemy1/LabelBMFont_name"));
}

TEST_F(Arena, AChallengeNeedsVigorAndCanBeMadeAgainAfterARefusalOrAReconnect) {
    open();
    look_at("enemy2");
    expect_one_request_until_refused("OthersTacticsLayer/Button_fight", GameCommand::rank_pvp);
    // The server is left with 1 vigor while the link is down, and the label must show that after
    // the reconnect.
    lose_the_reply("OthersTacticsLayer/Button_fight", GameCommand::rank_pvp,
                   [](sandbox::Role& role) { role.info.set_vigor(1); });
    EXPECT_EQ(text("RankLayer/LabelBMFont_power"), "1/20");

    take_requests();
    spend_all_vigor();
    EXPECT_EQ(text("RankLayer/LabelBMFont_power"), "0/20");
    tap("OthersTacticsLayer/Button_fight");
    frame();
    EXPECT_TRUE(shows("ItemUsesLayer"));
    // The price query for the vigor item is the sole request, so no rank_pvp went out.
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::query_price));
}

}  // namespace
