/*
 * Loads widget trees from JSON layout files and checks that they can be copied, used and animated,
 * and that bad files are refused. Most tests share the one layout written by the fixture, and the
 * positions and percentages they expect follow from its numbers. Loading gives a tree that stands
 * alone until a test adds it to the scene, which it must do before tapping, running actions or
 * drawing.
 */
#include "Engine/widgets/Layouts.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "tests/Engine/AssetStage.h"

namespace engine {
namespace {

class LayoutsTest : public AssetStage {
protected:
    // Written before each test body, so that load finds the file. The row has no place of its own
    // because the list sets it; the bar's place is its centre, so it spans 0 to 200.
    LayoutsTest() {
        folder.write("shop.layout", R"({"sheets": ["dots.plist"],
          "root": {"type": "Panel", "size": [960, 640], "children": [
            {"type": "ListView", "name": "list", "size": [200, 300], "at": [300, 0], "children": [
              {"type": "Button", "name": "row", "tag": 4, "picture": "red.png", "size": [200, 100], "text": "Buy",
               "children": [{"type": "Text", "name": "price", "text": "12", "font_size": 31, "visible": false}]}]},
            {"type": "CheckBox", "name": "all", "picture": "red.png", "mark": "blue.png", "size": [50, 50], "at": [50, 50]},
            {"type": "LoadingBar", "name": "bar", "picture": "green.png", "size": [200, 10], "at": [100, 300], "from": "right"}]},
          "animations": {"bob": {"duration": 1, "loop": true, "tracks": [
            {"widget": "all", "keys": [{"t": 0, "at": [0, 0]}, {"t": 1, "at": [0, 40]}]}]}}})");
    }

    Layouts& layouts = Layouts::instance();
};

TEST_F(LayoutsTest, EveryLoadAndEveryCloneIsIndependent) {
    // The hook runs for the price on each load. Its second 12 shows that the 99 set on the first
    // tree did not reach what later loads are built from.
    layouts.set_text_hook([this](Text& text) { note(text.text())(); });
    const auto first = layouts.load("shop.layout");
    first->get<Text>("price").set_text("99");
    // Taken after the first load, since the second must manage without reading a file.
    const std::size_t reads = Files::instance().read_count();
    const auto second = layouts.load("shop.layout");
    EXPECT_EQ(notes(), "12 12");
    EXPECT_EQ(Files::instance().read_count(), reads);

    const auto list = clone(second->get<ListView>("list"));
    second->get<Text>("price").set_text("0");
    const auto& row = list->get<Button>("row");
    EXPECT_EQ(row.tag(), 4);
    EXPECT_EQ(row.text(), "Buy");
    EXPECT_EQ(row.shown_picture(), "red.png");
    // The list places the row at its top: 300 - 100 = 200.
    EXPECT_THAT(row.world_box().origin, IsAt(300, 200));
    EXPECT_EQ(row.get<Text>("price").text(), "12");
    EXPECT_EQ(row.get<Text>("price").style().size, 31);
    EXPECT_FALSE(row.get<Text>("price").is_visible());
}

TEST_F(LayoutsTest, OnlyATapOnACheckBoxRaisesItsEventAndABarFillsFromItsEnd) {
    Widget& root = scene().add_child(layouts.load("shop.layout"));
    auto& box = root.get<CheckBox>("all");
    box.on_toggle([this](bool checked) { note(checked ? "on" : "off")(); });
    // Setting the state in code raises no event, so only the tap's change to off is noted.
    box.set_checked(true);
    tap({50, 50});
    EXPECT_EQ(notes(), "off");

    auto& bar = root.get<LoadingBar>("bar");
    EXPECT_EQ(bar.set_percent(140).percent(), 100);
    // NaN fails every comparison, so limiting the value to 0 and 100 does not by itself catch it.
    EXPECT_EQ(bar.set_percent(NAN).percent(), 0);
    bar.run(act::progress(1, 0, 50));
    frame(0.25f);
    EXPECT_EQ(bar.percent(), 12.5f);
    // The bar is drawn last, so the last four vertices are its own. It fills from the right end at
    // 200, and 12.5 percent of 200 is 25, which puts its left edge at 175.
    EXPECT_EQ(drawn().vertices().last(4).front().position.x, 175);
}

TEST_F(LayoutsTest, AnAnimationLoopsAboutItsWidgetsPlaceAndStopsThere) {
    Widget& root = scene().add_child(layouts.load("shop.layout"));
    EXPECT_FALSE(layouts.play(root, "absent"));
    EXPECT_TRUE(layouts.play(root, "bob"));
    // Two whole loops and a half: the track is at 20 of its 40, added to the box's own 50.
    wait(2.5f);
    EXPECT_THAT(root.get("all").position(), IsAt(50, 70));
    layouts.stop(root, "bob");
    // Time passes after the stop to show that the box is back in its place and nothing moves it
    // any more.
    wait(0.25f);
    EXPECT_THAT(root.get("all").position(), IsAt(50, 50));
}

TEST_F(LayoutsTest, AMalformedFileIsRefusedByName) {
    // Each content is paired with a part of the message it must give. The 100,000 brackets must
    // end in a refusal too, not in a stack used up by recursion, and a fault in a child is
    // reported with the names that lead to it.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {"[]", "array"},
        {std::string(100'000, '['), "deeply"},
        {R"({"root": 3})", "no type"},
        {R"({"root": {"type": "Slider", "name": "a"}})", R"("a": unknown type "Slider")"},
        {R"({"root": {"type": "Panel", "name": "a", "children": [{"type": "Image", "name": "b", "at": [1]}]}})",
         R"("a": "b")"},
        {R"({"root": {"type": "Panel", "fill": "#12345g"}})", "not a colour"},
        {R"({"root": {"type": "Panel", "size": [1e30, 1]}})", "out of range"},
        {R"({"root": {"type": "Panel", "tag": -1e30}})", "int"},
        {R"({"root": {"type": "Panel", "children": {}}})", "object"},
        {R"({"root": {"type": "Panel"}, "animations": {"a": {"duration": 0}}})", "no time"},
    };
    for (int number = 0; const auto& [content, complaint] : cases) {
        // A name for each case, so the message must name the right file and no case can meet a
        // layout kept from another.
        const std::string file = concat("bad", ++number, ".layout");
        folder.write(file, content);
        EXPECT_THAT([&] { layouts.load(file); },
                    testing::ThrowsMessage<BuildError>(
                        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(complaint))));
    }
    // Unlike load, preload reports failure by its result and the log, not by an exception.
    EXPECT_FALSE(layouts.preload("absent.layout"));
    EXPECT_TRUE(log.take("absent.layout"));
}

}  // namespace
}  // namespace engine
