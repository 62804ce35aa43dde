/*
 * Steps a node's actions and ends them without freeing one that is still in use. An ended entry is
 * only marked `over`; `_sweep` erases it once `_running` is null. Entries sit behind pointers, so
 * a reference to one stays valid when a callback adds an action and the vector grows.
 */
#include "Engine/actions/ActionRunner.h"

#include <algorithm>

#include "Engine/scene/BuildError.h"

namespace engine {

void ActionRunner::add(ActionPtr action, Key key, std::uint64_t first_tick) {
    _entries.push_back(std::make_unique<Entry>(Entry{std::move(action), std::move(key), first_tick}));
}

void ActionRunner::step(Node& target, float seconds, std::uint64_t tick) {
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        Entry& entry = *_entries[index];
        if (entry.over || entry.first_tick > tick) continue;
        _running = &entry;
        bool goes_on = false;
        // `goes_on` is false beforehand, so an action whose step fails is ended like one that is
        // over.
        contain_failure([&] { goes_on = !entry.action->step({target, entry.stopped}, seconds); });
        if (!goes_on) entry.over = true;
        if (entry.over) entry.action->interrupt();
        _running = nullptr;
    }
    _sweep();
}

template <class Chosen>
void ActionRunner::_end(Chosen is_chosen, bool at_once) {
    // An interrupted action may start others, which are spared, or stop more, which must not sweep it away.
    for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
        Entry& entry = *_entries[index];
        if (!is_chosen(entry)) continue;
        entry.stopped |= at_once;
        // An entry already over is not interrupted twice. The running one is only marked; `step`
        // interrupts it after its callback returns.
        if (std::exchange(entry.over, true) || &entry == _running) continue;
        Entry* const outer = _running;
        if (!outer) _running = &entry;
        entry.action->interrupt();
        _running = outer;
    }
    _sweep();
}

void ActionRunner::stop(const Key& key) {
    _end([&](const Entry& entry) { return entry.key == key; }, true);
}

void ActionRunner::stop_all() {
    _end([](const Entry&) { return true; }, true);
}

void ActionRunner::abandon() {
    _end([](const Entry&) { return true; }, false);
}

void ActionRunner::_sweep() {
    if (!_running) std::erase_if(_entries, [](const auto& entry) { return entry->over; });
}

bool ActionRunner::is_idle() const {
    return std::ranges::all_of(_entries, [](const auto& entry) { return entry->over; });
}

}  // namespace engine
