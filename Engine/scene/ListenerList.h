// Listeners in order of priority, lowest first, that may come and go while they are being called.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/io/Subscription.h"

namespace engine {

template <class Listener>
class ListenerList {
public:
    struct Entry {
        Listener listener;
        int priority;
        bool active = true;
    };

    Subscription add(int priority, Listener listener) {
        std::erase_if(_entries, [](const auto& entry) { return entry.expired(); });
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), priority});
        const auto later =
            std::ranges::find_if(_entries, [&](const auto& e) { return e.lock()->priority > priority; });
        _entries.insert(later, entry);
        // The handle owns the entry, so it may outlive the list.
        return Subscription([entry] { entry->active = false; });
    }

    // Offers something to each listener until `takes` returns true, and gives that listener's entry.
    template <class Takes>
    std::shared_ptr<Entry> offer(Takes takes) const {
        for (const auto snapshot = _entries; const auto& weak : snapshot) {
            if (auto entry = weak.lock(); entry && entry->active && takes(entry->listener)) return entry;
        }
        return nullptr;
    }

private:
    std::vector<std::weak_ptr<Entry>> _entries;
};

}  // namespace engine
