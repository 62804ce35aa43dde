// The hub's doors to chat, friends, guilds and the records, and the replies that it relays to them.
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/kit/Effects.h"

void MainUI::chat_button_click() {
    play_click();
}

void MainUI::friend_button_click() {}

void MainUI::guild_button_click() {}

void MainUI::msg_button_click() {
    play_click();
    draw_mainui();
}

void MainUI::show_rankpvp_record() {}

void MainUI::sc_chat_ack(const client_game::Chat&) {}

void MainUI::refresh_friend_ui() {}
