/*
 * Turns the server's protobuf messages into the plain structs that Player stores, so that a record
 * can outlive the message it came from. The conversions share no state and take the numbers as
 * sent, without checking ranges. Mail is built by its constructor, the others by a static `from`,
 * which lets Player's log-on code fill its record rings with one template for different types.
 */
#include "Classes/model/Records.h"

#include <client_game.pb.h>

Mail::Mail(const client_game::Mail& message)
    : contentFlag(message.contentflag()),
      id(message.id()),
      content(message.content()),
      secsFromEpoch(message.secsfromepoch()) {
    // An attachment without an item id keeps its place in the list but gets the count 0, whatever
    // number the message carries. One with id 7 and number 3 becomes (7, 3).
    for (const client_game::AttachmentInfo& attachment : message.attachments())
        attachments.emplace_back(attachment.itemid(), attachment.has_itemid() ? attachment.num() : 0);
}

RobInfo RobInfo::from(const client_game::RobRecord& message) {
    return {
        .id = message.id(),
        .attackId = message.attackid(),
        .attackName = message.attackname(),
        .attackLv = message.attacklv(),
        .money = message.money(),
        .revenge = message.revenge(),
        .robBack = message.robback(),
        .attackerWin = message.attackerwin(),
        .secsFromEpoch = message.secsfromepoch(),
    };
}

RankPvpInfo RankPvpInfo::from(const client_game::RankPvpRecord& message) {
    return {
        .id = message.id(),
        .attackId = message.attackid(),
        .attackName = message.attackname(),
        .attackLv = message.attacklv(),
        .rankDelta = message.rankdelta(),
        .secsFromEpoch = message.secsfromepoch(),
    };
}

RoleBriefInfo RoleBriefInfo::from(const client_game::PlayerInfo& message) {
    return {
        .id = message.id(),
        .mainChessId = message.mainchessid(),
        .hireChessId = message.hirechessid(),
        .name = message.name(),
        .lv = message.lv(),
        .lastLoginTimeDuration = message.lastlogintimeduration(),
    };
}

MetaGuildMember MetaGuildMember::from(const client_game::Guild_Member& message) {
    return {
        .id = message.id(),
        .name = message.name(),
        .glv = message.glv(),
        .lv = message.lv(),
        .viplv = message.viplv(),
    };
}

// The type is cast without a check. Type has int as its fixed underlying type, so a number outside
// the enumerators is kept as it is, and code that switches on it has to expect one.
MetaGuildMessage MetaGuildMessage::from(const client_game::Guild_Msg& message) {
    return {
        .launcherName = message.launchername(),
        .accepterName = message.acceptername(),
        .ts = message.ts(),
        .text = message.text(),
        .type = static_cast<Type>(message.type()),
        .vs = {message.vs().begin(), message.vs().end()},
    };
}
