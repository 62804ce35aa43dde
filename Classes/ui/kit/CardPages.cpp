#include "Classes/ui/kit/CardPages.h"

#include "Classes/Utility/CommFunction.h"

void draw_pages_around(int current, const std::function<Widget*(int index)>& page_at,
                       const std::function<void(Widget& page, int index)>& draw) {
    for (const int left_behind : {current - 2, current + 2}) {
        Widget* const page = page_at(left_behind);
        if (!page || page->children().empty()) continue;
        engine::log::debug("delete:", left_behind);
        page->remove_children();
    }
    for (const auto& [step, line] :
         {std::pair{0, "update current!"}, {-1, "update previous!"}, {1, "update next!"}}) {
        Widget* const page = page_at(current + step);
        if (!page || !page->children().empty()) continue;
        engine::log::debug(line);
        draw(*page, current + step);
    }
}

CardPages::CardPages(Widget& root, PageView& view, DrawCard draw_card)
    : _view(view),
      _page_label(root.get<Text>("LabelBMFont_page_number")),
      _empty_place(root.get<Widget>("img_zanwu")),
      _draw_card(std::move(draw_card)) {
    _empty_place.set_visible(false);
    _view.on_turn([this] {
        engine::log::debug("page");
        engine::log::debug(_view.page_index() + 1, "/", _view.page_count());
        _turned();
    });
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

void CardPages::on_card_tap(Widget& button, std::function<void()> tapped) {
    button.set_touchable(true);
    const auto scale_card = [&button](TouchPhase phase) {
        return button.parent() && CommFunction::scale(*button.parent(), phase);
    };
    button.set_handler(
        [scale_card, tapped = std::move(tapped)](TouchPhase phase) {
            if (scale_card(phase)) tapped();
        },
        [scale_card] { scale_card(TouchPhase::cancelled); });
}

void CardPages::redraw(int count) {
    _count = count;
    for (const auto& page : _view.children()) page->remove_children();
    _turned();
}

void CardPages::_turned() {
    _page_label.set_text(concat(_view.page_index() + 1, "/", _view.page_count()));
    draw_pages_around(
        _view.page_index(), [this](int index) { return _view.page(index); },
        [this](Widget& page, int index) { _draw_page(page, index); });
}

void CardPages::_draw_page(Widget& page, int index) {
    engine::log::debug("draw!");
    for (int place = 0; place < cards_per_page; ++place) {
        const int entry = index * cards_per_page + place;
        Widget& card = entry < _count ? _draw_card(page, entry) : add_empty_place(page);
        card.set_anchor({0.5f, 0.5f}).set_position(page.size().at({(place + 0.5f) / cards_per_page, 0.5f}));
    }
}
