// The ways into the hub. Each one after a battle reopens the screen that the battle was started from.
#include "Classes/data/GuideData.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/mode/activity/ActivityLayer.h"

namespace {

// A new hub's scene, with whatever `open` opens on that hub.
template <class Open>
std::shared_ptr<Scene> hub_scene(Open open) {
    auto scene = make<Scene>();
    // this_layer is set before the callback runs, so what it opens can already find the hub
    // through it. If no hub came up, the scene is returned without the callback being called.
    MainUI::this_layer = open_screen<MainUI>(*scene, hub_placement(hub_tag::hub));
    if (MainUI::this_layer) std::invoke(open, *MainUI::this_layer);
    return scene;
}

}  // namespace

std::shared_ptr<Scene> MainUI::scene() {
    return hub_scene([](MainUI&) {});
}

std::shared_ptr<Scene> MainUI::scene_pve(int stage) {
    return hub_scene([stage](MainUI& hub) {
        hub.pve_button_click();
        hub.trigger_guide(guide_trigger::stage_fought, stage);
    });
}

std::shared_ptr<Scene> MainUI::scene_pve(int item_id, int count, int stage) {
    return hub_scene([=](MainUI& hub) {
        hub.pve_button_click();
        // Needs the map from pve_button_click: show_pve_with_loot does nothing when the hub has
        // none. The guide is told last, with map and loot already handled.
        hub.show_pve_with_loot(item_id, count);
        hub.trigger_guide(guide_trigger::stage_fought, stage);
    });
}

std::shared_ptr<Scene> MainUI::scene_recruit() {
    return hub_scene(&MainUI::recruit_button_click);
}

std::shared_ptr<Scene> MainUI::scene_strenthen() {
    return hub_scene(&MainUI::equip_button_click);
}

std::shared_ptr<Scene> MainUI::scene_rank_pve() {
    // activity_button_click would not do here, because it passes no tab.
    return hub_scene(
        [](MainUI& hub) { hub.open_child<ActivityLayer>(hub_tag::activities, ActivityLayer::Tab::trial); });
}

std::shared_ptr<Scene> MainUI::scene_world_boss() {
    return hub_scene([](MainUI& hub) {
        hub.open_child<ActivityLayer>(hub_tag::activities, ActivityLayer::Tab::world_boss);
    });
}

std::shared_ptr<Scene> MainUI::scene_rob() {
    // The button's own handler is reused, so the plunder gate is asked again and may leave the
    // player on the bare hub.
    return hub_scene(&MainUI::rob_button_click);
}

std::shared_ptr<Scene> MainUI::scene_rank() {
    return hub_scene(&MainUI::rank_button_click);
}

std::shared_ptr<Scene> MainUI::scene_rob_record() {
    // msg_button_click redraws the hub before it opens the plunder records; the arena's records
    // below open without that.
    return hub_scene(&MainUI::msg_button_click);
}

std::shared_ptr<Scene> MainUI::scene_rank_record() {
    return hub_scene(&MainUI::show_rankpvp_record);
}
