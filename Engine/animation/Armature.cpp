/*
 * Plays one animation of a shared ArmatureData by keeping a time and computing the bones afresh
 * for each drawing. play chooses the animation and rewinds the time, advance moves the time on,
 * and draw samples the keyframes at it. Bones are stored parents first, so one pass in order is
 * enough to build the whole pose.
 */
#include "Engine/animation/Armature.h"

#include "Engine/scene/PictureCache.h"

namespace engine {

Armature::Armature(std::string_view name) : _data(ArmatureCache::instance().find(name)) {
    set_name(std::string(name));
    if (!_data) {
        log::error("missing animation ", name);
        return;
    }
    // Filled in the order of the data's pictures, because a picture key holds an index that must
    // fit both lists.
    _pictures.reserve(_data->pictures.size());
    for (const std::string& picture : _data->pictures)
        _pictures.push_back(PictureCache::instance().get(picture));
}

Armature& Armature::play(int index) {
    if (!_data) return *this;
    if (index < 0 || index >= std::ssize(_data->animations)) {
        log::error("the armature ", name(), " has no animation ", index);
        return *this;
    }
    // Must be set before advancing starts, since advance reads it without a check.
    _animation = &_data->animations[index];
    _bone_states.reserve(_animation->bones.size());
    _time = 0;
    set_advancing(true);
    return *this;
}

Armature& Armature::play(std::string_view animation) {
    if (!_data) return *this;
    const auto found = std::ranges::find(_data->animations, animation, &ArmatureData::Animation::name);
    if (found != _data->animations.end()) return play(static_cast<int>(found - _data->animations.begin()));
    log::error("the armature ", name(), " has no animation ", animation);
    return *this;
}

void Armature::advance(float seconds) {
    _time += seconds;
    if (_time < _animation->duration) return;
    if (_animation->loop) {
        // The excess carries into the next round: with a duration of 2, a time of 2.05 becomes
        // 0.05, and the loop keeps its pace.
        _time = std::fmod(_time, _animation->duration);
        return;
    }
    _time = _animation->duration;
    set_advancing(false);
    // Calls a copy, so that the callback may itself set another one through on_finished. The time
    // is already at the end and advancing already off, so a play from the callback is not undone
    // here.
    if (const auto finished = _finished) finished();
}

void Armature::draw(DrawList& list, const DrawState& state) {
    if (!_animation) return;
    _bone_states.clear();
    for (const ArmatureData::Bone& bone : _animation->bones) {
        const DrawState parent = bone.parent ? _bone_states[*bone.parent] : state;
        const Keyframes& keys = bone.keys;
        // Added before any continue, so that a bone's index here equals its index in the
        // animation, which its children look up.
        DrawState& own = _bone_states.emplace_back(parent);
        own.opacity *= std::clamp(keys.opacity.at(_time, 255) / 255, 0.f, 1.f);
        // The transform is left unset, which does no harm: the children multiply their opacity by
        // this zero and stop here too.
        if (own.opacity == 0) continue;
        own.transform = parent.transform * Affine::place(keys.position.at(_time, Vec2{}),
                                                         keys.scale.at(_time, Vec2{1, 1}),
                                                         keys.rotation.at(_time, 0), {});
        if (bone.picture_keys.empty()) continue;

        // Finds the last key at or before the time. With keys at 0 and 0.5, a time of 0.5 shows
        // the second; before the first key, the first picture is shown.
        auto shown = std::ranges::upper_bound(bone.picture_keys, _time, {}, &ArmatureData::PictureKey::time);
        if (shown != bone.picture_keys.begin()) --shown;
        const Picture& picture = _pictures[shown->picture];
        list.add_picture(picture, {-picture.size.at(bone.anchor), picture.size}, own,
                         keys.color.at(_time, colors::white), {}, bone.blend);
    }
}

}  // namespace engine
