/*
 * Parses the table file into one message and indexes its rows for lookup by number. The indexes
 * hold pointers into that message, so it has to be in place before they are filled, and must not
 * change afterwards.
 */
#include "Sandbox/Tables.h"

#include <fstream>
#include <stdexcept>

namespace sandbox {
namespace {

client_game::MetaData read_tables(const std::filesystem::path& file) {
    client_game::MetaData data;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !data.ParseFromIstream(&stream))
        throw std::runtime_error("cannot read the game tables in " + file.string());
    return data;
}

template <class Index, class Rows>
void index_by_id(Index& index, const Rows& rows) {
    // The second half of the key is 0, which is what _find() assumes when it is given one number.
    // Of rows with the same id, the last one wins.
    for (const auto& row : rows) index[{row.id(), 0}] = &row;
}

}  // namespace

Tables::Tables(const std::filesystem::path& file) : Tables(read_tables(file)) {}

Tables::Tables(client_game::MetaData data) : _data(std::move(data)) {
    // Indexes _data and not the parameter, whose rows are gone once it is moved from.
    index_by_id(_action_views, _data.actionview());
    index_by_id(_active_skills, _data.activeskill());
    index_by_id(_activities, _data.activities());
    index_by_id(_chesses, _data.chess());
    index_by_id(_items, _data.item());
    index_by_id(_passive_skills, _data.passiveskill());
    index_by_id(_stages, _data.pvescene());
    index_by_id(_tactics_skills, _data.tacticsskill());
    index_by_id(_trials, _data.rankscene());
    // These tables have a row for each pair of numbers: a quest with id 7 and lv 3 is found under
    // {7, 3}.
    for (const auto& row : _data.quest()) _quests[{row.id(), row.lv()}] = &row;
    for (const auto& row : _data.tactics()) _tactics[{row.id(), row.lv()}] = &row;
    for (const auto& row : _data.train()) _trainings[{row.idx(), row.lv()}] = &row;
    for (const auto& row : _data.equiplvupcost()) _enhancements[{row.qty(), row.lv()}] = &row;
    for (const auto& row : _data.functimes()) _allowances[{row.id(), row.viplv()}] = &row;
}

int Tables::allowance(int kind, int vip_level) const {
    const auto* row = _find(_allowances, kind, vip_level);
    return row ? row->t() : 0;
}

}  // namespace sandbox
