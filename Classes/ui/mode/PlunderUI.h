// Plunder: three players whom the server offers as victims, and the search for three others.
#pragma once

#include <client_game.pb.h>

#include <array>

#include "Classes/ui/battle/FightRequest.h"
#include "Classes/ui/kit/Screen.h"

class PlunderUI : public Screen {
public:
    struct ChessInfo {
        int id = 0;
        int quality = 0;
    };

    struct PlayerInfo {
        std::string name;
        std::string id;
        int level = 0;
        int money = 0;
        std::vector<ChessInfo> heroes;
        bool fought = false;
    };

    // The candidates outlive the screen and its battles, until a search, a reconnect or a log-out.
    static inline std::vector<PlayerInfo> _player;

    bool init() override;
    // Without candidates, the panels wait off screen for the next search.
    void draw_ui();

private:
    static constexpr int panel_count = 3;

    void refresh(const client_game::PlayerForRob& reply);
    void refresh_vigor();
    void hide();
    void show_ani();

    void refresh_enemy(Widget& button);
    void plunder_other(Widget& button);

    struct Sliding {
        Widget* widget = nullptr;
        Vec2 home;  // where the layout puts it
    };

    std::array<Sliding, panel_count> _panels;
    Sliding _search;
    bool _parked = false;
    FightRequest _fight{*this};
};
