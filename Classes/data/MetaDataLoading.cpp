// MetaData's side that reads the file: one converter for each kind of row, then the tables' keys.
#include <client_game.pb.h>

#include <algorithm>

#include "Classes/data/DataFiles.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Engine/io/Files.h"
#include "Engine/io/Log.h"

namespace {

using Message = client_game::MetaData;

// Read and saved under the same relative name, and also used to head the log lines.
constexpr const char* file_name = "data/MetaData";
constexpr int milliseconds_per_second = 1000;

// The cast comes before the division, which would otherwise drop the fraction: 1500 gives 1.5, not
// 1.
float seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / milliseconds_per_second;
}

// `unit` says how many of the message's whole steps make 1: with 100, a stored (50, 25) becomes
// (0.5, 0.25). The default keeps the values as they are.
engine::Vec2 point(const client_game::Point& point, float unit = 1) {
    return {static_cast<float>(point.x()) / unit, static_cast<float>(point.y()) / unit};
}

// Slots that the list does not reach stay 0.
template <std::size_t Size>
std::array<int, Size> first_values(const google::protobuf::RepeatedField<int>& values) {
    std::array<int, Size> slots{};
    // The smaller count bounds the copy, so neither side is overrun: for 5 slots, a list of 3
    // copies 3 and a list of 7 copies 5.
    std::copy_n(values.begin(), std::min<std::size_t>(values.size(), Size), slots.begin());
    return slots;
}

// Only reports a list that is too long; the first Size values are still used. A short list passes
// without a log line, and `field` serves the message alone.
template <std::size_t Size>
std::array<int, Size> at_most(const google::protobuf::RepeatedField<int>& values, std::string_view field) {
    // size() is signed and Size is unsigned, so cmp_greater compares them by value, without a sign
    // conversion.
    if (std::cmp_greater(values.size(), Size))
        engine::log::error(file_name, ": more than ", Size, " values in ", field);
    return first_values<Size>(values);
}

// The initializers must follow the order of MetaChess's declaration, and a field left out just
// keeps its default, so a new field needs its own line here. The 16-bit fields need their casts
// because braces refuse a narrowing conversion; a value past 32767 wraps round, as 40000 becomes
// -25536. Of the four points only the anchor is scaled, from hundredths.
MetaChess convert(const Message::Chess& row) {
    return {
        .id = row.id(),
        .name = row.name(),
        .des = row.des(),
        .faceId = row.faceid(),
        .bodyId = row.bodyid(),
        .powerfulSkillId = row.powerfulskillid(),
        .qualityLimit = static_cast<std::int16_t>(row.qualitylimit()),
        .qualityBegin = static_cast<std::int16_t>(row.qualitybegin()),
        .race = static_cast<std::int16_t>(row.race()),
        .fp = static_cast<std::int16_t>(row.fp()),
        .attackType = static_cast<std::int16_t>(row.attacktype()),
        .normalAttackDisplayId = row.normalattackdisplayid(),
        .rankup_soul_num = at_most<quality::count>(row.rankupsoul(), "rankupSoul"),
        .recruit_by_soul_num = at_most<quality::count>(row.recruitsoul(), "recruitSoul"),
        .attr = MetaChess::Attr(row.attr()),
        .bulletGenPos = point(row.bulletgenpos()),
        .hpBarPos = point(row.hpbarpos()),
        .anchor = point(row.anchor(), 100),
        .hpNumPos = point(row.hpnumpos()),
        .deadAnimationId = row.deadanimationid(),
        .soulText = row.soultext(),
        .transChessPicId = row.transchesspicid(),
        .transFromChessId = row.transfromchessid(),
        .transToChessId = row.transtochessid(),
        .transText = row.transtext(),
        .transBuffText = row.transbufftext(),
        .transBeginQty = row.transbeginqty(),
    };
}

// A list shorter than `vs` is logged, and its missing slots read 0: with 5 values, vs[5] to vs[7]
// are 0. Values past the last slot are dropped without a log line, since this calls first_values
// and not at_most.
MetaItem convert(const Message::Item& row) {
    // Taken from the array's type, so the check and the copy follow when MetaItem gets a different
    // number of slots.
    constexpr int value_count = std::tuple_size_v<decltype(MetaItem::vs)>;
    if (row.vs_size() < value_count)
        engine::log::error(file_name, ": item ", row.id(), " has fewer than ", value_count, " vs");
    return {
        .id = row.id(),
        .type = row.type(),
        .sellPrice = row.sellprice(),
        .maxCount = row.maxcount(),
        .name = row.name(),
        .des = row.des(),
        .outputPlace = row.outputplace(),
        .requiredGuildLevel = row.requiredguildlevel(),
        .requiredGuildRank = row.requiredguildrank(),
        .requiredLevel = row.requiredlevel(),
        .quality = row.quality(),
        .icon = row.icon(),
        .vs = first_values<value_count>(row.vs()),
    };
}

