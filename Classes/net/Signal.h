// A signal whose slots are called in the order of their connection, and may come and go meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "Engine/io/Subscription.h"

// Every signal is one and the same Boost signal underneath, which passes its arguments packed. That keeps
// Boost's templates out of the screens, where they doubled the time that a file takes to compile.
class PackedSignal {
public:
    PackedSignal();
    ~PackedSignal();

    engine::Subscription connect(std::function<void(const void* arguments)> slot);
    void fire(const void* arguments) const;

private:
    struct Slots;
    std::unique_ptr<Slots> _slots;
};

template <class... Arguments>
class Signal {
public:
    // The slot is connected for as long as the result lives.
    engine::Subscription connect(std::function<void(Arguments...)> slot) {
        return _signal.connect([slot = std::move(slot)](const void* arguments) {
            std::apply(slot, *static_cast<const Packed*>(arguments));
        });
    }

    void operator()(Arguments... arguments) const {
        const Packed packed{arguments...};
        _signal.fire(&packed);
    }

private:
    using Packed = std::tuple<Arguments...>;

    PackedSignal _signal;
};
