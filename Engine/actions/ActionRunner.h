// The actions of one node. Any of them may add or stop actions, itself included, while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Engine/actions/Action.h"

namespace engine {

class ActionRunner {
public:
    // An action's tag, or a timer's name.
    using Key = std::variant<int, std::string>;

    void add(ActionPtr action, Key key, std::uint64_t first_tick);
    void step(Node& target, float seconds, std::uint64_t tick);

    // These stop at once: a sequence stopped by its own callback takes no further step.
    void stop(const Key& key);
    void stop_all();
    // For a node that is removed: the same, but the action that is running finishes this frame's steps.
    void abandon();

    bool is_idle() const;

private:
    struct Entry {
        ActionPtr action;
        Key key;
        std::uint64_t first_tick;
        bool over = false;
        bool stopped = false;
    };

    template <class Chosen>
    void _end(Chosen is_chosen, bool at_once);
    void _sweep();

    std::vector<std::unique_ptr<Entry>> _entries;
    Entry* _running = nullptr;
};

}  // namespace engine
