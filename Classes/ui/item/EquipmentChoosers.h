// The two lists from which something is picked to be put in: a piece for a hero, a gem for a piece.
#pragma once

#include "Classes/model/EquipAddress.h"
#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/Screen.h"

// The layout that both share, with its pages and its ways out.
class Chooser : public Popup {
protected:
    // Each chooser has a card template, and a panel with its title and hint, in the layout.
    void build(std::string_view card_template, std::string_view captions);
    void show_cards(std::size_t count) { _pages->show(static_cast<int>(count)); }
    virtual Widget& draw_card(Widget& page, const Widget& card_template, int index) = 0;

private:
    std::optional<CardPages> _pages;
};

// Every piece of one slot type. One from the bag goes onto the hero; a worn one comes off whoever wears it.
class ChangeEquipLayer : public Chooser {
public:
    ChangeEquipLayer(int equip_type, int chess_id) : _equip_type(equip_type), _chess_id(chess_id) {}

    bool init() override;
    void refresh();

private:
    Widget& draw_card(Widget& page, const Widget& card_template, int index) override;
    void equip_chess(const EquipAddress& piece);
    void chang_equip_owner(const EquipAddress& piece);

    int _equip_type;
    int _chess_id;
    std::vector<EquipVo> _equip_list;
};

// Every stack of gems in the bag. Whether one fits the piece is for the server to say.
class ChooseInsertGemLayer : public Chooser {
public:
    ChooseInsertGemLayer(const EquipAddress& piece, int gem_slot) : _piece(piece), _gem_slot(gem_slot) {}

    bool init() override;

private:
    Widget& draw_card(Widget& page, const Widget& card_template, int index) override;
    void start_insert_btn_click(int gem_id);

    EquipAddress _piece;
    int _gem_slot;
    std::vector<std::shared_ptr<Item>> _gems;  // as they were when the list opened
};
