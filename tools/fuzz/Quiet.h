// What every fuzzer shares. Wild input makes the game warn all the time; the fuzzers look for crashes and
// sanitizer reports, not for log lines, so these go nowhere, and so do the complaints of the message library.
#pragma once

#include <google/protobuf/stubs/logging.h>

#include "Engine/io/Log.h"

namespace fuzz {

inline void silence_the_log() {
    static const engine::Subscription sink =
        engine::log::add_sink(engine::log::Level::error, [](auto, auto) {});
}

}  // namespace fuzz
