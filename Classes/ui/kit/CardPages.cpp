#include "Classes/ui/kit/CardPages.h"

CardPages::CardPages(Widget& root, PageView& view, DrawCard draw_card)
    : _view(view),
      _page_label(root.get<Text>("LabelBMFont_page_number")),
      _empty_place(root.get<Widget>("img_zanwu")),
      _draw_card(std::move(draw_card)) {
    _empty_place.set_visible(false);
    _view.on_turn([this] { _turned(); });
}

Widget& CardPages::add_card(Widget& page, const Widget& card_template) {
    Widget& card = page.add_child(card_template.clone());
    card.set_visible(true);
    return card;
}

void CardPages::show(int count, int page) {
    _count = count;
    const int page_count = std::max(1, (count + cards_per_page - 1) / cards_per_page);
    _view.remove_children();
    for (int added = 0; added < page_count; ++added) _view.add_page();
    _view.jump_to_page(std::clamp(page, 0, page_count - 1));
}

void CardPages::redraw() {
    for (const auto& page : _view.children()) page->remove_children();
    _turned();
}

void CardPages::_turned() {
    const int current = _view.page_index();
    _page_label.set_text(concat(current + 1, "/", _view.page_count()));
    for (const int left_behind : {current - 2, current + 2}) {
        Widget* const page = _view.page(left_behind);
        if (!page || page->children().empty()) continue;
        engine::log::debug("delete:", left_behind);
        page->remove_children();
    }
    for (const auto& [step, line] :
         {std::pair{0, "update current!"}, {-1, "update previous!"}, {1, "update next!"}}) {
        const Widget* const page = _view.page(current + step);
        if (!page || !page->children().empty()) continue;
        engine::log::debug(line);
        _draw_page(current + step);
    }
}

void CardPages::_draw_page(int index) {
    Widget& page = *_view.page(index);
    for (int place = 0; place < cards_per_page; ++place) {
        const int entry = index * cards_per_page + place;
        Widget& card = entry < _count ? _draw_card(page, entry) : add_card(page, _empty_place);
        card.set_anchor({0.5f, 0.5f}).set_position(page.size().at({(place + 0.5f) / cards_per_page, 0.5f}));
    }
}
