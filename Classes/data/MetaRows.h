// The rows of the static tables. MetaData owns them, and everyone else holds const pointers that stay valid
// for the whole run. Times are in seconds unless a field says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/scene/Geometry.h"
#include "Shared/GameIds.h"

namespace client_game {
class MetaData_Chess_Attr;
}

struct MetaChess {
    // One value for each attribute: attr[attribute::speed].
    struct Attr : std::array<int, attribute::count> {
        constexpr Attr() : array{} {}
        explicit Attr(const client_game::MetaData_Chess_Attr& message);
        // Adds up the attributes that heroes have; `hit` stays as it is.
        Attr& operator+=(const Attr& other);

        static const Attr ZERO;
    };

    // The leaders that a new role chooses from.
    static constexpr std::array<int, 4> main_chess_id = {1900, 1901, 1902, 1903};

    int id = 0;
    std::string name;  // the player's own leader carries the role's name
    std::string des;
    int faceId = 0;
    int bodyId = 0;
    int powerfulSkillId = 0;
    std::int16_t qualityLimit = 0;
    std::int16_t qualityBegin = 0;
    std::int16_t race = 0;
    std::int16_t fp = 0;
    std::int16_t attackType = 0;
    int normalAttackDisplayId = 0;
    std::array<int, quality::count> rankup_soul_num{};
    std::array<int, quality::count> recruit_by_soul_num{};
    Attr attr;
    engine::Vec2 bulletGenPos;
    engine::Vec2 hpBarPos;
    engine::Vec2 anchor;
    engine::Vec2 hpNumPos;
    int deadAnimationId = 0;
    std::string soulText;
    int transChessPicId = 0;
    int transFromChessId = 0;
    int transToChessId = 0;
    std::string transText;
    std::string transBuffText;
    int transBeginQty = 0;
};

inline constexpr MetaChess::Attr MetaChess::Attr::ZERO;

struct MetaItem {
    int id = 0;
    int type = item_type::token;
    int sellPrice = 0;
    int maxCount = 0;
    std::string name;
    std::string des;
    std::string outputPlace;
    int requiredGuildLevel = 0;
    int requiredGuildRank = 0;
    int requiredLevel = 0;
    int quality = 0;
    int icon = 0;
    std::array<int, 8> vs{};  // by type: vs[equipment_vs::base_value], vs[gem_vs::attribute]...
};

// A stage of the campaign. A "big scene" is its chapter.
struct MetaPveScene {
    int id = 0;
    int bigId = 0;
    int prevId = 0;  // 0 for the campaign's first stage
    int nextId = 0;  // 0 for its last
    std::string name;
    std::string des;
    int type = 0;
    int recommendLv = 0;
    int timesLimit = 0;
    int energyCost = 0;
    int itemLimit = 0;
    int itemIdCost = 0;
    int xp = 0;
    int money = 0;
    int bigSceneIcon = 0;
    std::string bigSceneName;
    std::string bigSceneDes;
    int icon = 0;
    int bgPic = 0;
    std::vector<int> rewardsHit;  // an item id for each difficulty
};

// A stage of the trial.
struct MetaRankScene {
    int id = 0;
    int difficult = 0;
    int itemId1 = 0;
    int itemNum1 = 0;
    int itemId2 = 0;
    int itemNum2 = 0;
    int itemId3 = 0;
    int itemNum3 = 0;
    int icon = 0;
};

// One tactic at one level.
struct MetaChessTactics {
    int id = 0;
    int lv = 0;
    std::string name;
    int bgPicId = 0;
    int icon = 0;
    int skillIcon = 0;
    std::string skillDes;
    std::string skillName;
    int attrType0 = 0;
    int attrType1 = 0;
    int value0 = 0;
    int value1 = 0;
    int initTacPoints = 0;
};

struct MetaSkillBase {
    int id = 0;
    int lv = 0;
    int quality = 0;
    std::string name;
    std::string des;
    int iconId = 0;
    int upgradeItemId = 0;  // 0 at the last level
    bool passive = false;
};

struct MetaActiveSkill {
    const MetaSkillBase* base = nullptr;
    int rangeType = 0;
    int area = 0;
    int displayId = 0;
    float ratio = 0;
    int delta = 0;
    int prob = 0;
};

struct MetaPassiveSkill {
    const MetaSkillBase* base = nullptr;
};

struct MetaTacticsSkill {
    int id = 0;
    std::string name;
    std::string des;
    int area = 0;
    int aimType = 0;
    int fireAnimationId = 0;
    int iconId = 0;
    int onTargetAnimationId = 0;
    int onTargetEffectDelay = 0;  // whole seconds
    float totalDuration = 0;
};

// How a battle shows one attack.
struct ActionView {
    int id = 0;
    int launcherActionType = 0;
    int hpSplitTimes = 0;
    bool showFace = false;
    int aimType = 0;
    int bulletId = 0;
    float preAttackTime = 0;
    float movingTime = 0;
    float attackTime = 0;
    float bulletFlyTime = 0;
    int onTargetAnimationId = 0;
    float onTargetDelay = 0;
    int preAttackAnimationId = 0;
    int attackAnimationId = 0;
};

struct MetaSignInReward {
    struct Info {
        int itemId = 0;
        int n = 0;
    };
    std::vector<Info> infos;
};

// An effect of two layers, above and below the unit, and a sound; 0 for none.
struct AnimationRes {
    int id = 0;
    int up = 0;
    int dn = 0;
    int soundId = 0;
};

// A bond of hero `id` with other heroes.
struct ChessConnection {
    int id = 0;
    std::vector<int> chessIds;
    int attrType = 0;
    int v = 0;  // tenths of a percent
    std::string name;
};

// A bond of a hero with a piece of equipment.
struct ChessEquipRelation {
    int chessId = 0;
    int itemId = 0;
    int attrType = 0;
    std::string name;
    int v = 0;  // tenths of a percent
};

// One quest at one level.
struct MetaQuest {
    int id = 0;
    std::string name;
    std::string des;
    int lv = 0;
    int itemId = 0;
    int num = 0;
    int type = quest_type::daily;
    int value = 0;  // the target
};

struct MetaActivity {
    // The values of `type` that limit an activity's time; with any other it is always open.
    enum TimeRule : int { daily_windows = 0, period = 2 };

    int begin = 0;  // since the epoch
    int end = 0;
    int beginHour1 = 0;
    int endHour1 = 0;
    int beginMinutes1 = 0;
    int endMinutes1 = 0;
    int beginHour2 = 0;
    int endHour2 = 0;
    int beginMinutes2 = 0;
    int endMinutes2 = 0;
    int id = 0;
    int type = daily_windows;
    int icon = 0;
    std::string name;
    int v1 = 0;
    int v2 = 0;
    int v3 = 0;
    int v4 = 0;
    int v5 = 0;
};

// A training slot at one hero level.
struct MetaTrainInfo {
    int idx = 0;
    int lv = 0;
    int cd = 0;  // minutes
    int attr = 0;
    int v = 0;
    int itemId = 0;
    int itemNum = 0;
    int honor = 0;
    int money = 0;
};
