// The arena's popup for another player: the formation, whose heroes can be looked at, and the challenge.
#pragma once

#include "Classes/ui/battle/FightRequest.h"
#include "Classes/ui/mode/RankLayer.h"

class OthersTacticsLayer : public Popup {
public:
    OthersTacticsLayer(client_game::PlayerDetailInfoACK detail, RankLayer::Rival rival)
        : _detail(std::move(detail)), _rival(std::move(rival)) {}
    bool init() override;

private:
    // White for a hero of whom the reply says nothing more.
    int get_chess_quality(int chess_id) const;
    void view_chess(Widget& cell);
    void fight();

    client_game::PlayerDetailInfoACK _detail;
    RankLayer::Rival _rival;
    FightRequest _fight{*this};
};
