/*
 * Clones a layout's own list item into lists and table cells, and swaps list views for tables. The
 * template is itself a clone, so rows can be made after the list has been emptied or removed.
 */
#include "Classes/ui/kit/Rows.h"

namespace {

constexpr int row_tag = 101;

}  // namespace

RowTemplate::RowTemplate(const ListView& list, int index) {
    const Widget* const item = list.item(index);
    if (!item)
        throw engine::BuildError(concat(list.origin(), ": no item ", index, " in \"", list.name(), "\""));
    _row = item->clone();
}

Widget& RowTemplate::append_to(ListView& list) const {
    Widget& row = list.add_child(_row->clone());
    row.set_visible(true);
    return row;
}

Widget& RowTemplate::append_to(ListView& list, const std::function<void(Widget& row)>& fill) const {
    const std::shared_ptr<Widget> row = _row->clone();
    row->set_visible(true);
    // Filled before it joins the list, so that the list meets the row at its final size.
    fill(*row);
    return list.add_child(row);
}

Widget& RowTemplate::in(TableCell& cell) const {
    if (auto* const row = cell.child<Widget>(row_tag)) return *row;
    Widget& row = cell.add_child(_row->clone());
    row.set_tag(row_tag).set_visible(true).set_anchor({0.5f, 0.5f}).set_position(cell.center());
    return row;
}

TableView& replace_with_table(ListView& list, TableView::Source source) {
    TableView& table = list.parent()->add<TableView>(list.size(), list.direction(), std::move(source));
    table.set_name(list.name()).set_origin(list.origin()).set_position(list.box().origin).set_z(list.z());
    // Comes last, since the table copies its name, place and order from the list. The caller's
    // reference may be dead afterwards.
    list.remove();
    return table;
}

void reload_in_place(TableView& table) {
    const auto top = [&table] { return Vec2{0, table.size().height - table.inner_size().height}; };
    // The distance from the top is kept, not the raw offset. View 400, content 1000, offset -500:
    // top is -600, scrolled 100. If the content grows to 1200, top is -800 and the new offset
    // -700.
    const Vec2 scrolled = table.offset() - top();
    table.reload();
    table.set_offset(top() + scrolled);
}
