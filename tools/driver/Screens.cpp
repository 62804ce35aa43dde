/*
 * Keeps one map of sample screens for the whole process, filled by Area objects and read by name.
 * Opening a sample starts from a fresh hub, runs the sample's own opener, then waits for a node of
 * that name and for the time the sample asks for.
 */
#include "tools/driver/Screens.h"

#include "tools/driver/SignIn.h"

namespace driver {
namespace {

// Long enough for a popup to spring open or a menu to unfold.
constexpr float pause_between_taps = 0.5f;

std::map<std::string, Sample>& listed() {
    // Built on first use, so it exists for whichever Area is constructed first; statics of
    // different source files have no fixed order.
    static std::map<std::string, Sample> samples;
    return samples;
}

}  // namespace

Area::Area(std::initializer_list<Sample> samples) {
    // emplace() keeps the first of two samples with the same name.
    for (const Sample& sample : samples) listed().emplace(sample.name, sample);
}

const std::map<std::string, Sample>& screens() {
    return listed();
}

std::vector<std::string> screen_names() {
    std::vector<std::string> names;
    for (const auto& [name, sample] : screens()) names.push_back(name);
    return names;
}

void open_sample(Harness& game, const std::string& name) {
    const auto found = screens().find(name);
    if (found == screens().end()) throw DriveError("no screen is called " + name);
    return_to_hub(game);
    found->second.open(game);
    game.until(name);
    game.wait(found->second.seconds_to_ready);
}

Node& hub(Harness& game) {
    return game.node("MainUI");
}

void tap_through(Harness& game, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        game.until(path);
        game.wait(pause_between_taps);
        game.tap(path);
    }
}

}  // namespace driver
