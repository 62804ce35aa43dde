// Sells heroes: two single recruits, each free when its cooldown has run out, and the ten-draw.
#pragma once

#include <client_game.pb.h>

#include "Classes/ui/hero/RecruitCards.h"
#include "Classes/ui/hero/RecruitPlace.h"

class RecruitChessUI : public RecruitPlace {
public:
    // Numbered as in the request.
    enum Kind : int { silver, copper, ten_draw };
    // In gold, by kind.
    static constexpr std::array<int, 3> RECRUIT_COST = {300, 10, 2800};

    bool init() override;

    // The effect stays behind a single recruit's card until that closes.
    void remove_recruit_effect();

protected:
    void onEnter() override;

private:
    struct SingleRecruit {
        void mark_free(bool free) const;

        Button* button = nullptr;
        Text* time_label = nullptr;
        int cooldown = 0;  // seconds
    };

    void refresh(const client_game::RecruitChessCd& cooldowns);
    void tick();
    void recruit(Kind kind);
    void recruit_ack(int chess_id, int num);
    void recruit_effect(RecruitResult result);
    void close_charge() { _show_notice(false); }

    Button& _bind_recruit(std::string_view name, Kind kind);
    void _query_cooldowns();
    void _show_notice(bool shown);
    void _show_gold();

    Node* _menu = nullptr;
    Node* _notice = nullptr;
    std::array<SingleRecruit, 2> _singles;  // by kind
    Kind _kind = silver;                    // of the button that was pressed last
    PendingRequest _single{*this};
    PendingRequest _cooldown_query{*this};
};
