// Properties that change over time, for the bones of an armature and the widgets of a layout alike.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "Engine/actions/Ease.h"
#include "Engine/scene/Geometry.h"

namespace engine {

// One property. It holds before its first key and after its last.
template <class T>
struct Channel {
    struct Key {
        float time;
        T value;
        Ease ease;  // shapes the way to this key
    };

    // `absent` for a property without keys. An armature asks five of these a bone every frame: the value
    // comes back in registers, where an optional went through memory and stalled the load that read it.
    T at(float time, T absent) const {
        using std::lerp;
        if (keys.size() <= 1) return keys.empty() ? absent : keys.front().value;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        return lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
    }
    // Nothing for a property without keys.
    std::optional<T> at(float time) const {
        if (keys.empty()) return std::nullopt;
        return at(time, keys.front().value);
    }

    std::vector<Key> keys;  // in order of time
};

struct Keyframes {
    // Reads the "keys" of a bone or a track. A value of the owner's own stands for a property without keys.
    static Keyframes read(const nlohmann::json& owner);

    Channel<Vec2> position;
    Channel<Vec2> scale;
    Channel<float> rotation;
    Channel<float> opacity;
    Channel<Color> color;
};

}  // namespace engine
