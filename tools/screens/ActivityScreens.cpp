/*
 * Builds samples of the activity screen and of the pages behind its entries. Each is reached from
 * the hub by taps: first the activity button and then, for a page, the entry that carries its id.
 */
#include "Classes/ui/mode/activity/ActivityEnergyLayer.h"
#include "Classes/ui/mode/activity/ActivityEntries.h"
#include "Classes/ui/mode/activity/ActivityGoldLayer.h"
#include "Classes/ui/mode/activity/ActivityLayer.h"
#include "Classes/ui/mode/activity/ActivityMoneyLayer.h"
#include "Classes/ui/mode/activity/ActivityWorldBossLayer.h"
#include "Classes/ui/mode/activity/ActivityXPLayer.h"
#include "tools/driver/Screens.h"

namespace {

template <class Page>
driver::Sample page(int activity) {
    // The entry's widget is named after its id, so 701 makes the path activity_701.
    return driver::by_taps<Page>({"MainUI/button_active", concat("activity_", activity)});
}

const driver::Area activity_screens{
    driver::by_taps<ActivityLayer>({"MainUI/button_active"}),
    page<ActivityXPLayer>(activity_id::xp),
    page<ActivityEnergyLayer>(activity_id::energy),
    page<ActivityEmpowerLayer>(activity_id::rank_pve),
    page<ActivityXianLingShopLayer>(activity_id::market),
    page<ActivityWorldBossLayer>(activity_id::world_boss),
    page<ActivityGoldLayer>(activity_id::gold),
    page<ActivityMoneyLayer>(activity_id::money),
};

}  // namespace
