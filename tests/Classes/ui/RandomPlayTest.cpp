// Starts on every screen and plays at random from there. A crash, any complaint in the log, or a screen that
// cannot be left for the hub afterwards, fails; so does a frame that is not drawn as a whole drawing would
// draw it. NINEFOLD_RANDOM_INPUTS, NINEFOLD_RANDOM_DRAWN_INPUTS and NINEFOLD_RANDOM_SEED ask for a longer or
// another run.
#include <random>

#include "tests/support/EveryFrameDrawn.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"

namespace {

int setting(const char* name, int fallback) {
    const char* const value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

// Where closing is not the way on: the screens before the hub, which lead into it by signing in, and the
// cover of a fight request, which the sample puts up without a request to end it.
const std::set<std::string, std::less<>> not_left_by_closing = {
    "SplashLayer",        "UpdateLayer",  "LoginUI",         "ServerListTable",
    "CreateAccountLayer", "CreateRoleUI", "ToMainUILoading", "ToFightUILoading",
};

class RandomPlay : public HubTest, public testing::WithParamInterface<std::string> {
protected:
    void play_one_input() {
        const int roll = below(100);
        if (roll < 62) {
            tap_at(some_target());
        } else if (roll < 70) {
            tap_at(some_point());
        } else if (roll < 78) {
            const Vec2 from = some_target();
            drag(from, some_point());
        } else if (roll < 82) {
            const Vec2 at = some_point();
            Director::instance().touches().wheel(at, {0, below(7) - 3});
            frame();
        } else if (roll < 88) {
            type_something();
        } else if (roll < 99) {
            wait(static_cast<float>(below(8)) / 10);
        } else {
            drop_link();
        }
    }

private:
    int below(std::size_t limit) { return static_cast<int>(_random() % limit); }

    // Clear of the account tab at the left edge, which leads out of the game.
    Vec2 some_point() {
        const int x = 40 + below(920);
        return {x, below(640)};
    }

    // Seldom a way out, or the run would spend its inputs in the hub.
    Vec2 some_target() {
        std::vector<Node*> targets = touch_targets();
        if (below(6) != 0)
            std::erase_if(targets, [](const Node* node) { return node->name().ends_with("close"); });
        return targets.empty() ? some_point() : targets[below(targets.size())]->world_box().center();
    }

    void type_something() {
        constexpr std::array texts{"7",        "-1",       "99999999999", "Crane",
                                   "%s %1% #", "云海之上", "\xff\xfe",    " "};
        if (Director::instance().keyboard().focus()) type(texts[below(texts.size())]);
    }

    std::mt19937 _random{std::hash<std::string>()(GetParam()) + setting("NINEFOLD_RANDOM_SEED", 0)};
};

TEST_P(RandomPlay, DoesNoHarm) {
    driver::open_sample(*this, GetParam());
    for (int left = setting("NINEFOLD_RANDOM_INPUTS", 80); left > 0; --left) play_one_input();
    const bool set_aside =
        not_left_by_closing.contains(GetParam()) && (shows(GetParam()) || !shows("MainUI"));
    if (!set_aside) leave_to_hub();
    log.take("no battle in fight_playback");  // the test panel's replay button, with nothing to replay
}

// Half the inputs at the offscreen window's own size, where the picture is kept in the window itself, and the
// rest in a small window, where it is kept in a texture and each frame's two drawings are read back sooner.
TEST_P(RandomPlay, IsDrawnFrameByFrameAsAWholeDrawingWould) {
    driver::open_sample(*this, GetParam());
    EveryFrameDrawnBothWays drawings(*this);
    const int inputs = setting("NINEFOLD_RANDOM_DRAWN_INPUTS", 10);
    for (int left = inputs; left > 0; --left) {
        if (left == inputs / 2) drawings.resize({480, 320});
        play_one_input();
    }
    drawings.compare();
    log.take("no battle in fight_playback");
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(driver::screen_names()),
                         [](const auto& screen) { return screen.param; });

}  // namespace
