/*
 * Scrolls announcements through a clipped strip. Each round of draw_broadcast fetches one, builds
 * a line of coloured words from it, sends the line across and schedules the next round, so the
 * ticker keeps itself going after init. A line removes itself once it has crossed, and a new one
 * may enter while the last is still leaving.
 */
#include "Classes/ui/hub/BroadcastLayer.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/data/BroadcastData.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Probability.h"
#include "Classes/ui/kit/NodeWithColorLable.h"
#include "Classes/ui/login/ReconnectLayer.h"
#include "Engine/io/Log.h"

namespace {

using Announcement = BroadcastData::BroadcastShow;

constexpr float points_per_second = 96;
constexpr int longest_pause_seconds = 26;
constexpr Color role_color{0, 255, 0};
constexpr Color level_color{255, 0, 0};

struct Words {
    std::string text;
    Color color = colors::white;
};

// The hero or item that the announcement is about; none without its row.
std::optional<Words> subject_of(const Announcement& news) {
    // For these two types the id names a hero, and the colour follows the quality in the
    // announcement. For the others it names an item, coloured by its own row.
    if (news.type == broadcast_type::hero_joined || news.type == broadcast_type::hero_ranked_up) {
        if (const MetaChess* const hero = MetaData::instance()->get_chess(news.id))
            return Words{hero->name, CommFunction::get_clor_with_quality(news.quality)};
    } else if (const MetaItem* const item = MetaData::instance()->get_item(news.id)) {
        return Words{item->name, CommFunction::get_clor_with_quality(item->quality)};
    }
    return std::nullopt;
}

std::vector<Words> words_of(const Announcement& news) {
    // The text pieces have gaps between them: the subject goes after the first piece and, for
    // strengthened equipment, the level after the second.
    std::vector<Words> words{{BroadcastData::instance()->head}, {news.role_name, role_color}};
    for (std::size_t index = 0; index < news.pieces.size(); ++index) {
        words.push_back({news.pieces[index]});
        if (index == 0) {
            const std::optional<Words> subject = subject_of(news);
            // Without a subject the rest would make no sense, so the line ends after the first
            // piece.
            if (!subject) break;
            words.push_back(*subject);
        } else if (index == 1 && news.type == broadcast_type::equipment_strengthened) {
            words.push_back({concat(news.level), level_color});
        }
    }
    return words;
}

}  // namespace

bool BroadcastLayer::init() {
    _strip = &add<Node>();
    _strip->set_name("strip").set_position(_strip_box.origin).set_size(_strip_box.size).set_clip(true);
    draw_broadcast();
    return true;
}

void BroadcastLayer::draw_broadcast() {
    // Looked up once per round, so a change shows only when the next announcement starts.
    set_visible(!ReconnectLayer::self_showing);
    const Announcement news = BroadcastData::instance()->get_broadcast();
    engine::log::debug("type:", news.type, " id:", news.id);

    engine::TextStyle style;
    style.font = font::display;
    style.size = 16;
    style.shadow = engine::TextStyle::Shadow{.color = colors::black, .offset = {1, -1}, .blur = 255};
    auto& line = _strip->add<NodeWithColorLable>();
    float width = 0;
    for (const Words& words : words_of(news))
        width += line.addLable(make<Text>(words.text, style)).set_color(words.color).size().width;

    // The line has to cross the strip and then its own width to be gone. With 480 points each,
    // that is 960 points, or 10 seconds.
    const float distance = width + _strip->size().width;
    line.set_position({_strip->size().width, _strip->center().y});
    line.run(act::sequence(act::move_by(distance / points_per_second, {-distance, 0}), act::remove_self()));

    const auto pause = static_cast<float>(Probability::chose_between(1, longest_pause_seconds));
    // The line takes width / points_per_second to enter fully, and the pause counts from then. A
    // 480-point line with a pause of 1 second is followed after 6 seconds, 96 points behind its
    // end, so two lines never overlap.
    run(act::sequence(act::delay(pause + width / points_per_second), [this] { draw_broadcast(); }));
}
