#include "Engine/scene/Director.h"

#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"

namespace engine {

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() : _overlay(std::make_shared<Layer>()) {
    _overlay->_on_stage = true;
}

void Director::replace_scene(std::shared_ptr<Scene> scene, float fade_seconds) {
    if (!scene) return;
    // The loser may be the very scene whose init() is asking.
    if (_next_scene) _keep_until_frame_end(std::move(_next_scene));
    _next_scene = std::move(scene);
    if (_scene && fade_seconds > 0) {
        _fade.seconds = fade_seconds / 2;
    } else {
        _fade = {fade_seconds, fade_seconds > 0 ? 1.f : 0.f};
    }
}

void Director::post(std::function<void()> task) {
    const std::scoped_lock lock(_posted_mutex);
    _posted.push_back(std::move(task));
}

void Director::stop_frames() {
    _stopped = true;
    _touches.cancel();
}

void Director::run_frame(float seconds) {
    if (_stopped) return;
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_posted_mutex);
        due.swap(_posted);
    }
    _tick_nodes(seconds * _time_scale);
    _advance_fade(seconds);
    _switch_scene();
    auto task = due.begin();
    for (; task != due.end() && !_next_scene; ++task) {
        contain_failure(*task);
        _switch_scene();
    }
    if (task != due.end()) {
        // A switch is still pending, behind a fade or because the new scene has asked for another.
        const std::scoped_lock lock(_posted_mutex);
        _posted.insert(_posted.begin(), std::move_iterator(task), std::move_iterator(due.end()));
    }
    // While all that the holder may refer to still lives.
    _touches.drop_vanished_holder();
    _destroy_removed();
}

void Director::_tick_nodes(float seconds) {
    ++_tick_count;
    // Nodes that wake meanwhile are appended, and wait for the next frame.
    for (std::size_t index = 0, count = _awake.size(); index < count; ++index) _awake[index]->_tick(seconds);
    std::erase_if(_awake, [this](const std::shared_ptr<Node>& node) {
        node->_awake = node->_has_work();
        if (!node->_awake) _keep_until_frame_end(node);
        return !node->_awake;
    });
}

void Director::_advance_fade(float seconds) {
    if (_fade.seconds <= 0) return;
    const float step = seconds / _fade.seconds;
    _fade.darkness = std::clamp(_fade.darkness + (_next_scene ? step : -step), 0.f, 1.f);
    if (_next_scene || _fade.darkness > 0) return;
    _fade = {};
    _scene->_finish_transition();
}

void Director::_switch_scene() {
    const bool fading = _fade.seconds > 0;
    if (!_next_scene || (fading && _fade.darkness < 1)) return;
    auto next = std::move(_next_scene);
    _retire_scene();
    _scene = std::move(next);
    _scene->_enter();
    for (const auto& layer : _scene->children()) {
        const Node& shown = *layer;
        log::debug("on stage: ", class_name(typeid(shown)));
    }
    if (!fading) _scene->_finish_transition();
}

void Director::_retire_scene() {
    if (!_scene) return;
    _scene->_exit();
    _scene->_cancel_work();
    _keep_until_frame_end(std::move(_scene));
}

void Director::_destroy_removed() {
    // A destructor may remove further nodes.
    while (!_removed.empty()) std::exchange(_removed, {}).clear();
}

void Director::draw(DrawList& list) {
    _draw(list);
    // A picture first drawn larger than its pixels is listed again by its sharper part, so that no frame
    // shows it softer.
    if (!PictureCache::instance().sharpen(list.magnified())) return;
    list.restart();
    _draw(list);
}

namespace {

void show_all(Node& node) {
    node.set_visible(true);
    for (const auto& child : node.children()) show_all(*child);
}

}  // namespace

void Director::sharpen_ahead(Node& tree) {
    show_all(tree);
    DrawList list;
    list.begin({{}, design_size});
    tree._visit(list, DrawState{list.view()});
    PictureCache::instance().sharpen(list.magnified());
}

void Director::_draw(DrawList& list) {
    const DrawState root{list.view()};
    if (_scene) _scene->_visit(list, root);
    list.add_fill({{}, design_size}, root, colors::black.faded(_fade.darkness));
    _overlay->_visit(list, root);
}

void Director::shut_down() {
    _retire_scene();
    _overlay->remove_children();
    _touches.cancel();
    _next_scene.reset();
    _fade = {};
    _tick_nodes(0);
    _destroy_removed();
    const std::scoped_lock lock(_posted_mutex);
    _posted.clear();
}

}  // namespace engine