// rewardsHit takes as many values as the row has, unlike the fixed arrays of heroes and items. Its
// length is up to the data, so a reader must check an index against it.
MetaPveScene convert(const Message::PveScene& row) {
    return {
        .id = row.id(),
        .bigId = row.bigid(),
        .prevId = row.previd(),
        .nextId = row.nextid(),
        .name = row.name(),
        .des = row.des(),
        .type = row.type(),
        .recommendLv = row.recommendlv(),
        .timesLimit = row.timeslimit(),
        .energyCost = row.energycost(),
        .itemLimit = row.itemlimit(),
        .itemIdCost = row.itemidcost(),
        .xp = row.xp(),
        .money = row.money(),
        .bigSceneIcon = row.bigsceneicon(),
        .bigSceneName = row.bigscenename(),
        .bigSceneDes = row.bigscenedes(),
        .icon = row.icon(),
        .bgPic = row.bgpic(),
        .rewardsHit = {row.rewardshit().begin(), row.rewardshit().end()},
    };
}

// `difficult` is also the key under which _parse_stages groups the ids of these rows.
MetaRankScene convert(const Message::RankScene& row) {
    return {
        .id = row.id(),
        .difficult = row.difficult(),
        .itemId1 = row.itemid1(),
        .itemNum1 = row.itemnum1(),
        .itemId2 = row.itemid2(),
        .itemNum2 = row.itemnum2(),
        .itemId3 = row.itemid3(),
        .itemNum3 = row.itemnum3(),
        .icon = row.icon(),
    };
}

// A row stands for one level, so `id` alone does not identify it; _parse_skills keys it by id and
// lv together.
MetaChessTactics convert(const Message::Tactics& row) {
    return {
        .id = row.id(),
        .lv = row.lv(),
        .name = row.name(),
        .bgPicId = row.bgpicid(),
        .icon = row.icon(),
        .skillIcon = row.skillicon(),
        .skillDes = row.skilldes(),
        .skillName = row.skillname(),
        .attrType0 = row.attrtype0(),
        .attrType1 = row.attrtype1(),
        .value0 = row.value0(),
        .value1 = row.value1(),
        .initTacPoints = row.inittacpoints(),
    };
}

// Serves both skill messages, which share these fields. `passive` comes from the message's type at
// compile time and not from a value in the row.
template <class Skill>
MetaSkillBase skill_base(const Skill& row) {
    return {
        .id = row.id(),
        .lv = row.lv(),
        .quality = row.quality(),
        .name = row.name(),
        .des = row.des(),
        .iconId = row.iconid(),
        .upgradeItemId = row.upgradeitemid(),
        .passive = std::is_same_v<Skill, Message::PassiveSkill>,
    };
}

// `base` is stored as a pointer, so it must point to a row already handed to _keep, not to a local
// one.
MetaActiveSkill convert(const Message::ActiveSkill& row, const MetaSkillBase* base) {
    return {
        .base = base,
        .rangeType = row.rangetype(),
        .area = row.area(),
        .displayId = row.displayid(),
        .ratio = row.ratio(),
        .delta = row.delta(),
        .prob = row.prob(),
    };
}

// The two times are treated differently: the delay is divided as an integer and loses its
// fraction, while the duration goes through seconds() and keeps it. 1900 milliseconds give a delay
// of 1 but a duration of 1.9.
MetaTacticsSkill convert(const Message::TacticsSkill& row) {
    return {
        .id = row.id(),
        .name = row.name(),
        .des = row.des(),
        .area = row.area(),
        .aimType = row.aimtype(),
        .fireAnimationId = row.fireanimationid(),
        .iconId = row.iconid(),
        .onTargetAnimationId = row.ontargetanimationid(),
        .onTargetEffectDelay = row.ontargeteffectdelay() / milliseconds_per_second,
        .totalDuration = seconds(row.totalduration()),
    };
}

