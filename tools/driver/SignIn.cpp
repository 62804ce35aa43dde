/*
 * Takes the game to the hub through the channel's dialog, the log-in scene and, for an account
 * without a role, the creation of one. Each stage waits for a node to show or go before it touches
 * the next. Returning to the hub skips all that while the game link is up and a role is known, and
 * otherwise signs in again.
 */
#include "tools/driver/SignIn.h"

#include "Classes/data/GuideData.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/model/Player.h"
#include "Classes/net/NetEngine.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/login/LoginUI.h"
#include "Classes/ui/login/ToMainUILoading.h"
#include "Sandbox/Sandbox.h"

namespace driver {
namespace {

void skip_tutorial() {
    // A reference, so the loop moves the player's own step as well as the number sent. With guides
    // 5, 6 and 7 known and the player at 5, it stops at 8, the first that is not found.
    int& next_guide = Player::instance()->guide_step;
    while (GuideData::instance()->find(next_guide)) ++next_guide;
    client_game::GuideStep request;
    request.set_s(next_guide);
    send(GameCommand::guide_step, request);
}

}  // namespace

void retype(Harness& game, const Path& field, const std::string& text) {
    game.tap(field);
    // Typing inserts into what the field holds, so the old text has to go first.
    game.node<TextField>(field).set_text("");
    game.type(text);
    // With no field in focus, a stray type() fails instead of landing here.
    Director::instance().keyboard().set_focus(nullptr);
}

void sign_in(Harness& game, const std::string& account) {
    game.until("sdk_account");
    retype(game, "sdk_account", account);
    game.tap("sdk_sign_in");
    // node() throws if the path finds nothing, so this waits for the button to become touchable,
    // not for it to appear.
    game.until("the server list", [&] { return game.node("LoginUI/Button_change_server").is_touchable(); });
}

void enter_hub(Harness& game, const std::string& account) {
    sign_in(game, account);
    game.tap("LoginUI/Button_login");
    game.until_gone("LoginUI");
    if (game.shows("CreateRoleUI")) {
        game.tap("button_create_role_ok");
        // The story and the opening battle take a minute, and change nothing.
        game.until("StoryLayer");
        skip_tutorial();
        Director::instance().replace_scene(ToMainUILoading::scene());
    }
    game.until("MainUI");
    // A pick would take seconds, and add a random item to the role.
    if (game.shows("SignInLayer")) game.node("SignInLayer").remove();
}

void return_to_hub(Harness& game) {
    const auto show = [&game](std::shared_ptr<Scene> scene) {
        Director::instance().replace_scene(std::move(scene));
        game.frame();
    };
    const AccountInfo& account = *AccountInfo::instance();
    // A link without a role is not enough, and leads through the log-in as well.
    if (NetEngine::instance()->game_server_connected() && !account.role_id.empty()) {
        // One hub never follows another directly.
        show(make<Scene>());
        return show(MainUI::scene());
    }
    // Without an account name, enter_hub() goes on from the scene that is on stage, and no new
    // log-in scene is built.
    if (account.account_name.empty()) return enter_hub(game, sandbox::veteran_account);
    show(LoginUI::scene());
    // The name is copied, because `account` refers to the live object, which signing in may
    // change.
    enter_hub(game, std::string(account.account_name));
}

}  // namespace driver
