// The busiest battle, in its first half minute. Not a frame of it may wait for a file.
#include "Classes/model/Player.h"
#include "tools/bench/BenchScene.h"
#include "tools/driver/Battles.h"

namespace {

constexpr int frames = 1800;

void fill(Scene& scene) {
    // Played before the game has signed in, it makes up an owner of its own.
    std::string& owner = Player::instance()->id;
    if (owner.empty()) owner = "left";
    driver::add_battle(scene, driver::busy_battles(owner).front());
}

const bench::BenchScene battle("battle", {.times_bare = 1.25, .own_work_ms = 0.5, .reads_nothing = true},
                               fill, frames);

}  // namespace
