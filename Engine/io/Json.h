// Reading the engine's own values from its JSON files. A wrong value throws, and the loader names the file.
// Only loaders include this: it is a heavy header.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "Engine/scene/Geometry.h"

namespace engine {

using Json = nlohmann::json;

// The whole file, found along the search paths.
Json read_json(std::string_view file);

// A number that stays sane through any arithmetic that a frame does with it.
float read_number(const Json& value);
float read_number(const Json& object, const char* key, float fallback);
// A whole number that an int holds.
bool holds_int(const Json& value);
int read_integer(const Json& object, const char* key, int fallback);

// [x, y], or one number for both.
void from_json(const Json& value, Vec2& point);
void from_json(const Json& value, Size& size);
// "#rrggbb" or "#rrggbbaa".
void from_json(const Json& value, Color& color);

// The array under `key`, or an empty one.
const Json::array_t& read_list(const Json& object, const char* key);

// The meaning of the word under `key`; the first choice if there is none.
template <class T>
T read_choice(const Json& object, const char* key,
              std::initializer_list<std::pair<std::string_view, T>> choices) {
    if (!object.contains(key)) return choices.begin()->second;
    const auto& word = object.at(key).get_ref<const std::string&>();
    for (const auto& [name, meaning] : choices) {
        if (name == word) return meaning;
    }
    throw std::invalid_argument("unknown " + std::string(key) + " \"" + word + "\"");
}

}  // namespace engine
