/*
 * Shows roles to each other in brief and keeps both sides of friendships and guilds in step. A
 * guild's member list holds copies of names and levels, taken on joining by describe and refreshed
 * in a copy by presented. found_guild enters the founder through join_guild and then raises its
 * rank, so founding and joining leave the same traces in the log.
 */
#include "Sandbox/rules/Society.h"

#include "Sandbox/rules/Heroes.h"

namespace sandbox {
namespace {

using client_game::Guild;

constexpr int most_friends = 30;
constexpr int most_members = 50;
constexpr int kept_messages = 40;
constexpr int first_label = 100001;  // The client searches by label only for six digits.
constexpr int master_rank = 2;

// Leaves the member's rank alone, so presented can refresh an entry without losing it.
void describe(Guild::Member& member, const RoleInfo& info) {
    member.set_id(info.id());
    member.set_name(info.name());
    member.set_lv(level_of(info));
    member.set_viplv(info.viplv());
}

}  // namespace

// A role that is online counts as away for 0 seconds, and so does one whose last visit lies ahead
// of the clock. A rival's time away starts again from 0 at each whole day.
client_game::PlayerInfo brief_of(const World& world, const saved::Role& role) {
    const RoleInfo& info = role.info();
    const std::int64_t away = world.online.contains(info.id()) ? 0 : world.now().seconds - role.last_seen();
    client_game::PlayerInfo brief;
    brief.set_id(info.id());
    brief.set_name(info.name());
    brief.set_lv(level_of(info));
    brief.set_mainchessid(info.mainchessid());
    brief.set_hirechessid(info.hirechessid());
    // Rivals drop by every day.
    brief.set_lastlogintimeduration(std::max(static_cast<int>(role.is_rival() ? away % whole_day : away), 0));
    return brief;
}

// Each pass checks one list, adds the partner and drops its pending application. If the second
// list is full, the first has already been changed, so the refusal must undo the transaction.
void befriend(Role& one, Role& other) {
    for (const auto& [role, partner] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        require(role->saved.friends_size() < most_friends, Fail::friend_list_full);
        role->saved.add_friends(partner->id());
        erase_value(*role->saved.mutable_applicants(), partner->id());
    }
}

Guild& found_guild(Role& founder, const std::string& name) {
    World& world = founder.world;
    // Counted before edit adds the new guild: with two guilds standing, the third gets 100003.
    const int label = first_label + static_cast<int>(world.guilds.all().size());
    const std::string id = world.new_id();
    Guild& guild = world.guilds.edit(id);
    guild.set_id(id);
    guild.set_name(name);
    guild.set_lv(1);
    guild.set_label(label);
    join_guild(founder, guild);
    // join_guild enters everyone with rank 0, and in a new guild the founder is member 0.
    guild.mutable_member(0)->set_glv(master_rank);
    return guild;
}

// The guild's id must be set beforehand, because the role keeps it. The news goes out before the
// newcomer is listed, so only the earlier members get it.
void join_guild(Role& role, Guild& guild) {
    require(!role.saved.has_guild_id());
    require(guild.member_size() < most_members);
    role.saved.set_guild_id(guild.id());

    client_game::GuildMemberAddInform news;
    describe(*news.mutable_m(), role.info);
    news.mutable_m()->set_glv(0);
    *news.mutable_msg() = log_in_guild(guild, Guild::Msg::JOIN, role.info.name(), role.world.now().stamp());
    for (const auto& member : guild.member())
        role.world.send(member.id(), GameCommand::guild_member_add, news);
    *guild.add_member() = news.m();
}

Guild::Msg& log_in_guild(Guild& guild, Guild::Msg::Type type, const std::string& launcher, int stamp) {
    // Trimming to one less than the limit makes room for the new message, so at most 40 remain.
    // The returned reference lets callers add fields such as the text.
    keep_last(*guild.mutable_message(), kept_messages - 1);
    Guild::Msg& message = *guild.add_message();
    message.set_type(type);
    message.set_launchername(launcher);
    message.set_ts(stamp);
    return message;
}

Guild presented(const World& world, Guild guild) {
    for (Guild::Member& member : *guild.mutable_member())
        describe(member, required(world.roles.find(member.id())).info());
    return guild;
}

}  // namespace sandbox
