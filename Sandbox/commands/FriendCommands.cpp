// Friends: finding, asking, agreeing and parting.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Society.h"

namespace sandbox {
namespace {

using client_game::AgreeApply;

// Counts those waiting for an answer from one role.
constexpr int most_applicants = 20;
constexpr int recommendations = 8;

// GetFriends and GetFriendApplies are alike.
template <class List>
List list_of(const World& world, const google::protobuf::RepeatedPtrField<std::string>& role_ids) {
    List list;
    // An id without a role refuses the whole list instead of leaving a gap.
    for (const std::string& id : role_ids)
        *list.add_friends() = brief_of(world, required(world.roles.find(id)));
    return list;
}

// Pushed under get_friends rather than replied, because apply and agree call this too, and a reply
// would carry the number of their request.
void list_friends(Player& player) {
    player.push(GameCommand::get_friends,
                list_of<client_game::GetFriends>(player.world, player.saved.friends()));
}

void list_applicants(Player& player) {
    player.reply(list_of<client_game::GetFriendApplies>(player.world, player.saved.applicants()));
}

void recommend(Player& player) {
    client_game::RecommendFriends list;
    // As many peers are asked for as there are roles, because the test below drops some of them. A
    // shorter list could run out before the recommendations are full.
    for (const saved::Role* peer : peers_of(player, player.world.roles.all().size())) {
        // Leaves out those who have the player as a friend and those the player has already asked.
        // The player's own applicants are not tested here.
        if (contains(peer->friends(), player.id()) || contains(peer->applicants(), player.id())) continue;
        *list.add_info() = brief_of(player.world, *peer);
        if (list.info_size() == recommendations) break;
    }
    player.reply(list);
}

void find_player(Player& player, const client_game::FindPlayer& request) {
    client_game::FindPlayerAck answer;
    const saved::Role* found = player.world.role_named(request.name());
    // An unknown name and the player's own both get an answer without info, not a refusal.
    if (found && found != &player.saved) *answer.mutable_info() = brief_of(player.world, *found);
    player.reply(answer);
}

// A rival agrees at once, and so does one who has asked too.
void apply(Player& player, const client_game::ApplyFriend& request) {
    require(request.id() != player.id() && player.world.roles.find(request.id()));
    Role other(player.world, request.id());
    // Asking again changes nothing and is not refused. Without this test the player would stand
    // among the applicants twice.
    if (contains(other.saved.friends(), player.id()) || contains(other.saved.applicants(), player.id()))
        return;
    if (other.saved.is_rival() || contains(player.saved.applicants(), other.id())) {
        befriend(player, other);
        return list_friends(player);
    }
    // Reached only by requests that have to wait, so a full list does not stop a friendship that
    // is made at once. With 19 waiting one more fits; with 20 it is refused.
    require(other.saved.applicants_size() < most_applicants, Fail::apply_list_full);
    other.saved.add_applicants(player.id());
}

// The client does not ask for its friends again, so the new list follows.
void agree(Player& player, const AgreeApply& request) {
    // Only someone who has asked can be agreed to; otherwise a client could befriend any role by
    // its id.
    require(contains(player.saved.applicants(), request.id()));
    Role applicant(player.world, request.id());
    befriend(player, applicant);
    // The empty reply answers the request under its own number; the list goes out separately under
    // get_friends.
    player.reply();
    list_friends(player);
}

void deny(Player& player, const AgreeApply& request) {
    // erase_value tells whether the id was there, so denying someone who has not asked is refused.
    require(erase_value(*player.saved.mutable_applicants(), request.id()));
}

void part(Player& player, const client_game::DelFriend& request) {
    require(erase_value(*player.saved.mutable_friends(), request.id()));
    // A friendship is kept on both sides, so both entries go. Only the player's own must exist;
    // the result of this second removal is not looked at.
    erase_value(*player.world.roles.edit(request.id()).mutable_friends(), player.id());
}

}  // namespace

void add_friend_commands(Commands& commands) {
    commands.on(GameCommand::get_friends, list_friends);
    commands.on(GameCommand::get_friend_applies, list_applicants);
    commands.on(GameCommand::recommend_friends, recommend);
    commands.on(GameCommand::find_player, find_player);
    commands.on(GameCommand::apply_friend, apply);
    commands.on(GameCommand::agree_apply, agree);
    commands.on(GameCommand::deny_apply, deny);
    commands.on(GameCommand::del_friend, part);
}

}  // namespace sandbox
