// The arena: the player's rank, the ten champions and three opponents. A tap on a figure asks for that
// player's formation, and the challenge is made from the popup that shows it.
#pragma once

#include <client_game.pb.h>

#include <array>

#include "Classes/ui/kit/Screen.h"

class RankLayer : public Screen {
public:
    struct Rival {
        std::string id;  // empty for a figure that stands for nobody
        std::string name;
        int level = 0;
        int rank = 0;
    };

    bool init() override;

    // Opens the formation of the figure that was tapped last.
    void show_detail(const client_game::PlayerDetailInfoACK& detail);
    const Rival& get_selected() const { return _figures[_selected].rival; }
    void refresh_vigor();

protected:
    void onEnter() override;

private:
    static constexpr int champion_count = 10;
    static constexpr int opponent_count = 3;

    struct Figure {
        Widget* stand = nullptr;
        Rival rival;
    };

    void _bind_figures();
    void _animate_scenery();

    void refresh(client_game::GetRankInfo& list);
    void _fill_figure(int tag, const client_game::PlayerRankInfo& place, std::string name, int chess_id);

    void role_info(Widget& picture);
    void self_role_info();

    // By the tag of the figure's picture: the champions, then the opponents.
    std::array<Figure, champion_count + opponent_count> _figures;
    Widget* _own_stand = nullptr;
    int _selected = 0;
};
