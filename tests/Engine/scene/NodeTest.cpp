/*
 * Drives nodes and scenes through whole frames, taps and waits, and compares the words that their
 * hooks and handlers note with the expected order. Reading the notes also empties them, so each
 * expectation covers only what happened since the one before. The later tests look at lookup, at
 * the vertices drawn and at world positions instead.
 */
#include "tests/Engine/Stage.h"

namespace engine {
namespace {

using NodeTest = Stage;

// Notes its hooks as "name+", "name-" and "name!".
class Witness : public Scene {
public:
    Witness(std::string name, std::function<void(const std::string&)> tell) : _tell(std::move(tell)) {
        set_name(std::move(name));
    }

private:
    // Writes "?" in place of "+" if the director's running scene is not yet on stage when the hook
    // runs, so the expected "+" also proves that the switch is complete by then.
    void onEnter() override {
        _tell(name() + (Director::instance().running_scene()->is_on_stage() ? "+" : "?"));
    }
    void onExit() override { _tell(name() + "-"); }
    void onTransitionFinished() override { _tell(name() + "!"); }

    std::function<void(const std::string&)> _tell;
};

TEST_F(NodeTest, SceneSwitchWaitsForTheFramesEndAndTheLastRequestWins) {
    const auto tell = [this](const std::string& word) { note(word)(); };
    director.replace_scene(make<Witness>("old", tell));
    frame();
    // The scene is already on stage, so the child enters at once. Its transition is over as well,
    // hence no "child!".
    scene().add<Witness>("child", tell);
    EXPECT_EQ(notes(), "old+ old! child+");

    director.post(note("task"));
    director.replace_scene(make<Witness>("loser", tell));
    director.replace_scene(make<Witness>("new", tell));
    EXPECT_EQ(scene().name(), "old");
    frame();
    // Children leave before their scene, the old scene leaves before the new one enters, and the
    // task runs after the switch although it was posted before the request. "loser" never enters.
    EXPECT_EQ(notes(), "child- old- new+ new! task");

    director.replace_scene(make<Witness>("faded", tell), 0.5f);
    director.post(note("first"));
    director.post(note("second"));
    // The scenes change halfway through the fade, at 0.25 seconds. Posted tasks wait for that too:
    // nothing is noted at 0.2, all of it at 0.3, and the finish comes after 0.5.
    wait(0.2f);
    EXPECT_EQ(notes(), "");
    wait(0.1f);
    EXPECT_EQ(notes(), "new- faded+ first second");
    wait(0.3f);
    EXPECT_EQ(notes(), "faded!");
}

TEST_F(NodeTest, AHandlerMayRemoveItsAncestorAndGoOn) {
    Node& popup = scene().add<Node>();
    Panel& button = add_target(popup, "button");
    const NodeRef<Panel> watched = button;
    button.on_click([&] {
        popup.remove();
        // This replaces the very handler that is running, on a node already removed. The next line
        // still uses the captures and the button, so both have to last until the call returns; the
        // node goes with the frame.
        button.set_handler(nullptr);
        note(button.name())();
    });
    tap({50, 50});
    EXPECT_EQ(notes(), "button");
    EXPECT_TRUE(watched);
    frame();
    EXPECT_FALSE(watched);
}

TEST_F(NodeTest, AHeldNodeOutlivesItsSceneWithItsHandlersButNotItsTimers) {
    const auto held = std::static_pointer_cast<Panel>(add_target(scene(), "held").shared_from_this());
    held->every("beat", 1, note("beat"));
    // The function runs on each entry and its subscription ends on each exit, which gives "on off
    // on" once the node is added again. The timer does not come back: two seconds pass without a
    // "beat".
    held->while_on_stage([this] {
        note("on")();
        return Subscription(note("off"));
    });
    director.replace_scene(make<Scene>());
    frame();
    EXPECT_EQ(held->parent(), nullptr);

    scene().add_child(held);
    tap({50, 50});
    wait(2);
    EXPECT_EQ(notes(), "on off on held");
    held->remove();
}

TEST_F(NodeTest, LookupIsNearestFirstAndAMissingWidgetFailsTheScreen) {
    Node& outer = scene().add<Node>();
    outer.add<Node>().set_name("x").set_tag(7);
    Node& nearest = scene().add<Node>().set_name("x").set_tag(5);
    scene().add<Panel>().set_tag(5);
    // The nested "x" was added first, yet the scene's direct child wins, so depth counts before
    // age. Names are case-sensitive, and a tag is looked for among direct children only.
    EXPECT_EQ(scene().find("x"), &nearest);
    EXPECT_EQ(scene().find("X"), nullptr);
    EXPECT_EQ(scene().child(7), nullptr);
    EXPECT_EQ(scene().child(5), &nearest);
    // A panel with tag 5 exists, but the plain node with that tag comes first and is not a panel,
    // so the result is null rather than the next match.
    EXPECT_EQ(scene().child<Panel>(5), nullptr);

    struct Broken : Layer {
        bool init() override {
            return add<Panel>().set_origin("shop.layout").get<Panel>("price").is_visible();
        }
    };
    EXPECT_EQ(make<Broken>(), nullptr);
    EXPECT_TRUE(log.take("shop.layout: no Panel \"price\""));
}

TEST_F(NodeTest, DrawsByZThenByAgeAndFadesChildrenOnlyWhereAsked) {
    // The red value doubles as the expected place in the drawing order.
    const auto add_red = [](Node& parent, std::uint8_t red, int z) -> Node& {
        return parent.add<Panel>(Size{10, 10}, Color{red, 0, 0}).set_z(z);
    };
    Node& parent = add_red(scene(), 2, 0).set_opacity(51);
    Node& last = add_red(parent, 4, 0);
    add_red(parent, 3, 0);
    add_red(parent, 1, -1);
    // Added first among its siblings, this node must move to the end when its z changes
    // afterwards.
    last.set_z(1);

    const auto seen = [this](std::uint8_t Color::*channel) {
        std::vector<int> values;
        const auto vertices = drawn().vertices();
        // A panel is one quad of four vertices, so one vertex in four is enough.
        for (std::size_t at = 0; at < vertices.size(); at += 4) values.push_back(vertices[at].color.*channel);
        return values;
    };
    // The child with z -1 is drawn before its own parent, the others after it.
    EXPECT_THAT(seen(&Color::r), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(seen(&Color::a), testing::ElementsAre(255, 51, 255, 255));
    parent.set_cascade_opacity(true);
    EXPECT_THAT(seen(&Color::a), testing::Each(51));
    EXPECT_EQ(drawn().batches().size(), 1);
}

TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchorAndALayerScalesAboutItsMiddle) {
    Node& arm = scene().add<Node>().set_size({100, 20}).set_anchor({0, 0.5f}).set_position({200, 300});
    // The anchor is the local point (0, 10), placed at (200, 300). The tested point lies 100 to
    // its right, and a clockwise quarter turn puts it 100 below, as y points up.
    EXPECT_THAT(arm.set_rotation(90).to_world({100, 10}), IsAt(200, 200));
    EXPECT_THAT(scene().add<Layer>().set_scale(0.5f).to_world({0, 0}), IsAt(240, 160));
}

}  // namespace
}  // namespace engine
