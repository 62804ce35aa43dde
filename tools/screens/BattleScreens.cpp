/*
 * Builds samples of the battle screens. The fight itself comes from a real stage request sent
 * through the game, while the loading, dialog and result screens are opened over the hub with
 * fixed values.
 */
#include "Classes/net/Send.h"
#include "Classes/ui/battle/Dialog.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/ToFightUILoading.h"
#include "Shared/GameIds.h"
#include "tools/driver/Screens.h"

namespace driver {
namespace {

constexpr int sample_stage = 1030;

void fight_a_stage(Harness& game) {
    client_game::Pve request;
    request.set_id(sample_stage);
    request.set_diff(difficulty::easy);
    // The way back is set before the request goes out, so it is in place when the fight opens.
    FightUI::expect({ReturnTo::stage});
    send(GameCommand::pve, request);
    game.until("FightUI");
}

void open_victory(Harness& game) {
    FightUI::expect({ReturnTo::stage});
    open_screen<WinInfo>(hub(game), {}, FightSpoils{.xp = 360, .money = 1250, .star = 3});
}

const Area battle_screens{
    over_hub<ToFightUILoading>(),           screen<FightUI>(fight_a_stage).ready_after(2),
    over_hub<Dialog>(sample_stage, true),   screen<WinInfo>(open_victory).ready_after(1.5f),
    over_hub<LoseInfo>().ready_after(1.5f), over_hub<WorldBossResultLayer>(48210),
};

}  // namespace
}  // namespace driver
