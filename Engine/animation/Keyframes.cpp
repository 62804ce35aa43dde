/*
 * Splits a list of keys, where a key may set several properties at once, into one time-ordered
 * channel per property, ready for the binary search in Channel::at.
 */
#include "Engine/animation/Keyframes.h"

#include "Engine/io/Json.h"

namespace engine {
namespace {

// With "step", progress stays at 0 until the next key's time, so the previous value holds and then
// jumps.
Ease read_ease(const Json& key) {
    return read_choice<Ease>(key, "ease",
                             {{"linear", ease::linear},
                              {"in", ease::in},
                              {"out", ease::out},
                              {"in_out", ease::in_out},
                              {"back", ease::back_out},
                              {"elastic", ease::elastic_out},
                              {"step", [](float t) { return std::floor(t); }}});
}

template <class T>
Channel<T> read_channel(const Json& owner, const char* property) {
    const auto value_of = [property](const Json& holder) {
        if constexpr (std::is_same_v<T, float>) {
            return read_number(holder.at(property));
        } else {
            return holder.at(property).get<T>();
        }
    };
    Channel<T> channel;
    for (const Json& key : read_list(owner, "keys")) {
        if (key.contains(property))
            channel.keys.push_back({read_number(key.at("t")), value_of(key), read_ease(key)});
    }
    // The owner's own value counts when no key sets this property; as a single key it holds at all
    // times.
    if (channel.keys.empty() && owner.contains(property))
        channel.keys.push_back({0, value_of(owner), ease::linear});
    // Of two keys at the same time, the later in the file takes over from that moment.
    std::ranges::stable_sort(channel.keys, {}, &Channel<T>::Key::time);
    return channel;
}

}  // namespace

Keyframes Keyframes::read(const Json& owner) {
    return {read_channel<Vec2>(owner, "at"), read_channel<Vec2>(owner, "scale"),
            read_channel<float>(owner, "rotation"), read_channel<float>(owner, "opacity"),
            read_channel<Color>(owner, "color")};
}

}  // namespace engine
