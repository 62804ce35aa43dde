/*
 * Loads the whole store into a map when constructed, answers getters from memory, and writes the
 * whole map back on each change. A file that does not parse to an object is moved aside before any
 * save can replace it. Values keep the type they were stored with, and a getter converts nothing.
 */
#include "Engine/io/Settings.h"

#include <type_traits>

#include "Engine/io/Files.h"
#include "Engine/io/Json.h"
#include "Engine/io/Log.h"

namespace engine {
namespace {

template <class T>
constexpr const char* kind_name() {
    if constexpr (std::is_same_v<T, bool>) return "flag";
    if constexpr (std::is_same_v<T, int>) return "whole number";
    return "text";
}

// A text that was set may be no UTF-8.
std::string as_text(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Settings& Settings::instance() {
    // The path is fixed on the first call, so the writable folder must be set before it.
    static Settings settings(Files::instance().writable_path() + "settings.json");
    return settings;
}

Settings::Settings(std::string path) : _path(std::move(path)) {
    const auto text = read_file(_path);
    if (!text) return;
    // Without exceptions, broken text gives a discarded value, which is no object either, so one
    // check covers both cases.
    const Json stored = Json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        _keep_aside();
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) {
            _values[key] = value.get<bool>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (holds_int(value)) {
            _values[key] = value.get<int>();
        } else {
            log::warning(_path, ": the setting ", key, " is left out, since ", as_text(value),
                         " is no flag, whole number or text");
        }
    }
}

void Settings::_keep_aside() {
    _was_unreadable = true;
    const auto aside = keep_aside_unreadable(_path);
    if (!aside) return log::warning(_path, " cannot be read, nor moved aside; the defaults take its place");
    log::warning(_path, " cannot be read; it is kept as ", aside->string(),
                 ", and the defaults take its place");
}

template <class T>
T Settings::_get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    // The types must match exactly: asking for a whole number where a flag is held gives the
    // fallback and a warning, not 1.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    const std::string held = std::visit([](const auto& held) { return as_text(held); }, found->second);
    log::warning(_path, ": the setting ", key, " holds ", held, ", which is no ", kind_name<T>(),
                 "; its default is used");
    return fallback;
}

bool Settings::get_bool(std::string_view key, bool fallback) const {
    return _get(key, fallback);
}

int Settings::get_int(std::string_view key, int fallback) const {
    return _get(key, fallback);
}

std::string Settings::get_string(std::string_view key, std::string fallback) const {
    return _get(key, std::move(fallback));
}

void Settings::_set(std::string_view key, Value value) {
    // Replaces the type along with the value, so a key that held a text may become a number.
    _values.insert_or_assign(std::string(key), std::move(value));
    Json stored = Json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    }
    // If the save fails, the new value still holds in memory, and the next change tries to write
    // it again with all the others.
    if (!write_file_atomically(_path, as_text(stored, 2))) {
        log::error("cannot save ", _path);
    }
}

}  // namespace engine
