// What a recruit gave: the card of a hero, the card of souls, and the ten faces of a ten-draw.
#pragma once

#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Screen.h"

struct MetaChess;

// What the two cards share: a hero's figure in a halo of its quality.
class RecruitCard : public Popup {
public:
    void close() override;
    // For a card that comes out of the summoning effect, which is its backdrop from then on.
    void unveil();

protected:
    explicit RecruitCard(int chess_id) : _chess_id(chess_id) {}

    // Tints the halo and sets the card in motion.
    void light_up(int quality);

    const int _chess_id;
};

class RecruitChessInfoUI : public RecruitCard {
public:
    // The book's card shows the hero at its highest quality, and can only be closed.
    RecruitChessInfoUI(int chess_id, bool from_book) : RecruitCard(chess_id), _from_book(from_book) {}

    bool init() override;

private:
    void draw_ui(const MetaChess& row);
    void _draw_bonds();
    void check_btn_click();

    const bool _from_book;
};

class RecruitSoulInfoUI : public RecruitCard {
public:
    RecruitSoulInfoUI(int chess_id, int num) : RecruitCard(chess_id), _num(num) {}

    bool init() override;

private:
    const int _num;
};

struct RecruitResult {
    bool is_new_hero() const { return souls <= 0; }
    // None if the card cannot be built.
    RecruitCard* open_card(Node& parent) const;

    int chess_id = 0;
    int souls = 0;
};

// Opened when the draw is requested. It closes by itself if the request is refused.
class RecruitrTenGetInfoUI : public Popup {
public:
    bool init() override;

private:
    static constexpr int draw_count = 10;

    void recive_ten_get_data(int chess_id, int num);
    void draw_ui();
    // Turns that icon face up, and goes on to the next after a pause.
    void show_animation(int index);
    void icon_img_click(const Widget& icon) { _results[icon.tag()].open_card(*this); }

    std::array<Image*, draw_count> _icons{};
    std::vector<RecruitResult> _results;
    PendingRequest _draw{*this};
};
