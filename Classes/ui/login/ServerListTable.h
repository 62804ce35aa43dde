// The log-in scene's popup in which the player picks another game server.
#pragma once

#include "Classes/ui/kit/Screen.h"

struct ServerInfo;

class ServerListTable : public Popup {
public:
    bool init() override;

private:
    void _show_server(Button& button, const ServerInfo& server);
    void list_btn_click(const Widget& button);
};
