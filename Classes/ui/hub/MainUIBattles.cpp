// The hub hands a fight's reply over to the battle loading scene, noting first where to come back to.
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/battle/ToFightUILoading.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/mode/EmpowermentLayer.h"
#include "Classes/ui/mode/PveLayer.h"

void MainUI::fight_ack(const client_game::PveACK& ack) {
    // The open map's chapter goes before that of the stage's own row. With neither at hand the
    // earlier value stays. This is noted before the scene is replaced, since the map belongs to
    // the hub that is being left.
    if (const PveLayer* const map = child<PveLayer>(hub_tag::stage_map)) {
        Player::instance()->return_big_scene_id = map->chapter();
    } else if (const MetaPveScene* const stage = MetaData::instance()->get_pve_scene(ack.pvesceneid())) {
        Player::instance()->return_big_scene_id = stage->bigId;
    }
    Director::instance().replace_scene(ToFightUILoading::scene(ack));
}

void MainUI::fight_ack(const client_game::RankPveACK& ack) {
    Player& player = *Player::instance();
    // Appends to whatever the list already holds.
    for (const auto& buff : ack.buffs()) EmpowermentLayer::buffs.push_back({buff.type(), buff.v()});
    const bool won = ack.process().winnerid() == player.id;
    // A win in scene 12 leaves 12 here and a loss leaves 0. A loss also empties the player's own
    // list of buffs.
    EmpowermentLayer::pass_rank_pve_id = won ? ack.sceneid() : 0;
    if (!won) player.rank_pve_buffs.clear();
    Director::instance().replace_scene(ToFightUILoading::scene(ack));
}

void MainUI::fight_ack(const client_game::RankPvpACK& ack) {
    Director::instance().replace_scene(ToFightUILoading::scene(ack));
}

void MainUI::fight_ack(const client_game::RobPvpACK& ack) {
    Director::instance().replace_scene(ToFightUILoading::scene(ack));
}
