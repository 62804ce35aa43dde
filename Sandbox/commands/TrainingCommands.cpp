// Training: each slot raises one attribute of a hero for good, in time or for gold.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"

namespace sandbox {
namespace {

using Training = saved::Role::Training;

// Gives a reference into the saved state, so what callers write to it is the role's own record.
// The index comes from the client and is checked before it reaches the repeated field.
Training& training_in(Player& player, int slot) {
    require(slot >= 0 && slot < player.saved.trainings_size());
    return *player.saved.mutable_trainings(slot);
}

// The training screen quotes the same price.
int price_of_finishing(int seconds_left, int leader_level) {
    // Whole minutes count and both divisions round down. With 60 minutes left at level 14, 20 * 60
    // / (14 + 86) gives 12 gold. Under a minute the quotient is 0, which the lower bound turns
    // into 1.
    constexpr int per_minute = 20, level_offset = 86;
    return std::max(per_minute * (seconds_left / minute) / (leader_level + level_offset), 1);
}

void start_training(Player& player, const client_game::ChessTrain& request) {
    const Hero& hero = player.hero(request.chessid());
    Training& training = training_in(player, request.idx());
    // A chess_id of 0 marks a free slot. The second half keeps a hero from training in two slots
    // at once.
    require(training.chess_id() == 0 && !find_by(player.saved.trainings(), &Training::chess_id, hero.id()));
    const TrainingRow& row = required(player.tables.training(request.idx(), hero.level()));
    player.pay({row.itemid(), row.itemnum()});
    player.pay(Number::honor, row.honor());
    training.set_chess_id(hero.id());
    // The level is kept because complete_training() looks its row up by it. A hero that levels up
    // meanwhile still gets the gain that was paid for.
    training.set_level(hero.level());
    training.set_ends_at(player.world.now().seconds + row.cd() * minute);
}

void list_trainings(Player& player) {
    client_game::ChessTrainSlotInfo list;
    // Free slots are listed too, so that an entry's position equals the idx the client sends back.
    for (const Training& training : player.saved.trainings()) {
        auto& slot = *list.add_s();
        slot.set_chessid(training.chess_id());
        slot.set_cd(player.world.now().seconds_until(training.ends_at()));
        slot.set_lv(training.level());
    }
    player.reply(list);
}

void complete_training(Player& player, const client_game::CompleteTrain& request) {
    // The client's countdown may run a little ahead of ours.
    constexpr int grace_seconds = 2;
    Training& training = training_in(player, request.idx());
    require(training.chess_id() != 0);
    // With 2 seconds left finishing is free; with 3 it costs the minimum of 1 gold.
    if (const int left = player.world.now().seconds_until(training.ends_at()); left > grace_seconds)
        player.pay(Number::gold, price_of_finishing(left, player.level()));

    const TrainingRow& row = required(player.tables.training(request.idx(), training.level()));
    // Gains are kept by hero and then by attribute. Both lookups create a missing entry, so a
    // first training starts from 0 and later ones add to it.
    auto& gains = *(*player.saved.mutable_trained())[training.chess_id()].mutable_gains();
    gains[row.attr()] += row.v();
    player.reporter.mention_hero(training.chess_id());
    // Clearing frees the slot and zeroes chess_id, so it has to follow the uses of that id above.
    training.Clear();
    player.reply(request);
}

}  // namespace

void add_training_commands(Commands& commands) {
    commands.on(GameCommand::chess_train, start_training);
    commands.on(GameCommand::query_train, list_trainings);
    commands.on(GameCommand::complete_train, complete_training);
}

}  // namespace sandbox
