// The busiest battle: two full sides whose skills hit many at once, in its first half minute.
#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightAssets.h"
#include "Classes/ui/battle/FightUI.h"
#include "tests/Sandbox/battle/Teams.h"
#include "tools/bench/BenchScene.h"

namespace {

constexpr int level = 40;
constexpr int seeds = 50;
constexpr int frames = 1800;

int blows_in(const FightRecord& record) {
    int blows = 0;
    for (const FightRecord::Round& round : record.round()) {
        for (const FightRecord::Action& action : round.actions()) blows += action.s().ts_size();
    }
    return blows;
}

FightRecord busiest_record() {
    using namespace sandbox::battle;
    Side left = team("left", {1016, 1022, 1018, 1024, 1023, 1015, 1019, 1021, 1903}, level);
    Side right = team("right", {1111, 1112, 1113, 1114, 1110, 1017, 1006, 1011, 1020}, level);
    left.tactic_id = 12;
    right.tactic_id = 17;
    std::vector<FightRecord> records;
    records.reserve(seeds);
    for (int seed = 0; seed < seeds; ++seed)
        records.push_back(fight(sample_tables(), left, right, seed).record);
    return std::ranges::max(records, {}, blows_in);
}

void fill(Scene& scene) {
    const FightRecord record = busiest_record();
    Player::instance()->id = FightUI::left_owner_id = "left";
    FightUI::expect({ReturnTo::arena, "Old Rival"});
    fight_assets::load_fixed();
    fight_assets::load_units(record);
    fight_assets::load_rounds(record);
    scene.add<FightUI>(record, FightUI::Occasion{.background = 1});
}

const bench::BenchScene battle("battle", {.times_bare = 1.25, .own_work_ms = 0.5}, fill, frames);

}  // namespace
