// The player's heroes as cards. As the roster it also lists the souls, which summon a hero or rank one up; in
// its other modes it lets the player choose a hero for something.
#pragma once

#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Tabs.h"

class Chess;
struct MetaChess;

class ChessList : public Screen {
public:
    enum class Mode { roster, formation_pick, experience_item, training_pick };
    enum Tab : int { heroes_tab, souls_tab };
    // Hears the chosen hero's id, just before the list closes.
    using Picked = std::function<void(int chess_id)>;

    // The roster.
    explicit ChessList(Tab first = heroes_tab) : _first_tab(first) {}
    // The two pick modes report to `picked`. The `excluded` heroes are not listed.
    explicit ChessList(Mode mode, Picked picked = {}, std::vector<int> excluded = {})
        : _mode(mode), _picked(std::move(picked)), _excluded(std::move(excluded)) {}

    bool init() override;
    void refresh();

protected:
    void onExit() override;

private:
    struct Souls {
        const MetaChess* row;
        int count;
    };
    enum class Result { summon, rank_up };

    void _show_tab();
    void fill_chess();
    void fill_chess_sprite();

    Widget& _add_hero_card(Widget& page, const Chess& hero);
    void _offer_roster_actions(Widget& card, const Chess& hero);
    void _offer_formation_pick(Widget& card, const Chess& hero);
    void _offer_experience(Widget& card, const Chess& hero);
    Widget& _add_card(Widget& page, std::string_view card_template) const;
    Widget& _add_soul_card(Widget& page, const Souls& souls);
    void _offer_summon(Widget& card, const Souls& souls);
    void _offer_rank_up(Widget& card, const Souls& souls, int quality);
    void _draw_hire_panel();

    void train_button_click();
    void scale_btn(int chess_id);
    void recruit(Widget& button);
    void _pick(Widget& button);
    void soulnum_add_chess(Widget& button);
    void soulnum_up_chess(Widget& button);
    void _celebrate();
    void _show_result(Result result, int chess_id);

    Mode _mode = Mode::roster;
    Tab _first_tab = heroes_tab;
    Picked _picked;
    std::vector<int> _excluded;

    Tabs _tabs;
    std::optional<CardPages> _pages;
    std::vector<int> _hero_ids;
    std::vector<Souls> _souls;
    NodeRef<Widget> _hire_button;  // the hidden one of the hero who is out for hire

    PendingRequest _soul_request{*this};
    // Hiring out has no answer, so it stays pending until it is refused or its link is replaced.
    PendingRequest _hire_request{*this};
    Result _pending_result = Result::summon;
    int _last_chess_id = 0;
};
