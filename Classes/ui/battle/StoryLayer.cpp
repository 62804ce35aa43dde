/*
 * Plays a story as a timed show of pictures and armatures, then moves on to the next scene. init()
 * takes a copy of the story's entries, and update() strikes each one off as its time comes. Once
 * the story's length has passed, the story before the battle leads to the opening fight, and the
 * others to the main screen. Leaving the scene drops the pictures and armatures from memory.
 */
#include "Classes/ui/battle/StoryLayer.h"

#include "Classes/data/DataFiles.h"
#include "Classes/data/Lookup.h"
#include "Classes/model/Player.h"
#include "Classes/ui/battle/ToFightUILoading.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/login/ToMainUILoading.h"
#include "Engine/io/Files.h"
#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"
#include "Shared/ReservedIds.h"

namespace {

constexpr int armature_z = 1;

// The shipped record, with the player in the placeholder's place.
FightRecord opening_record() {
    FightRecord record;
    read_message_file("data/OpenStageFight", record);
    // The id is changed both in the list of players and in the units' owners, so that the two
    // still match.
    const std::string& role_id = Player::instance()->id;
    for (auto& player : *record.mutable_playerinfo())
        if (player.id() == placeholder_owner_id) player.set_id(role_id);
    for (auto& unit : *record.mutable_info())
        if (unit.ownerid() == placeholder_owner_id) unit.set_ownerid(role_id);
    return record;
}

}  // namespace

std::shared_ptr<Scene> StoryLayer::scene(int story) {
    engine::log::debug("update scene create!");
    return scene_with<StoryLayer>({}, story);
}

bool StoryLayer::init() {
    // A copy, because update() takes entries out of it.
    _pending = element_or_empty(StoryData::instance()->stories, _story);
    // Stories count from 0 and sounds from 1, so story 0 plays "story1".
    run(act::call([this] { play_sound(concat("story", _story + 1)); }));
    schedule_update();
    return true;
}

void StoryLayer::update(float seconds) {
    _elapsed += seconds;
    // Shows an entry as a side effect of the test. The erasing below asks once about each entry,
    // so none is shown twice, and a slow frame can show several.
    const auto show_if_due = [this](const auto& entry) {
        const bool due = entry.begin_time <= _elapsed;
        if (due) _show(entry);
        return due;
    };
    std::erase_if(_pending.images, show_if_due);
    std::erase_if(_pending.armatures, show_if_due);
    if (_elapsed >= _pending.length) _finish();
}

void StoryLayer::_show(const StoryData::Img& image) {
    const float lateness = _elapsed - image.begin_time;
    Image& picture = add<Image>(image.name);
    picture.set_anchor(image.anchor).set_position(image.begin_position);
    picture.run(
        act::sequence(act::move_to(image.end_time + lateness, image.end_position), act::remove_self()));
}

void StoryLayer::_show(const StoryData::Arm& armature) {
    load_armature(armature.name);
    // A second sheet is optional, so it is loaded only if its picture exists.
    if (engine::Files::instance().exists(concat("fight/", armature.name, "1.png")))
        load_armature(armature.name, 1);
    // The pictures are given no z of their own, so armatures lie over them.
    play_armature(*this, armature.name, screen_center, armature_z);
}

void StoryLayer::_finish() {
    // The updates stop first. The time is already past the length, so another frame before the
    // scene changes would finish the story again.
    schedule_update(false);
    if (_story != story_id::before_battle)
        return Director::instance().replace_scene(ToMainUILoading::scene());
    engine::PictureCache::instance().load_sheet("ui/face.plist");
    Director::instance().replace_scene(ToFightUILoading::scene(opening_record()));
}

// A story is seen once, and its pictures are large.
void StoryLayer::onExit() {
    // The story is read afresh, since _pending has lost the entries that were shown.
    const StoryData::Story story = element_or_empty(StoryData::instance()->stories, _story);
    for (const StoryData::Img& image : story.images) engine::PictureCache::instance().drop(image.name);
    for (const StoryData::Arm& armature : story.armatures) drop_armature(armature.name);
}
