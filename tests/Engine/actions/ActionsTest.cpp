/*
 * Runs actions and timers on one node of an empty scene and checks them by the words they note,
 * the hooks they call and where the node ends up. Time passes only through frame() and wait(), so
 * every expected value follows from the seconds given. One long frame() tests how left-over time
 * is handed on, while wait() takes many short steps. Several tests stop actions or remove nodes
 * from inside a callback, when the node's lists are in use.
 */
#include "tests/Engine/Stage.h"

namespace engine {
namespace {

class ActionsTest : public Stage {
protected:
    Node& node = scene().add<Node>();
};

// Notes its hooks, with t in percent.
class Probe : public IntervalAction {
public:
    Probe(float seconds, std::vector<std::string>& calls) : IntervalAction(seconds), _calls(calls) {}

private:
    void start(Node&) override { _calls.emplace_back("start"); }
    void update(Node&, float t) override { _calls.push_back(concat(std::lround(t * 100))); }
    void stop(Node&) override { _calls.emplace_back("stop"); }

    // A reference, so the vector must outlive the action.
    std::vector<std::string>& _calls;
};

TEST_F(ActionsTest, LeftOverTimeCarriesAndTheLastStepIsExact) {
    node.run(act::sequence(act::scale_to(0, 2), act::together(act::delay(0.5f), act::fade_out(1)),
                           note("half"), act::move_to(1, {100, 0}),
                           act::move_to(0.1f, {0.3f, 0.7f}, ease::elastic_out)));
    // The scaling takes no time and the pair lasts as long as its longer part, 1 second. The
    // remaining 0.25 goes to the move, which reaches x = 25.
    frame(1.25f);
    EXPECT_EQ(notes(), "half");
    EXPECT_EQ(node.scale(), Vec2(2, 2));
    EXPECT_THAT(node.position(), IsAt(25, 0));
    frame(100);
    EXPECT_EQ(node.position(), Vec2(0.3f, 0.7f));
    EXPECT_FALSE(node.has_actions());
}

TEST_F(ActionsTest, RepeatRerunsOneInstanceAndAStopHalfWayIsAnnounced) {
    std::vector<std::string> calls;
    node.run(act::repeat(3, std::make_unique<Probe>(1, calls)), 9);
    // The first pass uses 1 second and the second gets half way. Stopping it there still calls its
    // stop hook, and the third pass never starts.
    frame(1.5f);
    node.stop_action(9);
    frame(5);
    EXPECT_THAT(calls, testing::ElementsAre("start", "100", "stop", "start", "50", "stop"));

    // An action without length runs once a frame here, rather than repeating endlessly within one.
    node.run(act::forever(act::call(note("tick"))));
    frame();
    frame();
    EXPECT_EQ(notes(), "tick tick");
}

TEST_F(ActionsTest, AnInterruptedActionMayStopAndStartOthersAndRemoveNodes) {
    struct OnStop : IntervalAction {
        explicit OnStop(std::function<void()> stopped) : IntervalAction(1), stopped(std::move(stopped)) {}
        void update(Node&, float) override {}
        void stop(Node&) override { stopped(); }
        std::function<void()> stopped;
    };
    // The hook runs inside stop_actions() and calls it again. The successor it starts must outlive
    // the outer call.
    node.run(std::make_unique<OnStop>([this] {
        node.stop_actions();
        node.run(act::call(note("successor")));
    }));
    frame();
    node.stop_actions();
    frame();
    EXPECT_EQ(notes(), "successor");

    // Whichever child is stopped first removes all three, yet each must be told exactly once.
    for (int child = 0; child < 3; ++child)
        node.add<Node>().run(std::make_unique<OnStop>([this] {
            node.remove_children();
            note("stopped")();
        }));
    frame();
    node.remove();
    EXPECT_EQ(notes(), "stopped stopped stopped");
}

TEST_F(ActionsTest, ATimerThatRemovesItsNodeDoesNotCatchUpOnALongFrame) {
    node.every("beat", 0.1f, [this] {
        note("beat")();
        node.remove();
    });
    // Long enough for ten beats, but the first removes the node.
    frame(1);
    EXPECT_EQ(notes(), "beat");
}

TEST_F(ActionsTest, RelativeMovesAddToOtherMovement) {
    node.run(act::move_by(1, {100, 0}));
    node.run(act::move_by(0.5f, {0, 40}));
    wait(0.25f);
    // The shift is made from outside while both moves run. They add steps instead of setting
    // positions, so it is kept: 100 + 7 and 40 + 7.
    node.set_position(node.position() + Vec2{7, 7});
    wait(0.75f);
    EXPECT_THAT(node.position(), IsAt(107, 47));
}

TEST_F(ActionsTest, ASequenceSurvivesItsRemoveSelfButNotItsOwnStop) {
    node.run(act::sequence([this] { node.stop_actions(); }, note("after stop")));
    frame();
    // Removal ends the bystander before its turn, while the sequence that asked for it runs on.
    node.run(act::sequence(act::remove_self(), note("after removal")));
    node.run(act::call(note("bystander")));
    frame();
    EXPECT_EQ(notes(), "after removal");
}

TEST_F(ActionsTest, WorkWaitsOffStageAndFollowsTheTimeScale) {
    const auto waiting = make<Node>();
    waiting->run(act::sequence(act::delay(1), note("action")));
    waiting->after("once", 2, note("timer"));
    wait(5);
    scene().add_child(waiting);
    director.set_time_scale(2);
    // At double speed 0.45 seconds count as 0.9, just short of the action's 1. The 5 seconds off
    // stage count for nothing.
    wait(0.45f);
    EXPECT_EQ(notes(), "");
    wait(0.05f);
    EXPECT_EQ(notes(), "action");
    wait(0.5f);
    EXPECT_EQ(notes(), "timer");
}

TEST_F(ActionsTest, ATimerHasItsOwnFirstDelayIsNeverDoubledAndCanCancelItself) {
    int beats = 0;
    // Setting the timer again under the same name replaces it, or the first check would find two
    // beats. Stopping actions leaves timers alone.
    for (int twice = 0; twice < 2; ++twice) {
        node.every(
            "beat", 1,
            [&] {
                if (++beats == 3) node.cancel_timer("beat");
            },
            0.25f);
    }
    node.stop_actions();
    wait(0.25f);
    EXPECT_EQ(beats, 1);
    wait(1);
    EXPECT_EQ(beats, 2);
    // Time for ten beats, of which only the third comes, because it cancels the timer.
    frame(10);
    EXPECT_EQ(beats, 3);
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (const Ease curve : {ease::in, ease::out, ease::in_out, ease::back_out, ease::exponential_in,
                             ease::exponential_out, ease::elastic_out}) {
        EXPECT_NEAR(curve(0), 0, 1e-6);
        // Exact, unlike the start, so that a finished move lands right on its target.
        EXPECT_EQ(curve(1), 1);
    }
    // This curve overshoots on the way, so values above 1 must be allowed.
    EXPECT_GT(ease::back_out(0.7f), 1);
}

}  // namespace
}  // namespace engine
