// A list of cards, four to a page. Only the page in view and its neighbours are drawn, so a list of two
// hundred opens as fast as one of ten.
#pragma once

#include "Classes/ui/kit/Ui.h"

// Draws the pages `current` and its neighbours where they are empty, and empties those two steps away.
// `page_at` gives none for an index out of range.
void draw_pages_around(int current, const std::function<Widget*(int index)>& page_at,
                       const std::function<void(Widget& page, int index)>& draw);

class CardPages {
public:
    static constexpr int cards_per_page = 4;

    // Adds the card of one entry to the page and gives it: usually add_card(), filled in.
    using DrawCard = std::function<Widget&(Widget& page, int index)>;

    // For a member of a screen. Takes "LabelBMFont_page_number" and the empty place "img_zanwu" from `root`.
    CardPages(Widget& root, PageView& view, DrawCard draw_card);
    CardPages(const CardPages&) = delete;
    CardPages& operator=(const CardPages&) = delete;

    // Starts over with that many entries, on the first page or on the nearest to `page`.
    void show(int count, int page = 0);
    // Draws the pages around the current one afresh.
    void redraw() { redraw(_count); }
    // The same for a list that has shrunk to `count`. Its pages stay.
    void redraw(int count);

    int page_index() const { return _view.page_index(); }

    // A visible clone of a layout's hidden template.
    static Widget& add_card(Widget& page, const Widget& card_template);
    Widget& add_empty_place(Widget& page) const { return add_card(page, _empty_place); }

    // For a button that stands for its whole card: the card, which is its parent, shrinks under the finger.
    static void on_card_tap(Widget& button, std::function<void()> tapped);

private:
    void _turned();
    void _draw_page(Widget& page, int index);

    PageView& _view;
    Text& _page_label;
    Widget& _empty_place;
    DrawCard _draw_card;
    int _count = 0;
};
