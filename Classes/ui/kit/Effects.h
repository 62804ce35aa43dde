// Sounds and skeletal animations by their short names.
#pragma once

#include "Classes/ui/kit/Ui.h"

// Plays "sounds/<name>.ogg" once.
void play_sound(std::string_view name);
void preload_sound(std::string_view name);
void play_click();

// Registers "fight/<name>.ExportJson" with the sheet "fight/<name><sheet>.plist".
bool load_armature(std::string_view name, int sheet = 0);
void drop_armature(std::string_view name);

// Adds an armature to `parent` and starts its first animation.
Armature& play_armature(Node& parent, std::string_view name, Vec2 position, int z = 0);
// The same for a passing effect, which removes itself at its end.
Armature& flash_armature(Node& parent, std::string_view name, Vec2 position, int z = 0);
