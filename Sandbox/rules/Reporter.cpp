/*
 * Compares a role as it stands with _told, the copy of what its client last heard, and pushes the
 * differences. report() sends each kind in turn and then replaces _told, so a second report with
 * nothing done in between finds no difference. Slots can be reported earlier, by report_bag() or
 * inside a reply; that brings the bags in _told up to date at once, so report() does not repeat
 * them. report_to_others() applies the same comparison to the other roles of a transaction,
 * starting from their state before it.
 */
#include "Sandbox/rules/Reporter.h"

#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Quests.h"

namespace sandbox {
namespace {

using client_game::NumericalChangeInform;
using client_game::SlotInfo;

// Lists the slots that differ, and brings `told` up to date.
google::protobuf::RepeatedPtrField<SlotInfo> catch_up_bag(client_game::Bag& told,
                                                          const client_game::Bag& bag) {
    google::protobuf::RepeatedPtrField<SlotInfo> changes;
    std::map<int, const Item*> known;
    // The map points into `told`, which therefore must not change until the comparison is over.
    for (const SlotInfo& slot : told.content()) known[slot.idx()] = &slot.iteminfo();
    for (const SlotInfo& slot : bag.content()) {
        // Taking each slot out of the map as it is met leaves behind just the ones that the bag no
        // longer has. Items are compared by their serialized bytes, as protobuf messages have no
        // equality operator.
        const auto before = known.extract(slot.idx());
        if (!before || before.mapped()->SerializeAsString() != slot.iteminfo().SerializeAsString())
            *changes.Add() = slot;
    }
    // An emptied slot is listed by its index alone, without an item.
    for (const auto& [emptied, item] : known) changes.Add()->set_idx(emptied);
    if (!changes.empty()) told = bag;
    return changes;
}

}  // namespace

void Reporter::report() {
    // Comes first so that quests see the change that is about to be reported, such as a new level.
    measure_quests(_role());
    _report_numbers();
    report_bag();
    _report_quests();
    _report_heroes();
    // The steps for numbers, quests and heroes read _told but do not update it, so it is replaced
    // after the last of them.
    _told = _role().info();
    _mentioned.clear();
}

void Reporter::report_bag() {
    const auto changes = take_bag_changes();
    if (changes.pinfo_size() + changes.cinfo_size() > 0)
        _world.send(_told.id(), GameCommand::bag_change, changes);
}

// Marks the changes as told while collecting them. The caller must deliver the result, because no
// later report will contain these slots.
client_game::BagContentChangeInform Reporter::take_bag_changes() {
    const RoleInfo& info = _role().info();
    client_game::BagContentChangeInform changes;
    *changes.mutable_pinfo() = catch_up_bag(*_told.mutable_bag(), info.bag());
    // Goes through the heroes that the client knows. A hero gained since the last report is not
    // among them, so its slots are not listed here.
    for (Hero& known : *_told.mutable_chesses()) {
        const Hero* hero = find_hero(info, known.id());
        if (!hero) continue;
        auto slots = catch_up_bag(*known.mutable_equiped(), hero->equiped());
        if (slots.empty()) continue;
        auto& entry = *changes.add_cinfo();
        entry.set_chessid(known.id());
        *entry.mutable_info() = std::move(slots);
    }
    return changes;
}

// The value is the new amount, not the difference. Without a hero the subid stays unset.
void Reporter::_report_number(int type, int value, int hero_id) {
    NumericalChangeInform inform;
    inform.set_type(static_cast<NumericalChangeInform::Type>(type));
    inform.set_value(value);
    if (hero_id != 0) inform.set_subid(hero_id);
    _world.send(_told.id(), GameCommand::numerical_change, inform);
}

void Reporter::_report_numbers() {
    const RoleInfo& info = _role().info();
    for (const Number number : all_numbers)
        if (amount_of(info, number) != amount_of(_told, number))
            _report_number(static_cast<int>(number), amount_of(info, number));
    for (const auto& souls : info.chesssoul())
        if (souls.soulnum() != souls_of(_told, souls.chessid()))
            _report_number(NumericalChangeInform::COMMON_CHESS_SOUL, souls.soulnum(), souls.chessid());
}

void Reporter::_report_quests() {
    client_game::QuestChangeInform inform;
    for (const auto& quest : _role().info().quest()) {
        const auto* known = find_by(_told.quest(), &client_game::Quest::id, quest.id());
        // Both fields are compared because a claim can raise the level and leave the progress as
        // it was.
        if (!known || known->cv() != quest.cv() || known->lv() != quest.lv()) list_quest(inform, quest);
    }
    if (inform.info_size() > 0) _world.send(_told.id(), GameCommand::quest_change, inform);
}

void Reporter::_report_heroes() {
    client_game::ChessXpLevelInform inform;
    for (const Hero& hero : _role().info().chesses()) {
        const Hero* known = find_hero(_told, hero.id());
        // A hero that the client has not heard of does not count as changed, so a new one is
        // listed here only after mention_hero().
        const bool has_changed = known && (known->level() != hero.level() || known->xp() != hero.xp());
        if (!has_changed && !contains(_mentioned, hero.id())) continue;
        auto& entry = *inform.add_info();
        entry.set_chessid(hero.id());
        entry.set_lv(hero.level());
        entry.set_xp(hero.xp());
        *entry.mutable_att() = own_attributes(_world.tables, _role(), hero).message();
    }
    if (inform.info_size() > 0) _world.send(_told.id(), GameCommand::chess_xp_level, inform);
}

void report_to_others(World& world, const std::string& role_id) {
    // A journal entry without an earlier state is passed over, as there is nothing to compare the
    // role with.
    for (const auto& [id, before] : world.roles.journal())
        if (before && id != role_id && world.online.contains(id)) Reporter(world, before->info()).report();
}

}  // namespace sandbox
