// A sandbox for one harness alone: in memory, on free ports, and on the game's clock. It catches up before
// every frame, so whatever a frame sends is answered in the next one.
#pragma once

#include <atomic>
#include <mutex>
#include <set>

#include "Sandbox/Sandbox.h"
#include "tools/driver/Harness.h"

namespace driver {

class PrivateSandbox {
public:
    using Intercept = decltype(sandbox::Options::intercept);
    using Cut = decltype(sandbox::Options::cut_before_answer);

    // Points the profile's configuration at itself, so make it before the game's first frame. Without
    // `test_commands` it refuses the developers' panel, as a player's server would.
    PrivateSandbox(Harness& game, const std::filesystem::path& profile, Intercept intercept = {},
                   Cut cut = {}, bool test_commands = true);

    // With NINEFOLD_COMMAND_LOG naming a file, adds to it the command numbers that crossed the game link,
    // as "from client N" and "to client N".
    ~PrivateSandbox();

    sandbox::Sandbox& operator*() { return _sandbox; }
    sandbox::Sandbox* operator->() { return &_sandbox; }

private:
    std::mutex _mutex;  // for the crossings, which the sandbox's thread adds to
    std::set<std::pair<bool, std::uint16_t>> _crossings;
    std::atomic<std::int64_t> _seconds;  // the game's wall clock, for the sandbox's thread
    std::atomic<int> _utc_offset;
    sandbox::Sandbox _sandbox;
    engine::Subscription _catching_up;
};

}  // namespace driver
