/*
 * Keeps the Boost signal behind PackedSignal in this one source file. Each slot is wrapped so that
 * its failure stays its own, and is handed back as a subscription that disconnects it.
 */
#include "Classes/net/Signal.h"

#include <boost/signals2/signal.hpp>

#include "Engine/scene/BuildError.h"

struct PackedSignal::Slots : boost::signals2::signal<void(const void*)> {};

PackedSignal::PackedSignal() : _slots(std::make_unique<Slots>()) {}

// Defaulted here because unique_ptr can delete Slots only where the type is complete.
PackedSignal::~PackedSignal() = default;

engine::Subscription PackedSignal::connect(std::function<void(const void*)> slot) {
    // One screen that cannot redraw must not keep the signal from the others.
    const auto connection = _slots->connect([slot = std::move(slot)](const void* arguments) {
        engine::contain_failure([&] { slot(arguments); });
    });
    // The connection is held by value and does not own the signal, so ending a subscription after
    // the signal is gone does nothing.
    return engine::Subscription([connection] { connection.disconnect(); });
}

void PackedSignal::fire(const void* arguments) const {
    (*_slots)(arguments);
}
