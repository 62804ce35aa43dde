#include "Engine/widgets/TableView.h"

namespace engine {

TableView::TableView(Size size, Direction direction, Source source)
    : ScrollView(size, direction), _source(std::move(source)) {
    set_bounce(true);
}

std::shared_ptr<Widget> TableView::clone_self() const {
    auto copy = std::make_shared<TableView>(*this);
    copy->_count = 0;
    copy->_shown.clear();
    copy->_spare.clear();
    copy->_pressed.reset();
    return copy;
}

void TableView::reload() {
    _release_pressed(TouchPhase::cancelled, {});
    const int count = std::max(0, _source.count());
    const Size cell = _source.cell_size;

    // No cell is filled until the view has reached its start.
    _count = 0;
    resize_area(_is_sideways() ? Size{cell.width * count, size().height}
                               : Size{size().width, cell.height * count});
    jump_to_start();
    _count = count;
    onScrolled();
}

TableCell* TableView::cell(int index) const {
    const auto found = std::ranges::find(_shown, index, &TableCell::index);
    return found == _shown.end() ? nullptr : found->get();
}

void TableView::onScrolled() {
    const bool sideways = _is_sideways();
    const float pitch = std::max(1.f, sideways ? _source.cell_size.width : _source.cell_size.height);
    const float view = sideways ? size().width : size().height;
    const float passed = sideways ? -offset().x : offset().y + inner_size().height - view;
    const int first = std::clamp(static_cast<int>(std::floor(passed / pitch)), 0, _count);
    const int end = std::clamp(static_cast<int>(std::ceil((passed + view) / pitch)), first, _count);

    _recycle_outside(first, end);
    // Filling a cell may reload the table with fewer.
    for (int index = first; index < std::min(end, _count); ++index) {
        if (!cell(index)) _show_cell(index);
    }
}

void TableView::_recycle_outside(int first, int end) {
    std::erase_if(_shown, [&](const std::shared_ptr<TableCell>& cell) {
        if (cell->index() >= first && cell->index() < end) return false;
        cell->remove();
        _spare.push_back(cell);
        return true;
    });
}

void TableView::_show_cell(int index) {
    const Size size = _source.cell_size;
    if (_spare.empty()) _spare.push_back(std::make_shared<TableCell>(size));
    const auto cell = _shown.emplace_back(std::move(_spare.back()));
    _spare.pop_back();

    cell->_index = index;
    cell->set_z(index);
    cell->set_position(_is_sideways() ? Vec2{size.width * index, 0}
                                      : Vec2{0, inner_size().height - size.height * (index + 1)});
    _source.fill(add_child(cell));
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    const auto hit =
        std::ranges::find_if(_shown, [&](const auto& cell) { return cell->hit_test(touch.location); });
    if (hit != _shown.end() && _source.touched) {
        const auto pressed = _pressed = *hit;
        _source.touched(*pressed, TouchPhase::began, touch.location);
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    if (touch.travel().length() > drag_threshold) _release_pressed(TouchPhase::cancelled, touch.location);
    ScrollView::onTouchMoved(touch);
}

void TableView::onRelease(const Touch& touch, bool tapped) {
    ScrollView::onRelease(touch, tapped);
    _release_pressed(tapped ? TouchPhase::ended : TouchPhase::cancelled, touch.location);
}

void TableView::_release_pressed(TouchPhase phase, Vec2 point) {
    if (const auto pressed = std::exchange(_pressed, nullptr)) _source.touched(*pressed, phase, point);
}

}  // namespace engine
