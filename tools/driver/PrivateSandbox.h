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

    // Points the profile's configuration at itself, so make it before the game's first frame. Without
    // `test_commands` it refuses the developers' panel, as a player's server would.
    PrivateSandbox(Harness& game, const std::filesystem::path& profile, Intercept intercept = {},
                   bool test_commands = true);

    sandbox::Sandbox& operator*() { return _sandbox; }
    sandbox::Sandbox* operator->() { return &_sandbox; }

private:
    std::atomic<std::int64_t> _seconds;  // the game's wall clock, for the sandbox's thread
    std::atomic<int> _utc_offset;
    sandbox::Sandbox _sandbox;
    engine::Subscription _catching_up;
};

}  // namespace driver
