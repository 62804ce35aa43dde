// The player's mail, and what the client keeps about other players: plain copies of the server's records.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/model/Messages.h"

struct Mail {
    explicit Mail(const client_game::Mail& message);

    int contentFlag;  // picks the row's layout
    std::string id;
    std::string content;
    std::vector<std::pair<int, int>> attachments;  // (item id, count), in the message's order
    int secsFromEpoch;
};

// Someone plundered the player.
struct RobInfo {
    std::string id;
    std::string attackId;
    std::string attackName;
    int attackLv = 0;
    int money = 0;
    bool revenge = false;
    bool robBack = false;  // the player may still strike back
    bool attackerWin = false;
    int secsFromEpoch = 0;

    static RobInfo from(const client_game::RobRecord& message);
};

// Someone challenged the player in the arena.
struct RankPvpInfo {
    std::string id;
    std::string attackId;
    std::string attackName;
    int attackLv = 0;
    int rankDelta = 0;
    int secsFromEpoch = 0;

    static RankPvpInfo from(const client_game::RankPvpRecord& message);
};

struct RoleBriefInfo {
    std::string id;
    int mainChessId = 0;
    int hireChessId = 0;
    std::string name;
    int lv = 0;
    int lastLoginTimeDuration = 0;  // seconds

    static RoleBriefInfo from(const client_game::PlayerInfo& message);
};

struct MetaGuildMember {
    std::string id;
    std::string name;
    int glv = 0;  // rank in the guild
    int lv = 0;
    int viplv = 0;

    static MetaGuildMember from(const client_game::Guild_Member& message);
};

struct MetaGuildMessage {
    enum Type : int { TALK, JOIN, QUIT, MEMBER_LV };

    std::string launcherName;
    std::string accepterName;
    int ts = 0;
    std::string text;
    Type type = TALK;
    std::vector<int> vs;

    static MetaGuildMessage from(const client_game::Guild_Msg& message);
};