// Five fields turn from milliseconds into seconds here. hpSplitTimes is copied unscaled in spite
// of its name.
ActionView convert(const Message::ActionView& row) {
    return {
        .id = row.id(),
        .launcherActionType = row.launcheractiontype(),
        .hpSplitTimes = row.hpsplittimes(),
        .showFace = row.showface(),
        .aimType = row.aimtype(),
        .bulletId = row.bulletid(),
        .preAttackTime = seconds(row.preattacktime()),
        .movingTime = seconds(row.movingtime()),
        .attackTime = seconds(row.attacktime()),
        .bulletFlyTime = seconds(row.bulletflytime()),
        .onTargetAnimationId = row.ontargetanimationid(),
        .onTargetDelay = seconds(row.ontargetdelay()),
        .preAttackAnimationId = row.preattackanimationid(),
        .attackAnimationId = row.attackanimationid(),
    };
}

// A row without entries gives an empty reward, which _parse_rewards still appends, so the rewards
// after it keep their positions.
MetaSignInReward convert(const Message::SignInReward& row) {
    MetaSignInReward reward;
    for (const auto& info : row.i()) reward.infos.push_back({.itemId = info.itemid(), .n = info.n()});
    return reward;
}

// Each row writes a debug line on every parse, at construction and again at each update.
AnimationRes convert(const Message::Animation& row) {
    engine::log::debug("metadata_init sound_id:", row.soundid(), " id:", row.id());
    return {
        .id = row.id(),
        .up = row.up(),
        .dn = row.dn(),
        .soundId = row.soundid(),
    };
}

ChessConnection convert(const Message::ChessConnection& row) {
    return {
        .id = row.id(),
        .chessIds = {row.chessids().begin(), row.chessids().end()},
        .attrType = row.attrtype(),
        .v = row.v(),
        .name = row.name(),
    };
}

ChessEquipRelation convert(const Message::ChessEquip& row) {
    return {
        .chessId = row.chessid(),
        .itemId = row.itemid(),
        .attrType = row.attrtype(),
        .name = row.name(),
        .v = row.v(),
    };
}

MetaQuest convert(const Message::Quest& row) {
    return {
        .id = row.id(),
        .name = row.name(),
        .des = row.des(),
        .lv = row.lv(),
        .itemId = row.itemid(),
        .num = row.num(),
        .type = row.type(),
        .value = row.value(),
    };
}

// Nothing is converted: `begin` and `end` stay as counted since the epoch, and the hours and
// minutes of the two windows stay separate numbers.
MetaActivity convert(const Message::Activity& row) {
    return {
        .begin = row.begin(),
        .end = row.end(),
        .beginHour1 = row.beginhour1(),
        .endHour1 = row.endhour1(),
        .beginMinutes1 = row.beginminutes1(),
        .endMinutes1 = row.endminutes1(),
        .beginHour2 = row.beginhour2(),
        .endHour2 = row.endhour2(),
        .beginMinutes2 = row.beginminutes2(),
        .endMinutes2 = row.endminutes2(),
        .id = row.id(),
        .type = row.type(),
        .icon = row.icon(),
        .name = row.name(),
        .v1 = row.v1(),
        .v2 = row.v2(),
        .v3 = row.v3(),
        .v4 = row.v4(),
        .v5 = row.v5(),
    };
}

// `cd` stays in minutes, as MetaTrainInfo declares it, and does not pass through seconds() like
// the times of ActionView.
MetaTrainInfo convert(const Message::ChessTrain& row) {
    return {
        .idx = row.idx(),
        .lv = row.lv(),
        .cd = row.cd(),
        .attr = row.attr(),
        .v = row.v(),
        .itemId = row.itemid(),
        .itemNum = row.itemnum(),
        .honor = row.honor(),
        .money = row.money(),
    };
}

}  // namespace

MetaData::MetaData() {
    // A damaged file still gives the rows that could be read.
    Message message;
    read_message_file(file_name, message);
    _parse(message);
}

// _parse replaces the tables as a whole, so `message` must hold the complete data and not just the
// changes. The write comes second and its failure is only logged, so the new rows are in use
// either way.
void MetaData::update_data(const Message& message) {
    _parse(message);
    _save(message);
}

void MetaData::_save(const Message& message) {
    const std::string path = engine::Files::instance().writable_path() + file_name;
    // Partial serialization skips the check for required fields, so a message that lacks some can
    // still be written.
    if (!engine::write_file_atomically(path, message.SerializePartialAsString()))
        engine::log::error(path, ": cannot be written");
}

// Moves the row to the heap, where its address stays fixed while _rows grows. The shared_ptr in
// _rows is the owner; callers get a plain pointer to put into the tables and must not delete it.
template <class Row>
Row* MetaData::_keep(Row row) {
    const auto kept = std::make_shared<Row>(std::move(row));
    _rows.push_back(kept);
    return kept.get();
}

