// An empty running scene with a clock and a finger, for tests of the engine alone.
#pragma once

#include <gmock/gmock.h>

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Panel.h"
#include "tests/support/LogWatch.h"

namespace engine {

class Stage : public testing::Test {
protected:
    static constexpr float frame_seconds = 1.f / 60;

    Stage() {
        director.replace_scene(make<Scene>());
        frame();
    }
    ~Stage() override { director.shut_down(); }

    Scene& scene() { return *director.running_scene(); }

    void frame(float seconds = frame_seconds) { director.run_frame(seconds); }
    void wait(float seconds) {
        for (long frames = std::lround(seconds / frame_seconds); frames > 0; --frames) frame();
    }

    void tap(Vec2 point) {
        touches.begin(point);
        touches.end(point);
    }
    // Rests before it lets go, so that nothing glides.
    void drag(Vec2 from, Vec2 to) {
        constexpr int steps = 10;
        touches.begin(from);
        for (int step = 1; step <= steps; ++step) {
            touches.move(lerp(from, to, static_cast<float>(step) / steps));
            frame();
        }
        wait(0.5f);
        touches.end(to);
    }

    // A panel that notes its name when it is clicked.
    Panel& add_target(Node& parent, const std::string& name, Rect box = {{0, 0}, {100, 100}}) {
        Panel& panel = parent.add<Panel>(box.size, colors::white);
        panel.set_name(name).set_position(box.origin);
        panel.on_click(note(name));
        return panel;
    }

    std::function<void()> note(const std::string& word) {
        return [this, word] { _notes += (_notes.empty() ? "" : " ") + word; };
    }
    // What was noted since the last call, separated by blanks.
    std::string notes() { return std::exchange(_notes, {}); }

    // The frame, at one pixel a point.
    const DrawList& drawn() {
        _list.begin({{0, 0}, design_size});
        director.draw(_list);
        return _list;
    }

    LogWatch log;
    Director& director = Director::instance();
    TouchDispatcher& touches = director.touches();

private:
    std::string _notes;
    DrawList _list;
};

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{x, y}).length() < 0.01f;
}

}  // namespace engine
