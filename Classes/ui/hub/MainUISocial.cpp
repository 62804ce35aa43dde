// The hub's doors to chat, friends, guilds and the records, and the replies that it relays to them.
#include "Classes/model/Player.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/social/ChatLayers.h"
#include "Classes/ui/social/FriendLayers.h"
#include "Classes/ui/social/GuildLayers.h"
#include "Classes/ui/social/RecordLayers.h"

void MainUI::chat_button_click() {
    play_click();
    open_child<ChatLayer>(hub_tag::chat);
}

void MainUI::friend_button_click() {
    open_child<FriendLayer>(hub_tag::friends);
}

void MainUI::guild_button_click() {
    // An empty guild_id stands for a player without a guild. It is read anew at the tap, so
    // joining or leaving one changes which screen the next tap opens.
    if (Player::instance()->guild_id.empty()) {
        open<GuildJoinLayer>();
    } else {
        open<GuildHomeLayer>();
    }
}

void MainUI::msg_button_click() {
    play_click();
    // Brings the hub up to date before the records open over it; scene_rob_record comes this way
    // too.
    draw_mainui();
    open_child<RobRecordLayer>(hub_tag::plunder_records);
}

void MainUI::show_rankpvp_record() {
    open_child<RankPvpRecordLayer>(hub_tag::arena_records);
}

void MainUI::sc_chat_ack(const client_game::Chat& chat) {
    // Finds the chat by the tag that chat_button_click opens it under, so the two must change
    // together.
    _relay({hub_tag::chat}, &ChatLayer::refresh, chat);
}

void MainUI::refresh_friend_ui() {
    _relay({hub_tag::friends}, &FriendLayer::refresh);
}
