// Player's side that keeps the campaign's stars, and derives from them which stages and chapters are open.
#include <algorithm>

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"

// A difficulty outside the array gives 0 instead of reading past its end. The result cannot tell a
// stage that is known but not yet won from one without an entry; update_pve_record needs that
// difference and looks into the maps itself.
int Player::pve_record(int scene_id, int diff) const {
    return has_index(pve_stars, diff) ? value_or_empty(pve_stars[diff], scene_id) : 0;
}

std::map<int, int> Player::pve_record_by_diff(int diff) const {
    return element_or_empty(pve_stars, diff);
}

void Player::update_pve_record(int scene_id, int stars, int diff) {
    if (!has_index(pve_stars, diff)) return;
    // Only a win on easy makes a stage known, and then at every difficulty.
    if (diff == difficulty::easy && !pve_stars[diff].contains(scene_id))
        for (auto& records : pve_stars) records[scene_id] = 0;
    // The best result stays: 2 stars after 3 leave 3. A harder win on a stage without an entry
    // finds nothing here and is dropped.
    if (const auto record = pve_stars[diff].find(scene_id); record != pve_stars[diff].end())
        record->second = std::max(record->second, stars);
}

int Player::pve_times_today(int scene_id) const {
    return value_or_empty(pve_times, scene_id);
}

bool Player::pve_big_scene_three_star_pass(int big_id, int diff) const {
    // all_of is true for an empty list, so a chapter without stages counts as passed.
    return std::ranges::all_of(MetaData::instance()->all_scene(big_id), [&](const MetaPveScene* stage) {
        return pve_record(stage->id, diff) == max_stage_stars;
    });
}

std::set<int> Player::available_pve(int diff) const {
    const MetaData* tables = MetaData::instance();
    std::set<int> open;
    for (const auto& [scene_id, stars] : pve_record_by_diff(diff)) {
        // An entry with 0 stars is known but not won, so it opens nothing by itself. If stage 11
        // has 3 stars and leads to 12, which has 0, the result holds 11 and 12.
        if (stars == 0) continue;
        open.insert(scene_id);
        if (const MetaPveScene* stage = tables->get_pve_scene(scene_id)) open.insert(stage->nextId);
    }
    const MetaPveScene* first = tables->first_pve_scene();
    // A role without any win can still start here. If the tables have no first stage, the set
    // holds `none`, which is no stage id.
    open.insert(first ? first->id : none);
    open.erase(0);  // what follows the last stage
    return open;
}

std::set<int> Player::available_scene_id(int big_id, int diff) const {
    std::set<int> playable;
    // Above easy a chapter opens as a whole, once its stages have full stars one difficulty lower.
    if (diff != difficulty::easy && !pve_big_scene_three_star_pass(big_id, diff - 1)) return playable;

    const std::set<int> reached = available_pve(difficulty::easy);
    for (const MetaPveScene* stage : MetaData::instance()->all_scene(big_id)) {
        // Stops at the first stage not reached, so the result is an unbroken run from the
        // chapter's start and depends on the order of all_scene.
        if (diff == difficulty::easy && !reached.contains(stage->id)) break;
        playable.insert(stage->id);
    }
    return playable;
}

std::vector<int> Player::available_big_scene_id(int diff) const {
    const MetaData* tables = MetaData::instance();
    std::set<int> chapters;
    if (diff == difficulty::easy) {
        // Winning a chapter's last stage also opens the stage after it, and through that the next
        // chapter. Ids without a table row, such as `none`, fall out here.
        for (const int scene_id : available_pve(diff))
            if (const MetaPveScene* stage = tables->get_pve_scene(scene_id)) chapters.insert(stage->bigId);
    } else {
        chapters = tables->all_big_scene_id();
        std::erase_if(chapters,
                      [&](int chapter) { return !pve_big_scene_three_star_pass(chapter, diff - 1); });
    }
    return {chapters.begin(), chapters.end()};
}
