/*
 * Fights the same two sides of nine once for each seed and sorts the records by the blows counted
 * in them. A record can then be put on stage, which loads its assets first and constructs the
 * screen last.
 */
#include "tools/driver/Battles.h"

#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightAssets.h"
#include "Classes/ui/battle/FightUI.h"
#include "tools/support/Teams.h"

namespace driver {
namespace {

constexpr int level = 40;
constexpr int seeds = 50;

int blows_in(const FightRecord& record) {
    int blows = 0;
    for (const FightRecord::Round& round : record.round()) {
        for (const FightRecord::Action& action : round.actions()) blows += action.s().ts_size();
    }
    return blows;
}

}  // namespace

std::vector<FightRecord> busy_battles(const std::string& left_owner) {
    using namespace sandbox::battle;
    Side left = team(left_owner, {1016, 1022, 1018, 1024, 1023, 1015, 1019, 1021, 1903}, level);
    Side right = team("right", {1111, 1112, 1113, 1114, 1110, 1017, 1006, 1011, 1020}, level);
    left.tactic_id = 12;
    right.tactic_id = 17;
    std::vector<FightRecord> records;
    records.reserve(seeds);
    // Only the seed differs between the fights, so the records differ by chance alone.
    for (int seed = 0; seed < seeds; ++seed)
        records.push_back(fight(sample_tables(), left, right, seed).record);
    // The sort is stable, so records with equal counts keep the order of their seeds: counts of 7,
    // 9 and 9 for seeds 0, 1 and 2 come out as seeds 1, 2, 0.
    std::ranges::stable_sort(records, std::greater{}, blows_in);
    return records;
}

FightUI& add_battle(engine::Scene& scene, const FightRecord& record, FightUI::Occasion occasion) {
    FightUI::left_owner_id = Player::instance()->id;
    FightUI::expect({ReturnTo::arena, "Old Rival"});
    fight_assets::load_fixed();
    fight_assets::load_units(record);
    fight_assets::load_rounds(record);
    return scene.add<FightUI>(record, std::move(occasion));
}

}  // namespace driver
