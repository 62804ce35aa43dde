// The sample tables, and sides made from them.
#pragma once

#include <string>
#include <vector>

#include "Sandbox/Random.h"
#include "Sandbox/Tables.h"
#include "Sandbox/battle/Battle.h"
#include "tools/support/BakedAssets.h"

namespace sandbox::battle {

inline const Tables& sample_tables() {
    static const Tables tables(baked_asset("data/MetaData"));
    return tables;
}

// Bare heroes of one level. They fill the grid in order: the front column, the back column, the reserves.
inline Side team(std::string owner_id, const std::vector<int>& hero_ids, int level) {
    Side side;
    side.owner_id = std::move(owner_id);
    for (const int id : hero_ids) {
        const ChessRow& hero = *sample_tables().chess(id);
        const int cell = static_cast<int>(side.units.size());
        side.units.push_back({.hero_id = id,
                              .row = cell % grid_rows,
                              .col = cell / grid_rows,
                              .quality = hero.qualitybegin(),
                              .skill_id = hero.powerfulskillid(),
                              .attributes = base_attributes(hero, level, hero.qualitybegin()),
                              .worn_item_ids = {}});
    }
    return side;
}

inline Side random_side(const std::string& owner_id, Random& random) {
    std::vector<int> everyone;
    for (const ChessRow& hero : sample_tables().all().chess()) everyone.push_back(hero.id());
    Side side = team(owner_id, random.sample(everyone, random.between(3, 9)), random.between(20, 24));
    side.tactic_id = random.between(9, 17);  // 9 is no tactic
    side.tactic_level = random.between(1, 30);
    return side;
}

}  // namespace sandbox::battle
