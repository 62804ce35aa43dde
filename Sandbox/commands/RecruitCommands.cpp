// Recruiting: a draw gives a new hero, or souls of one that is owned.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Quests.h"

namespace sandbox {
namespace {

// Cast in requests as type: a single draw of one of two kinds, or ten at once.
enum Kind { silver, copper, ten_draw };

// The weight of each starting quality.
using Odds = std::array<int, quality::count>;
// The place in the list is the quality a hero starts with. Each weight goes to every hero of that
// quality, not to the quality as a whole: two heroes at 55 hold 110 tickets against 35 for a
// single hero of the next.
constexpr Odds copper_odds = {55, 35, 10, 0, 0};
// The tutorial puts this hero in the place of a common one.
constexpr Odds first_copper_odds = {0, 100, 0, 0, 0};
constexpr Odds silver_odds = {0, 25, 48, 22, 5};
// The tenth draw gives one of the two highest starting qualities.
constexpr Odds last_of_ten_odds = {0, 0, 0, 80, 20};

constexpr int copper_price = 10, silver_price = 300, ten_draw_price = 2800;
// In seconds, as they are added to the clock's seconds.
constexpr int copper_pause = 10 * minute, silver_pause = whole_day;
constexpr int copper_souls = 2, silver_souls = 10;

const ChessRow& draw(Player& player, const Odds& odds, bool prefers_new) {
    // Each recruitable hero gets as many tickets as its weight, so a uniform pick follows the odds
    // and a weight of 0 shuts a hero out. New heroes are also gathered apart when they are
    // preferred.
    std::vector<const ChessRow*> tickets, new_tickets;
    for (const ChessRow& row : player.tables.all().chess()) {
        if (!is_recruitable(row.id())) continue;
        const int weight = odds.at(row.qualitybegin());
        tickets.insert(tickets.end(), weight, &row);
        if (prefers_new && !find_hero(player.info, row.id()))
            new_tickets.insert(new_tickets.end(), weight, &row);
    }
    require(!tickets.empty());
    // With no new hero among the tickets, the preference is dropped and the draw is made from all,
    // so it still gives something.
    return *player.world.random.pick(new_tickets.empty() ? tickets : new_tickets);
}

// Gives the hero itself if it is not owned yet, otherwise the souls, and returns the news of it
// for the client. Only one of the two parts is filled.
client_game::ChessAddInform receive(Player& player, const ChessRow& row, int souls) {
    client_game::ChessAddInform news;
    if (!find_hero(player.info, row.id())) {
        *news.mutable_c() = add_hero(player, row, row.qualitybegin());
        return news;
    }
    player.award({item_id::soul_of(row.id()), souls});
    news.mutable_s()->set_chessid(row.id());
    news.mutable_s()->set_soulnum(souls);
    return news;
}

// Gives the moment of the next free draw.
std::int64_t pay_unless_free(Player& player, std::int64_t free_at, int pause, int price) {
    const std::int64_t now = player.world.now().seconds;
    // With a pause of 600 and the clock at 1000, a free moment of 900 costs nothing and the next
    // is 1600. A free moment of 1300 costs the price and stays 1300, so a paid draw does not delay
    // the free one.
    if (now >= free_at) return now + pause;
    player.pay(Number::gold, price);
    return free_at;
}

// A role's first draw of either single kind is a new hero.
void recruit(Player& player, const client_game::RecruitChess& request) {
    saved::Role& saved = player.saved;
    std::vector<client_game::ChessAddInform> results;
    switch (request.type()) {
        case copper: {
            // A missing time marks the first draw. It has to be read before the time is set below,
            // which ends that state for good.
            const bool is_first = !saved.has_free_copper_recruit_at();
            results = {receive(player, draw(player, is_first ? first_copper_odds : copper_odds, is_first),
                               copper_souls)};
            saved.set_free_copper_recruit_at(
                pay_unless_free(player, saved.free_copper_recruit_at(), copper_pause, copper_price));
            break;
        }
        case silver:
            // The first silver draw keeps the usual odds and only prefers new heroes.
            results = {receive(player, draw(player, silver_odds, !saved.has_free_silver_recruit_at()),
                               silver_souls)};
            saved.set_free_silver_recruit_at(
                pay_unless_free(player, saved.free_silver_recruit_at(), silver_pause, silver_price));
            break;
        case ten_draw:
            // Neither the free moments nor the marks of a first draw are touched by the ten.
            player.pay(Number::gold, ten_draw_price);
            // Each hero is received before the next draw, so one that comes up twice in the same
            // ten gives souls the second time.
            for (int i = 1; i <= 10; ++i)
                results.push_back(receive(
                    player, draw(player, i < 10 ? silver_odds : last_of_ten_odds, false), silver_souls));
            break;
        default: refuse(Fail::no_reason);
    }
    // Counts draws, not requests: ten for a ten_draw, one for the others.
    count_deed(player, Deed::recruit, static_cast<int>(results.size()));
    for (const auto& news : results) player.push(GameCommand::chess_add, news);
}

void tell_pauses(Player& player) {
    client_game::RecruitChessCd pauses;
    // The silver pause travels in the field named gold.
    pauses.set_gold(player.world.now().seconds_until(player.saved.free_silver_recruit_at()));
    pauses.set_copper(player.world.now().seconds_until(player.saved.free_copper_recruit_at()));
    player.reply(pauses);
}

}  // namespace

void add_recruit_commands(Commands& commands) {
    commands.on(GameCommand::recruit_chess, recruit);
    commands.on(GameCommand::recruit_chess_cd, tell_pauses);
}

}  // namespace sandbox
