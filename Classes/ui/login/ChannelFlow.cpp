// The screens that the channel SDK's answers lead to.
#include "Classes/bridge/LoginManager.h"
#include "Classes/ui/hub/GuideLayer.h"
#include "Classes/ui/login/LoginUI.h"
#include "Classes/ui/login/RunningScreen.h"
#include "Classes/ui/login/UpdateLayer.h"
#include "Classes/ui/mode/EmpowermentLayer.h"
#include "Classes/ui/mode/PlunderUI.h"
#include "Classes/ui/mode/PveLayer.h"
#include "Classes/ui/shop/ShopTab.h"

// The running scene is looked up at the moment of the call, so the call does nothing when that
// scene holds no UpdateLayer.
void LoginManager::begin_resource_update() {
    if (auto* const update = running_screen<UpdateLayer>()) update->update_begin();
}

// A session id that comes while another scene is running is dropped, not kept for later.
void LoginManager::begin_channel_log_on(const std::string& session_id) {
    if (auto* const screen = running_screen<LoginUI>()) screen->sdk_login_on(session_id);
}

// On the log-in scene there is no role to leave, and replacing the scene with itself would start
// its sign-in chain afresh.
void LoginManager::logout() {
    if (running_screen<LoginUI>()) return;
    // The next role must not find what this one left.
    EmpowermentLayer::buffs.clear();
    EmpowermentLayer::pass_rank_pve_id = 0;
    PlunderUI::_player.clear();
    PveLayer::diff = difficulty::easy;
    forget_shop_lists();
    GuideLayer::forget_role();
    Director::instance().replace_scene(LoginUI::scene());
}
