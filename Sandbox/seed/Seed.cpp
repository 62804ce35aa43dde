/*
 * Fills a new world with rivals, their guilds and some chat, and greets each new role with goods,
 * a mail and friend requests. The steps of seed_world build on each other: guilds need the rivals,
 * chat borrows their names, and the veteran is added once all of these stand. As create_role puts
 * each role on the ladder in turn, the order of the rivals' list decides their ranks.
 */
#include "Sandbox/seed/Seed.h"

#include <span>

#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Roles.h"
#include "Sandbox/rules/Society.h"
#include "Sandbox/seed/Outfit.h"
#include "Sandbox/seed/Veteran.h"
#include "Sandbox/services/Secrets.h"

namespace sandbox {
namespace {

using GuildMessage = client_game::Guild::Msg;

// The level also sets the rival's equipment, money and scores in add_rival.
struct Rival {
    const char* name;
    int level;
};

// In the order of the ladder.
constexpr Rival rivals[] = {
    {"Old Man Zephyr", 70}, {"Lady Ninetails", 66},  {"Iron Orchid", 62},      {"Kestrel Shen", 59},
    {"Monk Halfmoon", 56},  {"Jun Stormcaller", 54}, {"Silver Heron", 52},     {"Bao the Bold", 50},
    {"Mistwalker Lin", 48}, {"Ember Lotus", 46},     {"Quiet Thunder", 44},    {"Wen Starfall", 42},
    {"Pine and Snow", 40},  {"Tao Longstride", 38},  {"Red Sparrow", 36},      {"Mei Frostpetal", 34},
    {"Drifting Reed", 32},  {"Copper Carp", 30},     {"Hana Brightwater", 28}, {"Uncle Gourd", 26},
    {"Rin Swiftcloud", 24}, {"Paper Tiger", 22},     {"Sleepy Crane", 20},     {"Lan Dewdrop", 17},
    {"Bamboo Shoot", 14},   {"Koi Dreamer", 11},     {"Little Ginkgo", 7},     {"Pebble", 5},
    {"Tea Thief", 3},       {"Fledgling Yu", 2},
};

constexpr std::array guild_names = {"Lantern Keepers", "Order of the Crane", "Cloudbreakers",
                                    "Peach Blossom Hall", "Midnight Tea Club"};

constexpr std::array world_chatter = {
    "Good morning, Cloud Sea!", "Who has beaten the Ox?", "Bring a healer for him.",   "Gift code: ninefold",
    "Thanks, it worked!",       "Also try: lantern",      "The banquet starts at 11.", "Who took my coins?!",
    "Cloudbreakers want you!",  "Floor 20 at last.",
};
constexpr std::array guild_chatter = {"Welcome, everyone!", "Devourer after supper?", "Count me in.",
                                      "My hero is for hire."};

Role add_rival(World& world, const Rival& rival, int number) {
    // The leaders take turns by the rival's number.
    Role role = create_role(world, rival.name, first_leader + number % leader_count);
    role.saved.set_is_rival(true);
    // Replaces the time that create_role set, so rivals seem to have left between 5 minutes and 20
    // hours ago.
    role.saved.set_last_seen(world.now().seconds - world.random.between(5 * minute, 20 * hour));
    // Nobody will ever look at these.
    role.info.clear_quest();
    role.info.clear_activities();

    // The equipment's quality rises by one every 18 levels, so level 70 wears quality 3.
    field_team(role, rival.level, rival.level / 18);
    role.info.set_money(4000 * rival.level + world.random.between(0, 3000));
    role.info.set_viplv(world.random.between(0, rival.level / 7));
    role.info.set_beststarsinround(rival.level * 2 + world.random.between(0, 9));
    // The damage grows with the square of the level: 68,600 to 88,200 at level 70, but 56 to 72 at
    // level 2.
    role.saved.set_boss_damage(rival.level * rival.level * world.random.between(14, 18));
    return role;
}

// Needs at least two members, since the second is promoted by the first. The names wrap around
// when there are more lines than members.
void add_guild_history(client_game::Guild& guild, int now) {
    const auto name = [&](std::size_t number) {
        return guild.member(static_cast<int>(number) % guild.member_size()).name();
    };
    guild.mutable_member(1)->set_glv(1);
    log_in_guild(guild, GuildMessage::MEMBER_LV, name(0), now).set_acceptername(name(1));
    log_in_guild(guild, GuildMessage::QUIT, "Wandering Fox", now);
    for (std::size_t i = 0; i < guild_chatter.size(); ++i)
        log_in_guild(guild, GuildMessage::TALK, name(i), now).set_text(guild_chatter[i]);
    // All messages, the joins included, were logged with the present time and are now spread 25
    // minutes apart, the newest 25 minutes back. A guild of 8 has 14 messages, so its oldest is
    // 350 minutes old.
    for (int i = 0; i < guild.message_size(); ++i)
        guild.mutable_message(i)->set_ts(now - (guild.message_size() - i) * 25 * minute);
}

// The first five roles found the guilds, and joiners are taken only from those after them, so no
// founder is in a guild already. Sizes of 8, 7, 6, 5 and 4 use up all 30 rivals.
void add_guilds(World& world, std::vector<Role>& members) {
    for (std::size_t number = 0; number < guild_names.size(); ++number) {
        client_game::Guild& guild = found_guild(members[number], guild_names[number]);
        // Levels fall from 5 for the first guild to 1 for the last.
        guild.set_lv(static_cast<int>(guild_names.size() - number));
        // The first guilds are the larger ones.
        const std::size_t size = 8 - number;
        for (Role& member : std::span(members).subspan(guild_names.size()))
            if (!member.saved.has_guild_id() && std::cmp_less(guild.member_size(), size))
                join_guild(member, guild);
        add_guild_history(guild, world.now().stamp());
    }
}

}  // namespace

void seed_world(World& world) {
    world.edit_realm().set_channel_key(random_token());
    std::vector<Role> roles;
    for (const Rival& rival : rivals)
        roles.push_back(add_rival(world, rival, static_cast<int>(roles.size())));
    add_guilds(world, roles);
    for (const char* text : world_chatter) {
        client_game::Chat& line = *world.edit_realm().add_chat();
        // 7 shares no factor with the 30 roles, so the ten lines come from ten different speakers.
        line.set_name(roles[world.realm().chat_size() * 7 % roles.size()].info.name());
        line.set_str(text);
    }
    add_veteran(world, roles);
}

// Expects a role with room in its bag, because award refuses when the bundle does not fit.
void welcome(Role& role) {
    constexpr std::size_t first_applicants = 2;
    role.award({ware::travellers_bundle, 1});
    role.mail("Welcome to the Cloud Sea, lantern bearer. Crane Gate sends these for the road.",
              {{item_id::gold, 100}, {item_id::energy_potion, 2}, {item_id::tactics_upgrade, 5}});
    // Only rivals among the two closest peers apply. Another player among them is not replaced, so
    // there may be fewer than two requests.
    for (const saved::Role* peer : peers_of(role, first_applicants))
        if (peer->is_rival()) role.saved.add_applicants(peer->info().id());
}

}  // namespace sandbox
