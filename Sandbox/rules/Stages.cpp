/*
 * Reads and updates the best result per stage and the counters kept by id. record_stars asks
 * stars_at whether a result is better, so both must read a record in the same way.
 */
#include "Sandbox/rules/Stages.h"

namespace sandbox {

using client_game::PveRecord;
using client_game::TimesInfo;

// A stage has one record, of its highest difficulty, which stands for full stars on the lower ones.
int stars_at(const RoleInfo& info, int stage_id, int difficulty) {
    // With a record of 2 stars at difficulty 1, difficulty 0 gives full stars, 1 gives 2 and 2
    // gives 0.
    const PveRecord* record = find_by(info.pverec(), &PveRecord::sceneid, stage_id);
    if (!record || record->diff() < difficulty) return 0;
    return record->diff() > difficulty ? max_stage_stars : record->star();
}

void record_stars(RoleInfo& info, int stage_id, int difficulty, int stars) {
    // One star on a higher difficulty replaces full stars on a lower one, since stars_at gives 0
    // there.
    if (stars <= stars_at(info, stage_id, difficulty)) return;
    auto& records = *info.mutable_pverec();
    PveRecord* record = find_by(records, &PveRecord::sceneid, stage_id);
    if (!record) record = records.Add();
    record->set_sceneid(stage_id);
    record->set_diff(difficulty);
    record->set_star(stars);
    // Only a newly added record moves; an updated one is already in its place by stage id.
    for (int i = records.size() - 1; i > 0 && records[i - 1].sceneid() > records[i].sceneid(); --i)
        records.SwapElements(i - 1, i);
}

// The reference points into the list, so the caller counts by changing it.
TimesInfo& tally(google::protobuf::RepeatedPtrField<TimesInfo>& tallies, int id) {
    if (TimesInfo* found = find_by(tallies, &TimesInfo::id, id)) return *found;
    TimesInfo& added = *tallies.Add();
    added.set_id(id);
    added.set_n(0);
    return added;
}

}  // namespace sandbox
