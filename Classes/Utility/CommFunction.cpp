/*
 * Turns numbers into text, picture names and colours, answers questions about the player's heroes,
 * and drops cached pictures. The functions keep nothing between calls: what they know about heroes
 * is read from Player::instance() each time. The helpers in the unnamed namespace do the padding,
 * naming, dropping and ranking. sort_chess has to collect the placed heroes before it sorts,
 * because the ranking looks them up.
 */
#include "Classes/Utility/CommFunction.h"

#include <algorithm>
#include <array>
#include <set>

#include "Classes/data/Localization.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/WallTime.h"
#include "Classes/model/Player.h"
#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Text.h"

using engine::concat;

namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

constexpr int first_chess_id = 1001;
constexpr int last_chess_id = 1128;
constexpr int first_tactics_id = 10;
constexpr int last_tactics_id = 17;

// Pads but does not cut: 5 gives "05" and 125 gives "125". A negative number would be padded as
// well, so time_text clamps first.
std::string two_digits(int number) {
    return concat(number < 10 ? "0" : "", number);
}

// The stems stand in the order of the attribute numbers, so the two have to change together. The
// number is checked before it is used as an index; index 0 with the set "2" gives
// "shengming2.png".
std::string attribute_icon(int attr, std::string_view set) {
    constexpr std::array<std::string_view, attribute::count> stems = {
        "shengming", "gongji", "fangyu", "minzhong", "baoji", "shanbi", "sudu"};
    return attribute::is_valid(attr) ? concat(stems[attr], set, ".png") : std::string();
}

// Joins the parts and adds the extension: "ui/chess/" and 1001 drop "ui/chess/1001.png".
template <class... Parts>
void drop_picture(const Parts&... stem) {
    engine::PictureCache::instance().drop(concat(stem..., ".png"));
}

// Compares with > so that the higher standing comes first. The tuple is read from left to right,
// so quality counts only between heroes that agree on both flags: a placed hero of quality 1
// precedes an unplaced one of quality 4.
struct compare_chess {
    bool operator()(const std::shared_ptr<Chess>& a, const std::shared_ptr<Chess>& b) const {
        return standing(*a) > standing(*b);
    }

    std::tuple<bool, bool, int> standing(const Chess& hero) const {
        return {hero.id() == Player::instance()->main_chess_id, placed.contains(hero.id()), hero.quality};
    }

    // Ids of the heroes in the formation; empty until sort_chess fills it.
    std::set<int> placed;
};

}  // namespace

std::int64_t CommFunction::current_seconds() {
    return wall_time::now();
}

std::string CommFunction::time_text(int secs) {
    secs = std::max(secs, 0);
    // Hours are not carried into days: 3725 reads "01:02:05" and 90000 reads "25:00:00".
    return concat(two_digits(secs / hour), ':', two_digits(secs % hour / minute), ':',
                  two_digits(secs % minute));
}

// Shows at most two units and drops the rest without rounding. 93784 seconds are 1 day and 7384
// seconds, which hold 2 whole hours, so the text has 1 day and 2 hours and the last 184 seconds
// are left out.
std::string CommFunction::to_time_duration(int secs) {
    const Localization& words = *Localization::instance();
    if (secs < minute) return concat(secs, words.sec);
    if (secs < hour) return concat(secs / minute, words.min);
    if (secs < day) return concat(secs / hour, words.hour, secs % hour / minute, words.min);
    return concat(secs / day, words.day, secs % day / hour, words.hour);
}

std::string CommFunction::secs_from_epoch_to_time_duration(int epoch_secs) {
    return to_time_duration(static_cast<int>(current_seconds() - epoch_secs));
}

std::string CommFunction::get_img_name(int attr) {
    return attribute_icon(attr, "");
}

std::string CommFunction::get_img_name_type2(int attr) {
    return attribute_icon(attr, "2");
}

