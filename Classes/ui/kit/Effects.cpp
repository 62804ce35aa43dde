#include "Classes/ui/kit/Effects.h"

#include "Engine/backend/Audio.h"

namespace {

std::string armature_file(std::string_view name) {
    return concat("fight/", name, ".ExportJson");
}

std::string sound_file(std::string_view name) {
    return "sounds/" + std::string(name) + ".ogg";
}

}  // namespace

void play_sound(std::string_view name) {
    engine::Audio::instance().play_effect(sound_file(name));
}

void preload_sound(std::string_view name) {
    engine::Audio::instance().preload_effect(sound_file(name));
}

void play_click() {
    play_sound("button_click");
}

bool load_armature(std::string_view name, int sheet) {
    return engine::ArmatureCache::instance().load(armature_file(name),
                                                  concat("fight/", name, sheet, ".plist"));
}

void drop_armature(std::string_view name) {
    engine::ArmatureCache::instance().drop(armature_file(name));
}

Armature& play_armature(Node& parent, std::string_view name, Vec2 position, int z) {
    if (!engine::ArmatureCache::instance().find(name)) load_armature(name);
    Armature& armature = parent.add<Armature>(name);
    armature.set_position(position).set_z(z);
    return armature.play();
}

Armature& flash_armature(Node& parent, std::string_view name, Vec2 position, int z) {
    Armature& armature = play_armature(parent, name, position, z);
    armature.on_finished([&armature] { armature.remove(); });
    return armature;
}
