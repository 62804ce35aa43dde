// A sandbox for one harness alone: in memory, on free ports, and on the game's clock. It catches up before
// every frame, so whatever a frame sends is answered in the next one.
#pragma once

#include <atomic>

#include "Sandbox/Sandbox.h"
#include "tools/driver/Harness.h"

namespace driver {

class PrivateSandbox {
public:
    using Intercept = decltype(sandbox::Options::intercept);
    using Cut = decltype(sandbox::Options::cut_before_answer);

    // Points the profile's configuration at itself, so make it before the game's first frame.
    PrivateSandbox(Harness& game, const std::filesystem::path& profile, Intercept intercept = {},
                   Cut cut = {});

    sandbox::Sandbox& operator*() { return _sandbox; }
    sandbox::Sandbox* operator->() { return &_sandbox; }

private:
    std::atomic<std::int64_t> _seconds;  // the game's wall clock, for the sandbox's thread
    std::atomic<int> _utc_offset;
    sandbox::Sandbox _sandbox;
    engine::Subscription _catching_up;
};

}  // namespace driver