void MetaData::_parse(const Message& message) {
    // Assigning a fresh MetaTables empties its tables at once, so a key absent from the new
    // message does not linger. Rows handed out earlier must outlive this step, because their
    // holders are promised pointers that last for the whole run.
    static_cast<MetaTables&>(*this) = MetaTables();
    // Without this, a hero missing from the new message could still be found here after an update.
    _renamable_chess.clear();

    // When an id is repeated, the later row takes over the key; this goes for the other tables
    // filled by assignment too.
    for (const auto& row : message.item()) _all_item[row.id()] = _keep(convert(row));
    // The cost is a single number, so it is stored by value under qty and lv, with no row to keep.
    for (const auto& row : message.equiplvupcost()) _equip_lv_up_cost[{row.qty(), row.lv()}] = row.money();
    _parse_heroes(message);
    _parse_skills(message);
    _parse_stages(message);
    _parse_rewards(message);
}

void MetaData::_parse_heroes(const Message& message) {
    // Both tables get the same pointer, so a name changed through _renamable_chess is seen at once
    // by readers of _all_chess.
    for (const auto& row : message.chess())
        _all_chess[row.id()] = _renamable_chess[row.id()] = _keep(convert(row));
    // One hero can have several connections, so rows with the same id gather in the message's
    // order instead of replacing each other.
    for (const auto& row : message.chessconnection())
        _chess_connection[row.id()].push_back(_keep(convert(row)));
    for (const auto& row : message.chessequip())
        _chess_equip[{row.chessid(), row.itemid()}] = _keep(convert(row));
    for (const auto& row : message.train()) _all_train[{row.idx(), row.lv()}] = _keep(convert(row));
    _xp_limit = at_most<level_count>(message.xplimit(), "xpLimit");
}

// For each skill the shared part is kept first, because the active or passive row then stores a
// pointer to it. _all_skill finds that shared part for either kind.
void MetaData::_parse_skills(const Message& message) {
    for (const auto& row : message.activeskill()) {
        const MetaSkillBase* base = _all_skill[row.id()] = _keep(skill_base(row));
        _all_active_skill[row.id()] = _keep(convert(row, base));
    }
    // Passive skills come second, so if an id stands in both lists, _all_skill ends up with the
    // passive row, while the active skill still points to its own base.
    for (const auto& row : message.passiveskill()) {
        const MetaSkillBase* base = _all_skill[row.id()] = _keep(skill_base(row));
        _all_passive_skill[row.id()] = _keep(MetaPassiveSkill{base});
    }
    for (const auto& row : message.tactics()) _all_tactics[{row.id(), row.lv()}] = _keep(convert(row));
    for (const auto& row : message.tacticsskill()) _all_tactics_skill[row.id()] = _keep(convert(row));
    for (const auto& row : message.actionview()) _all_action_view[row.id()] = _keep(convert(row));
    for (const auto& row : message.animation()) _all_animation[row.id()] = _keep(convert(row));
    _tactics_lv_item_num = at_most<level_count>(message.tacticsupgradeitemnum(), "tacticsUpgradeItemNum");
}

void MetaData::_parse_stages(const Message& message) {
    for (const auto& row : message.pvescene()) _all_pve[row.id()] = _keep(convert(row));
    // Each trial stage is entered twice: the row under its id, and the id under its difficulty, so
    // the stages of one difficulty are found without a search through all rows.
    for (const auto& row : message.rankscene()) {
        _all_rank_scene[row.id()] = _keep(convert(row));
        _rank_scene_ids[row.difficult()].insert(row.id());
    }
    _init_stars = message.initstars();
}

void MetaData::_parse_rewards(const Message& message) {
    // Each level of a quest is an entry of its own: levels 1 and 2 of one id do not replace each
    // other.
    for (const auto& row : message.quest()) _all_quest[{row.id(), row.lv()}] = _keep(convert(row));
    for (const auto& row : message.activities()) _all_activity[row.id()] = _keep(convert(row));
    // These rows carry no id, so their place in the message is what tells them apart and must be
    // kept.
    for (const auto& row : message.signinrewards()) _sign_in_rewards.push_back(_keep(convert(row)));
    for (const auto& row : message.functimes()) {
        // The id is tested first because the second test already indexes with it. A row out of
        // range in either is skipped without a log line, and a slot that no row names keeps its
        // value from the reset.
        if (has_index(_func_time, row.id()) && has_index(_func_time[row.id()], row.viplv()))
            _func_time[row.id()][row.viplv()] = row.t();
    }
}
