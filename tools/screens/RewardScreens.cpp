/*
 * Builds samples of the achievements, the gift pages and the daily sign-in. The gift button leads
 * to the sign-in gifts, and one more tap there reaches the other two gift pages.
 */
#include "Classes/ui/reward/AchieveLayer.h"
#include "Classes/ui/reward/GiftLayers.h"
#include "Classes/ui/reward/SignInLayer.h"
#include "tools/driver/Screens.h"

namespace {

const driver::Area reward_screens{
    driver::by_taps<AchieveLayer>({"MainUI/Button_achievement"}),
    driver::by_taps<GiftSignInLayer>({"MainUI/Button_gift"}),
    driver::by_taps<GiftPlayerLevelLayer>({"MainUI/Button_gift", "Button_gift_level"}),
    driver::by_taps<GiftActiveCodeLayer>({"MainUI/Button_gift", "Button_gift_active"}),
    driver::over_hub<SignInLayer>().ready_after(2.5f),
};

}  // namespace
