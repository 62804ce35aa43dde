// Lists whose rows are clones of a template that the layout's list view holds as an item.
#pragma once

#include "Classes/ui/kit/Ui.h"

class RowTemplate {
public:
    RowTemplate() = default;
    // Keeps that item of the list, whatever becomes of the list. Throws BuildError if there is none.
    explicit RowTemplate(const ListView& list, int index = 0);

    Size size() const { return _row->size(); }

    // A new row at the list's end.
    Widget& append_to(ListView& list) const;
    // The same for a row whose size depends on what it is filled with.
    Widget& append_to(ListView& list, const std::function<void(Widget& row)>& fill) const;
    // The cell's row, which a new cell is given now. A reused one is as it was left, so fill all of it.
    Widget& in(TableCell& cell) const;

private:
    std::shared_ptr<const Widget> _row;
};

// Puts a table in the place of a layout's list view, with its name, box and direction.
TableView& replace_with_table(ListView& list, TableView::Source source);

// Reloads without going back to the start.
void reload_in_place(TableView& table);
