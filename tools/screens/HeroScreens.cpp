// Samples of the hero list, the hero detail and their popups.
#include "Classes/model/Player.h"
#include "Classes/ui/hero/ChessEquipLayer.h"
#include "Classes/ui/hero/ChessInfo.h"
#include "Classes/ui/hero/ChessList.h"
#include "Classes/ui/hero/ChessUpInfoLayer.h"
#include "Classes/ui/hero/ShengJiLayer.h"
#include "Classes/ui/hero/SkillLayer.h"
#include "tools/driver/Screens.h"

namespace {

// The leader's id is the constructor's last argument.
template <class T, class... Args>
driver::Sample for_leader(Args... args) {
    return driver::screen<T>([=](driver::Harness& game) {
        open_screen<T>(driver::hub(game), {}, args..., Player::instance()->main_chess_id);
    });
}

const driver::Area hero_screens{
    driver::over_hub<ChessList>(),
    driver::by_taps<ChessInfo>({"MainUI/Button_chess", "ChessList/Button_scale"}),
    for_leader<ChessEquipLayer>(slot_type::weapon),
    for_leader<ChessUpInfoLayer>(),
    for_leader<ShengJiLayer>(),
    for_leader<SkillLayer>(),
};

}  // namespace
