// Runs the frames: owns the running scene, moves time on, and switches scenes. It needs no window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/scene/Keyboard.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/TouchDispatcher.h"

namespace engine {

class Director {
public:
    static Director& instance();

    Scene* running_scene() const { return _scene.get(); }

    // Takes effect at the frame's end, and the last request wins. With a fade the old scene goes to black
    // and the new one comes out of it, in that many seconds together.
    void replace_scene(std::shared_ptr<Scene> scene, float fade_seconds = 0);

    // Lies above every scene, gets input first, and stays through scene changes.
    Node& overlay() const { return *_overlay; }

    TouchDispatcher& touches() { return _touches; }
    Keyboard& keyboard() { return _keyboard; }

    // Covers actions, timers, updates and animations.
    float time_scale() const { return _time_scale; }
    void set_time_scale(float scale) { _time_scale = scale; }

    // Runs the task on the main thread, at the end of a later frame, with no scene switch pending. Any
    // thread may call this.
    void post(std::function<void()> task);

    // While the loop is stopped, run_frame() does nothing.
    void stop_frames();
    void start_frames() { _stopped = false; }

    // Asks the main loop to end the program.
    void end() { _ended = true; }
    bool has_ended() const { return _ended; }

    // ---- For the main loop

    void run_frame(float seconds);
    // Onto a list that has begun.
    void draw(DrawList& list);
    // Draws a tree made for the purpose, not on the stage, with every node shown, as a window of one pixel a
    // point would, and makes the sharper parts of what it draws larger (PictureCache::sharpen): for a screen
    // that may open where no file is to be read.
    void sharpen_ahead(Node& tree);
    // Takes everything off the stage and destroys it, while the game's singletons still live.
    void shut_down();

private:
    friend class Node;
    void _draw(DrawList& list);

    struct Fade {
        float seconds = 0;   // of the half that is running
        float darkness = 0;  // 0 to 1
    };

    Director();

    void _keep_until_frame_end(std::shared_ptr<Node> node) { _removed.push_back(std::move(node)); }
    // Work begun during a tick gets none of that tick's time.
    std::uint64_t _first_tick_of_new_work() const { return _tick_count + 1; }
    void _tick_nodes(float seconds);
    void _advance_fade(float seconds);
    void _switch_scene();
    void _retire_scene();
    void _destroy_removed();

    std::shared_ptr<Scene> _scene;
    std::shared_ptr<Scene> _next_scene;
    std::shared_ptr<Layer> _overlay;
    Fade _fade;
    TouchDispatcher _touches;
    Keyboard _keyboard;
    std::vector<std::shared_ptr<Node>> _awake;
    std::vector<std::shared_ptr<Node>> _removed;
    std::mutex _posted_mutex;
    std::vector<std::function<void()>> _posted;
    std::uint64_t _tick_count = 0;
    float _time_scale = 1;
    bool _stopped = false;
    bool _ended = false;
};

}  // namespace engine
