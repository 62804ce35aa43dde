/*
 * Turns animation files into shared, read-only ArmatureData, stored by file path but looked up by
 * the name inside the file. Names of parent bones and pictures become indexes during reading, so
 * playing needs no search for them. The readers throw on bad content and load catches it, so a
 * file is stored complete or not at all.
 */
#include "Engine/animation/ArmatureCache.h"

#include "Engine/io/Json.h"
#include "Engine/io/Log.h"
#include "Engine/scene/PictureCache.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Gives names.size() for a name that is not in the list; both callers test for that value.
std::size_t index_of(const Names& names, const std::string& name) {
    return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
}

std::vector<ArmatureData::PictureKey> read_picture_keys(const Json& bone, Names& pictures) {
    std::vector<ArmatureData::PictureKey> keys;
    const auto add = [&](float time, const Json& holder) {
        const auto name = holder.at("picture").get<std::string>();
        if (name.empty()) throw std::invalid_argument("a picture without a name");
        keys.push_back({time, index_of(pictures, name)});
        // A new picture's key already holds the index that this push_back makes valid. The list is
        // shared by all animations of the file, so a picture used twice is listed once.
        if (keys.back().picture == pictures.size()) pictures.push_back(name);
    };
    if (bone.contains("picture")) add(0, bone);
    for (const Json& key : read_list(bone, "keys")) {
        if (key.contains("picture")) add(read_number(key.at("t")), key);
    }
    // Stable, so that keys of equal time keep their order: a key at 0 stays behind the bone's own
    // picture, which was added first at 0, and is the one shown.
    std::ranges::stable_sort(keys, {}, &ArmatureData::PictureKey::time);
    return keys;
}

ArmatureData::Animation read_animation(const Json& source, Names& pictures) {
    ArmatureData::Animation animation{source.value("name", ""), read_number(source.at("duration")),
                                      source.value("loop", false)};
    // Armature::advance takes the remainder of the time by the duration, which needs a duration
    // above zero.
    if (animation.duration <= 0) throw std::out_of_range("an animation takes no time");

    Names bone_names;
    for (const Json& bone : read_list(source, "bones")) {
        std::optional<std::size_t> parent;
        // The bone's own name is added after this lookup, so a bone can name neither itself nor a
        // later bone as its parent. Armature::draw depends on that order.
        if (bone.contains("parent")) parent = index_of(bone_names, bone.at("parent").get<std::string>());
        if (parent == bone_names.size())
            throw std::out_of_range("no earlier bone " + bone.at("parent").dump());
        animation.bones.push_back(
            {parent, bone.value("anchor", Vec2{0.5f, 0.5f}),
             read_choice<Blend>(bone, "blend", {{"normal", Blend::normal}, {"add", Blend::add}}),
             Keyframes::read(bone), read_picture_keys(bone, pictures)});
        // Bones without a name are added too, to keep the indexes of this list in step with the
        // animation's bones.
        bone_names.push_back(bone.value("name", ""));
    }
    return animation;
}

std::shared_ptr<const ArmatureData> read_armature(std::string_view file) {
    const Json source = read_json(file);
    auto data = std::make_shared<ArmatureData>(ArmatureData{source.at("name").get<std::string>()});
    for (const Json& animation : read_list(source, "animations")) {
        data->animations.push_back(read_animation(animation, data->pictures));
    }
    if (data->animations.empty()) throw std::invalid_argument("it has no animation");
    return data;
}

}  // namespace

ArmatureCache& ArmatureCache::instance() {
    static ArmatureCache cache;
    return cache;
}

// Reads the file once and reuses it on later calls. A failed read stores nothing, so another call
// tries again. The result also depends on the sheet, which is noted for drop before it is loaded,
// whether or not loading succeeds.
bool ArmatureCache::load(std::string_view file, std::string_view sheet) {
    auto known = _files.find(file);
    if (known == _files.end()) {
        try {
            known = _files.emplace(file, File{read_armature(file)}).first;
        } catch (const std::exception& failure) {
            log::error("cannot load the animation ", file, ": ", failure.what());
            return false;
        }
    }
    auto& sheets = known->second.sheets;
    if (std::ranges::find(sheets, sheet) == sheets.end()) sheets.emplace_back(sheet);
    return PictureCache::instance().load_sheet(sheet);
}

// Erasing gives up the cache's share of the data; armatures hold shares of their own.
void ArmatureCache::drop(std::string_view file) {
    const auto known = _files.find(file);
    if (known == _files.end()) return;
    for (const std::string& sheet : known->second.sheets) PictureCache::instance().drop_sheet(sheet);
    _files.erase(known);
}

// Goes through the files in order of their paths, so if two hold the same name, the first path
// wins.
std::shared_ptr<const ArmatureData> ArmatureCache::find(std::string_view name) const {
    for (const auto& [path, file] : _files) {
        if (file.data->name == name) return file.data;
    }
    return nullptr;
}

}  // namespace engine
