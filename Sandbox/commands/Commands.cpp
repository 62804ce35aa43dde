/*
 * Builds the table from command to handler and runs single requests through it. The constructor
 * lets each family fill the table, the test family only when asked. serve looks up the handler,
 * then brings the role up to date, runs the handler and reports the changes, to the player first
 * and then to others.
 */
#include "Sandbox/commands/Commands.h"

#include "Sandbox/rules/Calendar.h"

namespace sandbox {

Commands::Commands(bool with_test_commands) {
    for (const auto add_family :
         {add_activity_commands, add_arena_commands, add_bag_commands, add_campaign_commands,
          add_chat_commands, add_equipment_commands, add_formation_commands, add_friend_commands,
          add_guild_commands, add_hero_commands, add_plunder_commands, add_recruit_commands,
          add_reward_commands, add_shop_commands, add_training_commands, add_trial_commands})
        add_family(*this);
    if (with_test_commands) add_test_commands(*this);
}

void Commands::serve(World& world, const std::string& role_id, GameCommand command,
                     std::string_view body) const {
    const auto found = _handlers.find(command);
    require(found != _handlers.end());
    // Handlers lean on this transaction: several change the role first and refuse afterwards.
    world.transact([&] {
        Player player(world, role_id, command);
        catch_up(player);
        player.saved.set_last_seen(world.now().seconds);
        found->second(player, body);
        player.reporter.report();
        report_to_others(world, role_id);
    });
}

}  // namespace sandbox
