// A battle record from the input, as the reply to an arena fight, watched through the loading scene on the
// battle screen until its result shows. Any message that parses is played, however wild its values. A record
// that still has not ended after a generous time for its length is a battle that the player cannot leave.
#include <client_game.pb.h>

#include <cstdio>
#include <cstdlib>

#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightResults.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/ToFightUILoading.h"
#include "Engine/io/Clock.h"
#include "Engine/scene/Director.h"
#include "tools/driver/Harness.h"
#include "tools/fuzz/Profile.h"
#include "tools/fuzz/Quiet.h"

namespace {

constexpr float frame_seconds = 0.1f;

bool has_result() {
    FightUI* const battle = FightUI::running();
    return battle && !battle->children().empty() &&
           dynamic_cast<FightResultLayer*>(battle->children().back().get());
}

// Seconds of play that a record may take: a margin, and some for every action and unit.
float patience(const client_game::FightProcess& record) {
    float seconds = 120 + 2.f * static_cast<float>(record.info_size());
    for (const auto& round : record.round()) seconds += 15 * static_cast<float>(round.actions_size() + 1);
    return seconds;
}

// Never destroyed: at exit, a battle is still on stage, and its screen would leave it after the caches that
// it gives its pictures back to were gone.
driver::Harness& harness() {
    static auto* const game = new driver::Harness(fuzz::profile_folder());
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silence_the_log();
    driver::Harness& game = harness();
    client_game::RankPvpACK ack;
    if (!ack.mutable_process()->ParseFromArray(data, static_cast<int>(size))) return 0;

    Player::instance()->id = "left";
    FightUI::expect({ReturnTo::arena, "Old Rival"});
    engine::Director::instance().replace_scene(ToFightUILoading::scene(ack));
    const float limit = patience(ack.process());
    for (float played = 0; !has_result(); played += frame_seconds) {
        if (played > limit) {
            std::fprintf(stderr, "battle records: no result after %.0f seconds\n", played);
            std::abort();
        }
        engine::Clock::advance(std::chrono::milliseconds(100));
        engine::Director::instance().run_frame(frame_seconds);
    }
    game.frame();
    return 0;
}
