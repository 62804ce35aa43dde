// Samples of the shops, the market, the VIP page and their popups.
#include "Classes/ui/shop/BuyLayers.h"
#include "Classes/ui/shop/RechargeLayers.h"
#include "Classes/ui/shop/ShopHonorUI.h"
#include "Classes/ui/shop/ShopUI.h"
#include "Classes/ui/shop/ShopXianLingUI.h"
#include "Classes/ui/shop/VIPInfoLayer.h"
#include "tools/driver/Screens.h"

namespace {

// The first tap of every sample here except the last, which goes in through the activity screen.
constexpr const char* shop_button = "layer_menu_right/button_shop";

// A prefix tells apart widgets of the same name: RechargeLayer needs Button_recharge tapped twice,
// first in ShopUI and then in RechargeFirstLayer. An index does the same within one screen, as in
// ShopUI/Button_buy[2].
const driver::Area shop_screens{
    driver::by_taps<ShopUI>({shop_button}),
    driver::by_taps<BatchBuyUI>({shop_button, "ShopUI/Button_buy"}),
    driver::by_taps<ComfirmBuyLayer>({shop_button, "ShopUI/Button_buy[2]"}),
    driver::by_taps<ShopHonorUI>({shop_button, "ShopUI/Button_gift"}),
    driver::by_taps<VIPInfoLayer>({shop_button, "ShopUI/Button_vip"}),
    driver::by_taps<RechargeFirstLayer>({shop_button, "ShopUI/Button_recharge"}),
    driver::by_taps<RechargeLayer>(
        {shop_button, "ShopUI/Button_recharge", "RechargeFirstLayer/Button_recharge"}),
    driver::by_taps<ShopXianLingUI>({"MainUI/button_active", "activity_801", "Button_22"}),
};

}  // namespace
