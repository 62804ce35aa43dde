/*
 * Drives touches through a small scene and checks who hears them, in what order, and what becomes
 * of a press whose widget is hidden, moved or removed. Handlers and listeners write words to one
 * record, and notes() gives those added since its last call, so each expectation covers only the
 * steps after the previous one.
 */
#include "tests/Engine/Stage.h"

namespace engine {
namespace {

class TouchTest : public Stage {
protected:
    Subscription listen(int priority, const std::string& name, bool takes) {
        // Captured by copy, since the listener outlives this call and perhaps the string that name
        // refers to.
        return touches.listen(priority, {[=, this](const Touch&) {
                                  note(name)();
                                  return takes;
                              }});
    }

    void note_phases(Widget& widget) {
        widget.set_handler([this](TouchPhase phase) {
            // Indexed by the phase's value, so the words must stand in the order of TouchPhase.
            note(std::array{"began", "moved", "ended", "cancelled"}[static_cast<int>(phase)])();
        });
    }
};

TEST_F(TouchTest, GoesToTheOverlayThenListenersThenTheTopmostNode) {
    Panel& parent = add_target(scene(), "parent");
    add_target(parent, "behind").set_z(-1);
    Panel& child = add_target(parent, "child");
    // Registered first but heard last: the lower priority number goes first.
    Subscription late = listen(5, "late", false);
    const Subscription early = listen(-5, "early", false);
    tap({50, 50});
    EXPECT_EQ(notes(), "early late child");

    // Priority 0 falls between -5 and 5, so late is dropped while this very touch is on its way to
    // it, and must already stay silent.
    const Subscription remover = touches.listen(0, {[&](const Touch&) {
                                                    late.reset();
                                                    return false;
                                                }});
    child.set_touchable(false);
    tap({50, 50});
    // An untouchable parent still lets its children be hit, hence behind.
    parent.set_touchable(false);
    tap({50, 50});
    EXPECT_EQ(notes(), "early parent early behind");

    const Subscription modal = listen(0, "modal", true);
    tap({50, 50});
    // The overlay comes before even the earliest listener, so this tap adds dialog alone.
    add_target(director.overlay(), "dialog");
    tap({50, 50});
    EXPECT_EQ(notes(), "early modal dialog");
}

TEST_F(TouchTest, IsBlockedByAHiddenDisabledOrClippingAncestorAndSwallowedByABarePanel) {
    add_target(scene(), "below");
    // The button reaches past this 40 by 40 parent to the tap at 50, 50. That matters only once
    // the parent clips; at scale 2 it is 80 wide and takes the tap in again.
    Node& parent = scene().add<Panel>(Size{40, 40});
    add_target(parent, "button");
    const auto taker = [this] {
        tap({50, 50});
        return notes();
    };
    EXPECT_EQ(taker(), "button");
    parent.set_visible(false);
    EXPECT_EQ(taker(), "below");
    parent.set_visible(true).set_enabled(false);
    EXPECT_EQ(taker(), "below");
    parent.set_enabled(true).set_clip(true);
    EXPECT_EQ(taker(), "below");
    parent.set_scale(2);
    EXPECT_EQ(taker(), "button");
    scene().add<Panel>(design_size).set_touchable(true);
    EXPECT_EQ(taker(), "");
}

TEST_F(TouchTest, AReleaseOutsideCancelsAndAVanishedWidgetHearsNoMore) {
    Panel& button = add_target(scene(), "button");
    note_phases(button);
    touches.begin({50, 50});
    touches.move({200, 50});
    EXPECT_FALSE(button.is_highlighted());
    touches.end({200, 50});
    EXPECT_EQ(notes(), "began moved cancelled");

    touches.begin({50, 50});
    EXPECT_TRUE(button.is_highlighted());
    button.set_visible(false);
    touches.end({50, 50});
    EXPECT_FALSE(button.is_highlighted());

    button.set_visible(true);
    touches.begin({50, 50});
    button.remove();
    frame();
    touches.move({51, 50});
    touches.end({51, 50});
    EXPECT_EQ(notes(), "began began");
}

TEST_F(TouchTest, AWidgetThatVanishesTidiesUpAtOnceAndIsNotClickedIfItComesBack) {
    Panel& button = add_target(scene(), "button");
    button.set_handler([this](TouchPhase phase) { note(phase == TouchPhase::began ? "began" : "more")(); },
                       note("tidied"));

    touches.begin({50, 50});
    button.set_visible(false);
    // The tidying must come with the frame, without waiting for the release.
    frame();
    EXPECT_EQ(notes(), "began tidied");
    button.set_visible(true);
    touches.end({50, 50});

    // As when a table reuses the cell for another row.
    touches.begin({50, 50});
    scene().add<Node>().add_child(button.shared_from_this());
    touches.end({50, 50});
    EXPECT_EQ(notes(), "began tidied");

    // What the widget refers to goes with its scene.
    touches.begin({50, 50});
    director.replace_scene(make<Scene>());
    frame();
    EXPECT_EQ(notes(), "began tidied");
}

TEST_F(TouchTest, AHighlightSetByTheHandlerStays) {
    Panel& tab = add_target(scene(), "tab");
    // Clearing the press highlight after calling this handler would undo what it sets.
    tab.on_click([&] { tab.set_highlighted(true); });
    tap({50, 50});
    EXPECT_TRUE(tab.is_highlighted());
}

}  // namespace
}  // namespace engine
