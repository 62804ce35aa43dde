// A frame that the game server pushes, from the input, handled by the game's command table while the hub or
// one of the game's screens is open, over the real link from a private sandbox. The input is the screen's
// place in the driver's list (one byte; past its end, the hub), the command (two bytes, little-endian), and
// the body in the clear. A body that parses as the command's message reaches its handler however wild its
// values are; the others are dropped by the table, as from a real server.
#include <string>
#include <vector>

#include "Classes/model/Player.h"
#include "Classes/net/NetEngine.h"
#include "Sandbox/Sandbox.h"
#include "Shared/Frame.h"
#include "tools/driver/Harness.h"
#include "tools/driver/PrivateSandbox.h"
#include "tools/driver/Screens.h"
#include "tools/driver/SignIn.h"
#include "tools/fuzz/Profile.h"
#include "tools/fuzz/Quiet.h"

namespace {

constexpr float seconds_after_the_frame = 0.5f;

struct Game {
    Game() {
        driver::enter_hub(harness, sandbox::veteran_account);
        role = Player::instance()->name;
    }

    driver::Harness harness{fuzz::profile_folder()};
    driver::PrivateSandbox servers{harness, fuzz::profile_folder()};
    std::vector<std::string> names = driver::screen_names();
    std::string open;  // the screen opened last; empty for the hub
    // As the sandbox knows it: a pushed reply may give the client another name.
    std::string role;
};

// Never destroyed: at exit, its screens are still on stage, and would leave it after the caches that they
// give their pictures back to were gone.
Game& game() {
    static auto* const game = new Game;
    return *game;
}

// What the input asks for; the hub is opened again when a frame has led away from it.
void open(Game& game, std::uint8_t choice) {
    const std::string name = choice < game.names.size() ? game.names[choice] : std::string();
    if (name == game.open && game.harness.shows(name.empty() ? "MainUI" : name)) return;
    game.open = name;
    if (name.empty())
        driver::return_to_hub(game.harness);
    else
        driver::open_sample(game.harness, name);
}

void reset(Game& game) {
    NetEngine::instance()->disconnect_gs();
    game.harness.frame();
    game.open.clear();
    driver::return_to_hub(game.harness);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silence_the_log();
    if (size < 3) return 0;
    Game& session = game();
    try {
        open(session, data[0]);
    } catch (const driver::DriveError&) {
        // Earlier frames may have put the game where the way to the screen is closed, such as into the
        // tutorial; a log-on brings the server's state back. Some samples spend what the role has, such as a
        // stage's attempts of the day, and cannot be opened again: the hub takes their place from then on.
        reset(session);
        try {
            open(session, data[0]);
        } catch (const driver::DriveError&) {
            if (data[0] >= session.names.size()) throw;  // a hub that cannot be reached is a fault
            session.names[data[0]].clear();
            reset(session);
        }
    }
    const auto command = static_cast<std::uint16_t>(data[1] | data[2] << 8);
    const std::string_view body(reinterpret_cast<const char*>(data) + 3, size - 3);
    if (body.size() > max_body_length) return 0;

    const std::string frame = encode_frame(CommandNumber(command), body);
    try {
        session.servers->push(session.role, frame);
    } catch (const std::runtime_error&) {
        // An earlier frame has cost the link.
        reset(session);
        session.servers->push(session.role, frame);
    }
    session.harness.frame();
    session.harness.wait(seconds_after_the_frame);
    return 0;
}
