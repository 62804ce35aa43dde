/*
 * Loads the wording of the announcements by type and hands out one announcement at a time. Queued
 * ones go first, in order of age; when the queue is empty, one is put together from a random type,
 * one of that type's ids and a random role name.
 */
#include "Classes/data/BroadcastData.h"

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Parse.h"
#include "Classes/data/Probability.h"
#include "Classes/data/RandomName.h"
#include "Classes/data/Xml.h"
#include "Engine/io/Log.h"

namespace {

constexpr const char* file_name = "data/broadcast.xml";
constexpr int highest_made_up_level = 80;

std::vector<int> read_ids(XmlElement list) {
    std::vector<int> ids;
    for (const std::string& entry : split(list.text(), ",")) {
        // A bad entry is logged and skipped, and the other ids of the list still count.
        if (const std::optional<int> id = parse_int(entry))
            ids.push_back(*id);
        else
            engine::log::error(file_name, ": \"", entry, "\" is not an id");
    }
    return ids;
}

}  // namespace

BroadcastData* BroadcastData::instance() {
    static BroadcastData broadcasts(XmlDocument::load(file_name));
    return &broadcasts;
}

BroadcastData::BroadcastData(const XmlDocument& document) {
    head = document.root()["broadcast_head"].text();
    // Entries without a type number are passed over. If a type occurs twice, the later entry
    // replaces the earlier one.
    for (const XmlElement entry : document.root()["broadcast_body"].children()) {
        if (const std::optional<int> type = entry.number())
            _templates[*type] = {.pieces = split(entry["body"].text(), ","), .ids = read_ids(entry["id"])};
    }
}

BroadcastData::BroadcastShow BroadcastData::get_broadcast() {
    if (_queue.empty()) return _make_up();
    // Moved out before pop_front destroys the element.
    BroadcastShow oldest = std::move(_queue.front());
    _queue.pop_front();
    return oldest;
}

BroadcastData::BroadcastShow BroadcastData::_make_up() const {
    using namespace broadcast_type;
    // The bounds are the first and last types of the enum, so a type added at either end needs a
    // new bound here.
    BroadcastShow show{.type = Probability::chose_between(gem_composed, equipment_strengthened)};
    // A type without wording in the document gives empty lists.
    const BroadcastMsg wording = value_or_empty(_templates, show.type);
    show.id = Probability::chose_from(wording.ids);
    // Only the fields a type needs are filled in, and the others stay 0. Strengthening gets a
    // level from the range 50 to 80, and a hero ranked up gets the quality it begins with, or 0 if
    // the hero is not found.
    if (show.type == equipment_strengthened) {
        show.level = Probability::chose_between(notable_level, highest_made_up_level);
    } else if (show.type == hero_ranked_up) {
        if (const MetaChess* hero = MetaData::instance()->get_chess(show.id))
            show.quality = hero->qualityBegin;
    } else if (show.type == hero_joined) {
        show.quality = quality::orange;
    }
    show.pieces = wording.pieces;
    show.role_name = RandomName::instance()->name_with_out_player_name();
    return show;
}
