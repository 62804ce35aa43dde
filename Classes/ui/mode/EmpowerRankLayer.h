// The trial's ranking: the players by the stars that they have earned today.
#pragma once

#include <client_game.pb.h>

#include "Classes/ui/kit/Rows.h"
#include "Classes/ui/kit/Screen.h"

class EmpowerRankLayer : public Popup {
public:
    bool init() override;

private:
    void draw_ui(const client_game::GetPveRank& ranking);

    ListView* _list = nullptr;
    RowTemplate _row;
};
