/*
 * Keeps the sinks in one list behind one lock and hands each line to those whose threshold it
 * meets. The lock is held while sinks run, so lines arrive one at a time, and a slow sink holds up
 * every thread that logs.
 */
#include "Engine/io/Log.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <memory>
#include <mutex>

namespace engine::log {
namespace {

struct Entry {
    Level threshold;
    Sink sink;
};

struct Sinks {
    // Recursive, because a sink may itself write to the log on the same thread.
    std::recursive_mutex mutex;
    std::list<Entry> entries;
};

// Never destroyed, so that the destructors of other statics may still write.
Sinks& sinks() {
    static Sinks& all = *std::make_unique<Sinks>().release();
    return all;
}

}  // namespace

Subscription add_sink(Level threshold, Sink sink) {
    const std::scoped_lock lock(sinks().mutex);
    const auto entry = sinks().entries.insert(sinks().entries.end(), {threshold, std::move(sink)});
    // A list's iterators survive changes to other entries, so this one stays good until it is
    // erased here.
    return Subscription([entry] {
        const std::scoped_lock erasing(sinks().mutex);
        sinks().entries.erase(entry);
    });
}

bool is_wanted(Level level) {
    const std::scoped_lock lock(sinks().mutex);
    if (sinks().entries.empty()) return level >= Level::warning;
    return std::ranges::any_of(sinks().entries,
                               [level](const Entry& entry) { return level >= entry.threshold; });
}

void write_line(Level level, std::string_view line) {
    const std::scoped_lock lock(sinks().mutex);
    if (sinks().entries.empty() && level >= Level::warning) std::cerr << line << '\n';
    for (const Entry& entry : sinks().entries) {
        if (level >= entry.threshold) entry.sink(level, line);
    }
}

}  // namespace engine::log
