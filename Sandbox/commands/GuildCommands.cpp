// Guilds: searching, joining and founding.
#include "Sandbox/Text.h"
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Society.h"

namespace sandbox {
namespace {

using client_game::Guild;

// Passed to is_name as the limit for a guild's name.
constexpr int longest_name = 20;
constexpr int founder_level = 20;
constexpr int founding_price = 1000;

// The common part of listing and both searches: goes through all guilds in the order of the table
// and answers with a short row for each one that matches.
void list_guilds_where(Player& player, const std::function<bool(const Guild&)>& matches) {
    client_game::SearchGuildACK list;
    for (const auto& [id, guild] : player.world.guilds.all()) {
        if (!matches(guild)) continue;
        auto& entry = *list.add_info();
        entry.set_id(id);
        entry.set_name(guild.name());
        entry.set_membercount(guild.member_size());
    }
    // Without a body, the client keeps the rows of the search before.
    if (list.info().empty()) return player.reply();
    player.reply(list);
}

void list_guilds(Player& player) {
    list_guilds_where(player, [](const Guild&) { return true; });
}

void search_by_name(Player& player, const client_game::SearchGuildName& request) {
    // The wanted text is lowered once, when the lambda is made, and each guild's name as it is
    // compared. It may stand anywhere in the name: "ger" finds "Tigers". An empty text matches all
    // guilds.
    list_guilds_where(player, [wanted = lower_case(request.name())](const Guild& guild) {
        return lower_case(guild.name()).find(wanted) != std::string::npos;
    });
}

void search_by_label(Player& player, const client_game::SearchGuildLabel& request) {
    // Capturing the request by reference is enough, since the lambda is used only during this
    // call.
    list_guilds_where(player, [&](const Guild& guild) { return guild.label() == request.label(); });
}

void join(Player& player, const client_game::JoinGuild& request) {
    // An unknown id is refused here, before edit is called with it.
    require(player.world.guilds.find(request.id()));
    Guild& guild = player.world.guilds.edit(request.id());
    join_guild(player, guild);
    // Presented after joining, so the answer is made from the guild as join_guild left it.
    player.reply(presented(player.world, guild));
}

void create(Player& player, const client_game::CreateGuild& request) {
    // The name is checked before level and gold, so a bad name is reported with its own reason
    // even to a player who could not found a guild yet.
    require(is_name(request.name(), longest_name), Fail::incorrect_account_name_length);
    // Names that differ only in case count as the same: with "Tigers" founded, "tigers" is
    // refused.
    for (const auto& [id, guild] : player.world.guilds.all())
        require(lower_case(guild.name()) != lower_case(request.name()), Fail::guild_name_duplicated);
    require(player.level() >= founder_level);
    // The price is taken last of the conditions, just before the guild is founded.
    player.pay(Number::gold, founding_price);
    player.reply(found_guild(player, request.name()));
}

}  // namespace

void add_guild_commands(Commands& commands) {
    commands.on(GameCommand::list_guilds, list_guilds);
    commands.on(GameCommand::search_guild_name, search_by_name);
    commands.on(GameCommand::search_guild_label, search_by_label);
    commands.on(GameCommand::join_guild, join);
    commands.on(GameCommand::create_guild, create);
}

}  // namespace sandbox
