// Chat, mail, the records of other players' attacks, friends and the guild.
#include "Classes/data/Tips.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hub/MainUI.h"

namespace {

// The answer is the complete new list, so the old entries go first, and an empty answer leaves an
// empty list. References and iterators into the list do not survive the call; the callers redraw
// the friend screen right after it.
void replace_players(std::vector<RoleBriefInfo>& list,
                     const google::protobuf::RepeatedPtrField<client_game::PlayerInfo>& players) {
    list.clear();
    for (const client_game::PlayerInfo& player : players) list.push_back(RoleBriefInfo::from(player));
}

}  // namespace

void GameSession::chat_ack(const client_game::Chat& chat) {
    if (MainUI::this_layer) MainUI::this_layer->sc_chat_ack(chat);
}

void GameSession::chat_history(const client_game::ChatHistory& ack) {
    chat_history_sig(ack);
}

// As with the other pushes here, the record is stored first and the signal sent second, so a
// listener that reads the player sees the new entry.
void GameSession::mail_incoming_inform(const client_game::Mail& mail) {
    Player::instance()->add_mail(mail);
    new_mail_inform_sig();
}

// The mail is removed here, once the server has answered, and before the signal, so a screen that
// redraws on it no longer lists the mail.
void GameSession::get_mail_attachment_ack(const client_game::Id& mail) {
    Player::instance()->delete_mail(mail.id());
    get_mail_attachment_sig();
}

void GameSession::rob_inform(const client_game::RobRecord& record) {
    Player::instance()->add_rob_record(record);
    new_rob_inform_sig();
}

void GameSession::rank_pvp_record_inform(const client_game::RankPvpRecord& record) {
    Player::instance()->add_rank_pvp_record(record);
    rank_pvp_record_inform_sig();
}

// The screen that accepts an application has already taken it off the list.
void GameSession::agree_friend_apply() {}

void GameSession::get_recommend_friends(const client_game::RecommendFriends& ack) {
    replace_players(Player::instance()->recommend_friends, ack.info());
    if (MainUI::this_layer) MainUI::this_layer->refresh_friend_ui();
}

void GameSession::get_friends(const client_game::GetFriends& ack) {
    replace_players(Player::instance()->friends, ack.friends());
    if (MainUI::this_layer) MainUI::this_layer->refresh_friend_ui();
}

void GameSession::get_applies(const client_game::GetFriendApplies& ack) {
    replace_players(Player::instance()->friend_applies, ack.friends());
    if (MainUI::this_layer) MainUI::this_layer->refresh_friend_ui();
}

// A find is added to the earlier ones, unlike the lists above, which are replaced. An answer
// without info means that nobody was found: it shows the tip and leaves list and screen as they
// were.
void GameSession::find_player(const client_game::FindPlayerAck& ack) {
    if (!ack.has_info()) return TipsMsg::instance()->show(tip::player_not_found);
    Player::instance()->found_players.push_back(RoleBriefInfo::from(ack.info()));
    if (MainUI::this_layer) MainUI::this_layer->refresh_friend_ui();
}

void GameSession::search_guild_ack(const client_game::SearchGuildACK& ack) {
    search_guild_sig(ack);
}

// The guild's own fields are copied one by one, while members and messages go through the same add
// functions as the later pushes, so both roads treat an entry alike.
void GameSession::create_guild_ack(const client_game::Guild& guild) {
    Player& player = *Player::instance();
    player.guild_id = guild.id();
    player.guild_name = guild.name();
    player.guild_label = guild.label();
    player.guild_lv = guild.lv();
    for (const auto& member : guild.member()) player.add_guild_member(member);
    for (const auto& message : guild.message()) player.add_guild_msg(message);
    create_guild_sig();
}

void GameSession::join_guild_ack(const client_game::Guild& guild) {
    Player::instance()->set_guild(guild);
    join_guild_sig();
}

void GameSession::guild_member_add_inform_ack(const client_game::GuildMemberAddInform& inform) {
    Player::instance()->add_guild_member(inform.m());
    Player::instance()->add_guild_msg(inform.msg());
    guild_member_add_inform_sig(inform);
}

void GameSession::guild_member_del_inform_ack(const client_game::GuildMemberDelInform& inform) {
    Player::instance()->delete_guild_member(inform.id());
    Player::instance()->add_guild_msg(inform.msg());
    guild_member_del_inform_sig(inform);
}

// A changed member is swapped by deleting the entry with that id and adding the one from the
// message. The order matters: deletion goes by id, so after an early add it could hit the new
// entry.
void GameSession::guild_member_lv_change_inform_ack(const client_game::GuildMemberLvChangeInform& inform) {
    Player::instance()->delete_guild_member(inform.m().id());
    Player::instance()->add_guild_member(inform.m());
    Player::instance()->add_guild_msg(inform.msg());
    guild_member_lv_change_inform_sig(inform);
}

// Talk arrives in a message type of its own. It is rewritten as a Guild::Msg of type TALK so that
// it joins the other guild messages kept by the player.
void GameSession::guild_message_flood_ack(const client_game::GuildMessageFlood& inform) {
    client_game::Guild::Msg line;
    line.set_type(client_game::Guild::Msg::TALK);
    line.set_launchername(inform.talker_name());
    line.set_ts(inform.timestamp());
    line.set_text(inform.content());
    Player::instance()->add_guild_msg(line);
    guild_message_flood_sig();
}
