// A list of cards, four to a page. Only the page in view and its neighbours are drawn, so a list of two
// hundred opens as fast as one of ten.
#pragma once

#include "Classes/ui/kit/Ui.h"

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
    void redraw();

    int page_index() const { return _view.page_index(); }

    // A visible clone of a layout's hidden template.
    static Widget& add_card(Widget& page, const Widget& card_template);

private:
    void _turned();
    void _draw_page(int index);

    PageView& _view;
    Text& _page_label;
    Widget& _empty_place;
    DrawCard _draw_card;
    int _count = 0;
};
