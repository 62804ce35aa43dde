// The catalogues of all heroes and of all rare equipment, in which what the player owns is drawn in colour.
#pragma once

#include "Classes/ui/hero/RecruitPlace.h"

// A table of entries, five to a row. It is filled once, when it opens.
class BookLayer : public RecruitPlace {
public:
    struct Entry {
        int id = 0;
        std::string name;
        int icon = 0;
        int quality = 0;  // of its frame
        int rank = 0;     // the higher, the earlier in the book
        bool owned = false;
    };

    bool init() override;

protected:
    explicit BookLayer(Tab tab) : _tab(tab) {}

    // In the book's order.
    virtual std::vector<Entry> init_resource() const = 0;
    virtual void open_card(int id) = 0;

private:
    void _fill_row(TableCell& cell) const;
    void _row_tapped(const TableCell& cell, Vec2 point);

    const Tab _tab;
    const Widget* _slot_template = nullptr;
    std::vector<Entry> _entries;
};

class ChessBookLayer : public BookLayer {
public:
    ChessBookLayer() : BookLayer(chess_book_tab) {}

private:
    std::vector<Entry> init_resource() const override;
    void open_card(int chess_id) override;
};

class EquipBookLayer : public BookLayer {
public:
    EquipBookLayer() : BookLayer(equip_book_tab) {}

private:
    std::vector<Entry> init_resource() const override;
    void open_card(int item_id) override;
};

// The card of a kind of equipment, as a fresh piece of it would be.
class EquipInfoLayer : public Popup {
public:
    explicit EquipInfoLayer(int item_id) : _item_id(item_id) {}

    bool init() override;

private:
    const int _item_id;
};
