/*
 * Builds samples of the hub and its popups; the hub's own sample has no steps, and the team page
 * is tapped open.
 */
#include "Classes/ui/hub/HireMmoneyLayer.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/hub/TeamLayer.h"
#include "Classes/ui/kit/HelpLayer.h"
#include "tools/driver/Screens.h"

namespace {

const driver::Area hub_screens{
    driver::screen<MainUI>([](driver::Harness&) {}),
    driver::by_taps<TeamLayer>({"MainUI/Button_team_info"}),
    driver::over_hub<HireMmoneyLayer>(2400),
    driver::over_hub<HelpLayer>(),
};

}  // namespace
