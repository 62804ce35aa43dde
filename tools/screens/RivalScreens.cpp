// Samples of plunder, the arena and the trial.
#include "Classes/ui/mode/EmpowerRankLayer.h"
#include "Classes/ui/mode/EmpowermentLayer.h"
#include "Classes/ui/mode/OthersTacticsLayer.h"
#include "Classes/ui/mode/PlunderUI.h"
#include "Classes/ui/mode/RankLayer.h"
#include "tools/driver/Screens.h"

namespace {

// For the doors at the far end of the town.
template <class T>
driver::Sample across_town(std::vector<std::string> paths) {
    return driver::screen<T>([paths = std::move(paths)](driver::Harness& game) {
        game.drag({840, 130}, {40, 130});
        for (const std::string& path : paths) {
            game.tap(path);
            game.frame();  // brings the answer to what the opened screen asks
        }
    });
}

const driver::Area rival_screens{
    across_town<PlunderUI>({"MainUI/button_plunder", "Button_refresh"}).ready_after(2),
    across_town<RankLayer>({"MainUI/Button_fight"}),
    across_town<OthersTacticsLayer>({"MainUI/Button_fight", "enemy1/chess"}),
    driver::by_taps<EmpowermentLayer>({"MainUI/button_active", "activity_701", "Button_xianzhan"}),
    driver::over_hub<EmpowerRankLayer>(),
};

}  // namespace
