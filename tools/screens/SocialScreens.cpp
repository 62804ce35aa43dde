// Samples of chat, friends, guilds, mail and the records.
#include "Classes/net/Send.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/social/ChatLayers.h"
#include "Classes/ui/social/FriendLayers.h"
#include "Classes/ui/social/GuildLayers.h"
#include "Classes/ui/social/RecordLayers.h"
#include "tools/driver/Screens.h"

namespace {

// No widget of the hub opens the friend list.
template <class T>
driver::Sample among_friends(std::vector<std::string> paths) {
    // The paths move into the closure, so the sample keeps its own list after this function
    // returns.
    return driver::screen<T>([paths = std::move(paths)](driver::Harness& game) {
        // Calls the hub's own click handler in place of a tap, which needs a live MainUI. An empty
        // list of paths, as for FriendLayer, stops at the friend list itself.
        MainUI::this_layer->friend_button_click();
        driver::tap_through(game, paths);
    });
}

// Opens the search, taps its button and then asks for the guild list. The request goes last, so
// its answer finds the search screen already open.
void show_search_result(driver::Harness& game) {
    open_screen<GuildSearchLayer>(driver::hub(game), {});
    game.tap("img_serch/Button_serch");
    send(GameCommand::list_guilds);
}

// The records, the mail and the arena records share one hub button: it opens RobRecordLayer, and a
// second tap there leads on to the other two.
const driver::Area social_screens{
    driver::by_taps<ChatLayer>({"MainUI/Button_chat"}),
    driver::by_taps<ChatGuildLayer>({"MainUI/Button_chat", "ChatLayer/Button_guild"}),
    among_friends<FriendLayer>({}),
    among_friends<AddFriend>({"Button_add_freinds"}),
    among_friends<FriendApplyToMe>({"Button_apply"}),
    driver::over_hub<GuildJoinLayer>(),
    driver::screen<GuildSearchLayer>(show_search_result),
    driver::over_hub<GuildCreateLayer>(),
    driver::over_hub<GuildHomeLayer>(),
    driver::over_hub<BuildLayer>(),
    driver::by_taps<RobRecordLayer>({"layer_menu_right/button_gift"}),
    driver::by_taps<MailLayer>({"layer_menu_right/button_gift", "Button_system"}),
    driver::by_taps<RankPvpRecordLayer>({"layer_menu_right/button_gift", "Button_arena"}),
};

}  // namespace
