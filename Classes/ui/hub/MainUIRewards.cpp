// The hub's doors to the activities, quests, gifts and the shop.
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/mode/activity/ActivityLayer.h"
#include "Classes/ui/reward/AchieveLayer.h"
#include "Classes/ui/reward/GiftLayers.h"
#include "Classes/ui/shop/ShopUI.h"
#include "Shared/GameIds.h"

void MainUI::activity_button_click() {
    open_child<ActivityLayer>(hub_tag::activities);
}

void MainUI::add_money_btn_click() {
    open_child<ActivityLayer>(hub_tag::activities, ActivityLayer::Tab::money);
}

void MainUI::achieve_button_click() {
    play_click();
    open_child<AchieveLayer>(hub_tag::achievements, quest_type::daily);
}

void MainUI::daily_gift_button_click() {
    play_click();
    open_child<GiftSignInLayer>(hub_tag::sign_in_gift);
}

void MainUI::shop_button_click() {
    play_click();
    // The shop is opened without a hub tag, unlike the other screens here, so no reply is relayed
    // to it by one.
    open<ShopUI>();
}

void MainUI::refresh_achieve_ui() {
    _relay({hub_tag::achievements}, &AchieveLayer::refresh);
    // Recomputed outside the relay, because the dot must follow the quests even while the list is
    // closed.
    _refresh_achievement_dot();
}
