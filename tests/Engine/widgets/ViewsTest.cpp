/*
 * Scrolls lists, tables and page views by drags, wheel and jumps, and checks which row, cell or
 * page answers. The y axis points up and rows start at the top, so a view resting at its first row
 * has an offset of view height less content height, which is negative for long content. Handlers
 * note what they hear, and waits let glides and springs come to rest before the offset is read.
 */
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/TableView.h"
#include "tests/Engine/Stage.h"

namespace engine {
namespace {

class ViewsTest : public Stage {
protected:
    // Ten rows of 100 in a view of 300.
    ListView& add_list() {
        ListView& list = scene().add<ListView>(Size{100, 300});
        for (int row = 0; row < 10; ++row) add_target(list, concat("row", row));
        return list;
    }
};

TEST_F(ViewsTest, AListSeesTheReleaseFirstAndADragBeyondFivePointsCancelsTheClick) {
    ListView& list = add_list();
    list.on_select([this](int index) { note(concat("selected", index))(); });
    // Five points still make a click on row 1, which lies from 100 to 200, and do not scroll.
    drag({50, 150}, {50, 155});
    EXPECT_EQ(notes(), "selected1 row1");
    drag({50, 150}, {50, 156});
    // Sideways movement cancels the click as well but scrolls nothing: the offset is -700 + 6 from
    // the drag before.
    drag({50, 150}, {56, 150});
    EXPECT_EQ(notes(), "");
    EXPECT_THAT(list.offset(), IsAt(0, -694));

    list.jump_to_end();
    tap({50, 50});
    // Row 6 now lies at this height, but above the view's 300, so it must not answer.
    tap({50, 350});
    EXPECT_EQ(notes(), "selected9 row9");
    list.remove_children();
    // An emptied list forgets its scrolling and starts at the top again: 300 - 100 = 200.
    EXPECT_THAT(list.add<Panel>(Size{100, 100}).world_box().origin, IsAt(0, 200));
}

TEST_F(ViewsTest, AListGlidesSpringsBackAndFollowsTheWheel) {
    ListView& list = add_list();
    list.set_bounce(true);
    // Pulls 200 down from the top, past the limit of -700, to which the list must then return
    // exactly.
    drag({50, 250}, {50, 50});
    EXPECT_LT(list.offset().y, -750);
    wait(1);
    EXPECT_EQ(list.offset(), Vec2(0, -700));

    Subscription modal = touches.listen(0, {.blocks_wheel = [] { return true; }});
    // Blocked, so only the later turn by 2 counts: -700 + 180 = -520. Had this one got through,
    // the list would end 90 further on.
    touches.wheel({50, 50}, {0, -1});
    modal.reset();
    touches.wheel({50, 50}, {0, -2});
    wait(1);
    EXPECT_NEAR(list.offset().y, -520, 1);

    touches.begin({50, 50});
    for (int step = 1; step <= 5; ++step) {
        touches.move({50, 50 + step * 40});
        // A frame between moves gives the drag a speed, which carries the list on to its end at 0
        // after the release.
        frame();
    }
    touches.end({50, 250});
    wait(3);
    EXPECT_EQ(list.offset(), Vec2(0, 0));
}

TEST_F(ViewsTest, ATableMakesOnlyWhatIsInViewAndReusesCellsAsTheyWere) {
    int count = 1000;
    int made = 0;
    // A cell gets its button only while empty, so made counts the cells created, not the rows
    // filled. The count is read through a reference, which lets the test change it before
    // reloading.
    TableView& table =
        scene().add<TableView>(Size{200, 250}, Direction::vertical,
                               TableView::Source{.cell_size = {200, 100},
                                                 .count = [&] { return count; },
                                                 .fill =
                                                     [&](TableCell& cell) {
                                                         if (cell.children().empty())
                                                             add_target(cell, "button").set_tag(++made);
                                                     },
                                                 .touched =
                                                     [&](TableCell& cell, TouchPhase phase, Vec2) {
                                                         if (phase == TouchPhase::ended)
                                                             note(concat("cell", cell.index()))();
                                                     }});
    table.reload();
    EXPECT_EQ(table.offset().y, 250 - 100'000);
    // Rows of 100 in a view of 250: two whole ones and a half.
    EXPECT_EQ(made, 3);

    // The button under the finger is recycled on the way, and the drag goes on.
    drag({50, 200}, {50, 1200});
    // In between, parts of four rows can show at once, so one more cell is allowed for.
    EXPECT_LE(made, 4);
    tap({150, 200});
    // The drag moved ten rows, so both taps meet row 10; this one lands on its button, which keeps
    // it from the cell.
    tap({50, 200});
    EXPECT_EQ(notes(), "cell10 button");

    count = 2;
    table.reload();
    // Two rows fill only 200 of 250, and the offset of 50 keeps them at the top. The tap at 20
    // falls below them and is heard by no cell.
    EXPECT_EQ(table.offset().y, 50);
    EXPECT_EQ(table.children().size(), 2);
    tap({150, 200});
    tap({150, 20});
    EXPECT_EQ(notes(), "cell0");
}

TEST_F(ViewsTest, APageViewTurnsSnapsBackAndStartsOverWhenEmptied) {
    PageView& view = scene().add<PageView>(Size{800, 100});
    view.on_turn([&] { note(concat("page", view.page_index()))(); });
    for (int page = 0; page < 3; ++page) add_target(view.add_page(), concat("card", page));

    // 99 points snap back and 101 turn the page. Snapping back calls on_turn as well, hence page0.
    drag({500, 50}, {401, 50});
    wait(0.25f);
    drag({500, 50}, {399, 50});
    wait(0.25f);
    tap({50, 50});
    EXPECT_EQ(notes(), "page0 page1 card1");

    view.jump_to_page(1);
    // There are pages 0 to 2. A jump to 3 is not brought down to the last page, which would note
    // page2.
    view.jump_to_page(3);
    EXPECT_EQ(notes(), "page1");
    view.remove_children();
    EXPECT_EQ(view.page_index(), 0);
    EXPECT_THAT(view.add_page().world_box().origin, IsAt(0, 0));
}

}  // namespace
}  // namespace engine
