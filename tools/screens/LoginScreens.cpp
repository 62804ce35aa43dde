/*
 * Builds samples of the screens from the splash to the hub, with the system page and a few
 * dialogs. Some replace the scene, the login ones share open_login as their first step, and the
 * rest start from the hub.
 */
#include "Classes/app/SplashLayer.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/hub/SystemLayer.h"
#include "Classes/ui/hub/Test.h"
#include "Classes/ui/hub/TipsQuit.h"
#include "Classes/ui/login/CreateAccountLayer.h"
#include "Classes/ui/login/CreateRoleUI.h"
#include "Classes/ui/login/LoginUI.h"
#include "Classes/ui/login/ReconnectLayer.h"
#include "Classes/ui/login/ServerListTable.h"
#include "Classes/ui/login/ToMainUILoading.h"
#include "Classes/ui/login/UpdateLayer.h"
#include "tools/driver/Screens.h"
#include "tools/driver/SignIn.h"

namespace driver {
namespace {

void open_login(Harness& game) {
    // The login scene goes in before sign_in runs, so the sign-in happens with that scene in
    // place.
    Director::instance().replace_scene(LoginUI::scene());
    sign_in(game, std::string(AccountInfo::instance()->account_name));
}

const Area login_screens{
    as_scene<SplashLayer>(),
    as_scene<UpdateLayer>().ready_after(0),
    screen<LoginUI>(open_login),
    screen<ServerListTable>([](Harness& game) {
        open_login(game);
        game.tap("Button_change_server");
    }),
    screen<CreateAccountLayer>([](Harness& game) {
        open_login(game);
        // The dialog hangs on LoginUI, not on the hub, and carries the tag that LoginUI defines
        // for its account dialog. LoginUI must be open for the node to be found.
        open_screen<CreateAccountLayer>(game.node("LoginUI"), {.tag = LoginUI::account_dialog_tag});
    }),
    as_scene<CreateRoleUI>(),
    as_scene<ToMainUILoading>().ready_after(0.06f),
    screen<ReconnectLayer>([](Harness&) { MainUI::this_layer->show_reconnect(); }),
    by_taps<SystemLayer>({"Button_team_info", "Button_system"}),
    over_hub<Test>(),
    over_hub<TipsQuit>(),
};

}  // namespace
}  // namespace driver