engine::Color CommFunction::get_clor_with_quality(int quality) {
    constexpr engine::Color colors[quality::count] = {
        {255, 255, 255}, {106, 135, 30}, {71, 162, 255}, {190, 78, 255}, {255, 190, 59}};
    // A quality outside the table is logged and drawn in black, so the array is not read past its
    // end.
    if (has_index(colors, quality)) return colors[quality];
    engine::log::error("get_clor_with_quality: no this quality! (", quality, ")");
    return engine::colors::black;
}

// Each row holds an upper limit in fifths of the range, and the first one that fits wins, so the
// rows must stay in rising order. From 10 to 60 a fifth is 10: values up to 20 get the first
// picture, up to 30 the second, up to 50 the third and up to 60 the last. A value below min gets
// no_grade.
std::string CommFunction::get_pinji_png(int min, int max, int value) {
    static constexpr std::pair<int, const char*> grades[] = {
        {1, "liangpin.png"}, {2, "youpin.png"}, {4, "jipin.png"}, {5, "juepin.png"}};
    const int fifth = (max - min) / 5;
    for (const auto& [fifths, picture] : grades)
        if (min <= value && value <= min + fifths * fifth) return picture;
    return std::string(no_grade);
}

bool CommFunction::chess_is_on_fight(int chess_id) {
    return Player::instance()->get_tactics()->is_have_chess(chess_id);
}

bool CommFunction::fate_is_active(const ChessConnection* bond) {
    // A place in the formation is not enough, the player must also have the hero. A bond without
    // heroes counts as active, since all_of is true for an empty list.
    return std::ranges::all_of(bond->chessIds, [](int chess_id) {
        return chess_is_on_fight(chess_id) && Player::instance()->get_chess(chess_id);
    });
}

bool CommFunction::fate_is_active(const ChessEquipRelation* bond) {
    const std::shared_ptr<Chess> hero = Player::instance()->get_chess(bond->chessId);
    // The hero is tested first, as the player may not have it. Pieces are matched by the id of
    // their meta data, so any copy of the item will do.
    return hero && std::ranges::any_of(hero->get_equiped(),
                                       [bond](const auto& piece) { return piece->meta->id == bond->itemId; });
}

int CommFunction::get_items_uncheck_num(int value, bool by_slot) {
    return Player::instance()->count_items_uncheck(value, by_slot);
}

void CommFunction::sort_chess(std::vector<std::shared_ptr<Chess>>& heroes) {
    if (heroes.size() < 2) return;
    const Player* player = Player::instance();
    // Passed to the sort by reference, which spares copying the set with the comparator.
    compare_chess order;
    for (int cell = 0; cell < std::ssize(heroes); ++cell) {
        if (const auto hero = player->get_chess(player->get_tactics()->get_chess(cell))) {
            engine::log::debug(hero->id());
            order.placed.insert(hero->id());
        }
    }
    // Stable, so that a list that is redrawn keeps its order.
    std::ranges::stable_sort(heroes, std::cref(order));
}

void CommFunction::set_chess_attr(engine::Text& label, int value, int bonus) {
    constexpr engine::Color raised{72, 135, 15};
    label.set_text(bonus != 0 ? concat(value, "(+", bonus, ")") : concat(value));
    // Black is set too, because a label that showed a bonus before would otherwise stay green.
    label.set_color(bonus != 0 ? raised : engine::colors::black);
}

void CommFunction::removeYindaoTextures() {
    for (const char* portrait : {"1119", "1900", "1901", "xianling"}) drop_picture("ui/yindao/", portrait);
}

void CommFunction::removeTacticsTextures() {
    // Both ends are included: ids 10 to 17 in four kinds make 32 names, such as
    // "ui/tactics/face10.png".
    for (int id = first_tactics_id; id <= last_tactics_id; ++id)
        for (const char* kind : {"", "face", "skill", "xianling"}) drop_picture("ui/tactics/", kind, id);
}

void CommFunction::removeChessMoveTextures() {
    for (int id = first_chess_id; id <= last_chess_id; ++id) drop_picture("ui/chess_move/", id);
}

void CommFunction::removeChessTextures() {
    for (int id = first_chess_id; id <= last_chess_id; ++id) removeChessTexture(id);
}

void CommFunction::removeChessTexture(int id) {
    drop_picture("ui/chess/", id);
}
