// A role's progress through the campaign.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

int stars_at(const RoleInfo& info, int stage_id, int difficulty);
inline bool has_cleared(const RoleInfo& info, int stage_id) {
    return stars_at(info, stage_id, 0) > 0;
}
// Keeps the best result.
void record_stars(RoleInfo& info, int stage_id, int difficulty, int stars);

// Today's count of a stage's fights or an item's purchases, begun at 0 if there is none.
client_game::TimesInfo& tally(google::protobuf::RepeatedPtrField<client_game::TimesInfo>& tallies, int id);

}  // namespace sandbox
