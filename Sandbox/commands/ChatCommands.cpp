// World and guild chat. The speaker's client shows its own line, so it is pushed only to the others.
#include "Sandbox/Text.h"
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Society.h"

namespace sandbox {
namespace {

constexpr int longest_line = 100;
constexpr int kept_lines = 20;

void tell_history(Player& player) {
    client_game::ChatHistory history;
    *history.mutable_rec() = player.world.realm().chat();
    player.reply(history);
}

void say_to_world(Player& player, const client_game::ChatReq& request) {
    require(is_line(request.str(), longest_line));
    auto& history = *player.world.edit_realm().mutable_chat();
    // Makes room for the new line: at most 19 old ones stay, so the history never exceeds 20 after
    // the Add.
    keep_last(history, kept_lines - 1);
    // Refers to the entry inside the history, which is also what the others are sent. The history
    // must not be changed until the loop is done.
    client_game::Chat& line = *history.Add();
    line.set_name(player.info.name());
    line.set_str(request.str());
    for (const auto& [role_id, link] : player.world.online)
        if (role_id != player.id()) player.world.send(role_id, GameCommand::chat, line);
}

void say_to_guild(Player& player, const client_game::GuildMessageReq& request) {
    // The guild is checked first, since guild_id() is used below to open it for editing.
    require(player.saved.has_guild_id() && is_line(request.content(), longest_line));
    client_game::GuildMessageFlood line;
    line.set_talker_name(player.info.name());
    line.set_timestamp(player.world.now().stamp());
    line.set_content(request.content());

    client_game::Guild& guild = player.world.guilds.edit(player.saved.guild_id());
    // The guild's log gets the same speaker, time and text as the pushed message, so members who
    // read it later see the same line.
    log_in_guild(guild, client_game::Guild::Msg::TALK, line.talker_name(), line.timestamp())
        .set_text(line.content());
    // Goes through the guild's members, not through those online as the world chat does.
    for (const auto& member : guild.member())
        if (member.id() != player.id()) player.world.send(member.id(), GameCommand::guild_message, line);
}

}  // namespace

void add_chat_commands(Commands& commands) {
    commands.on(GameCommand::chat_history, tell_history);
    commands.on(GameCommand::chat, say_to_world);
    commands.on(GameCommand::guild_message, say_to_guild);
}

}  // namespace sandbox
