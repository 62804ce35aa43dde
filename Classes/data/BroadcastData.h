// What the hub's ticker announces: the player's own feats first, and made-up ones of other roles in between.
// The wording comes from "data/broadcast.xml".
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

// The id of an announcement is a hero's for the two hero types, and an item's for the others.
namespace broadcast_type {
enum : int {
    gem_composed,
    equipment_forged,
    equipment_from_box,
    gem_from_box,
    formula_from_box,
    hero_joined,
    hero_ranked_up,
    equipment_strengthened,
};
}

class XmlDocument;

class BroadcastData {
public:
    struct BroadcastMsg {
        std::vector<std::string> pieces;
        std::vector<int> ids;  // to make announcements up from
    };

    struct BroadcastShow {
        int type = 0;
        int id = 0;
        std::vector<std::string> pieces;  // the name of `id` follows the first, `level` the second
        int level = 0;
        std::string role_name;
        int quality = 0;
    };

    // Strengthening is news from this level on.
    static constexpr int notable_level = 50;

    static BroadcastData* instance();
    // The wording of a document of the file's form.
    explicit BroadcastData(const XmlDocument& document);

    void insert_broadcast(int type, int id, int level = 0, int quality = 0);
    // Takes the oldest announcement from the queue, or makes one up.
    BroadcastShow get_broadcast();

    std::string head;

private:
    BroadcastShow _make_up() const;

    std::map<int, BroadcastMsg> _templates;
    std::deque<BroadcastShow> _queue;
};
