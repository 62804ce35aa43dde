// The hub's doors to the hero screens, and the replies that it relays to them.
#include "Classes/ui/hero/ChessList.h"
#include "Classes/ui/hero/FairyUp.h"
#include "Classes/ui/hero/RecruitChessUI.h"
#include "Classes/ui/hero/TacticsArrange.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Shared/GameIds.h"

void MainUI::chess_button_click() {
    play_click();
    open_child<ChessList>(hub_tag::hero_list);
}

void MainUI::tactics_button_click() {
    play_click();
    open_child<TacticsArrange>(hub_tag::formation);
}

void MainUI::recruit_button_click() {
    play_click();
    open_child<RecruitChessUI>(hub_tag::recruit);
}

void MainUI::baby_btn() {
    play_click();
    // play_click has already run here, so a tap that the gate turns down still gets its click.
    if (_pass_gate(gate::tactics_upgrade)) open_child<FairyUp>(hub_tag::tactics_upgrade);
}

void MainUI::refresh_tactic_ui() {
    // The tag must stay the one under which baby_btn opens FairyUp, or the reply no longer finds
    // that screen.
    _relay({hub_tag::tactics_upgrade}, &FairyUp::refresh);
}
