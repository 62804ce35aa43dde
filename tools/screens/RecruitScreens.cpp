// Recruiting and the books, the formation and its tactics, and training.
#include "Classes/ui/hero/ChessTrainLayer.h"
#include "Classes/ui/hero/CollectionBooks.h"
#include "Classes/ui/hero/FairyUp.h"
#include "Classes/ui/hero/RecruitChessUI.h"
#include "Classes/ui/hero/TacticsArrange.h"
#include "tools/driver/Screens.h"

namespace {

// A hero's id, shared by the two recruit popups below.
constexpr int vermilion_empress = 1023;
constexpr int golden_sword = 10005;

// Most samples open straight over the hub. The training notice takes three taps, and each path
// must name a widget that the tap before it has brought up.
const driver::Area recruit_screens{
    driver::over_hub<RecruitChessUI>(),
    driver::over_hub<RecruitChessInfoUI>(vermilion_empress, false),
    driver::over_hub<RecruitSoulInfoUI>(vermilion_empress, 10),
    driver::screen<RecruitrTenGetInfoUI>([](driver::Harness& game) {
        // The result screen isn't built here: the tap on gold recruit leads to it, so the recruit
        // screen must be open first. The sample is then given a ready_after of 6.
        open_screen<RecruitChessUI>(driver::hub(game), {});
        driver::tap_through(game, {"Button_gold_recruit"});
    }).ready_after(6),
    driver::over_hub<ChessBookLayer>(),
    driver::over_hub<EquipBookLayer>(),
    driver::over_hub<EquipInfoLayer>(golden_sword),
    driver::by_taps<TacticsArrange>({"MainUI/button_tactics"}),
    driver::by_taps<FairyUp>({"MainUI/Button_treasure"}),
    driver::over_hub<NoticeFairyUp>(),
    driver::over_hub<ChessTrainLayer>(),
    driver::by_taps<ChessTrainNoticeLayer>({"MainUI/Button_chess", "button_xiulian", "Button_out_now"}),
};

}  // namespace
