#include "Engine/io/Settings.h"

#include <nlohmann/json.hpp>

#include "Engine/io/Files.h"
#include "Engine/io/Log.h"

namespace engine {

using nlohmann::json;

Settings& Settings::instance() {
    static Settings settings(Files::instance().writable_path() + "settings.json");
    return settings;
}

Settings::Settings(std::string path) : _path(std::move(path)) {
    const auto text = read_file(_path);
    if (!text) return;
    const json stored = json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        log::warning(_path, " is unreadable; starting with default settings");
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) _values[key] = value.get<bool>();
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

template <class T>
T Settings::_get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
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
    _values.insert_or_assign(std::string(key), std::move(value));
    json stored = json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    }
    if (!write_file_atomically(_path, stored.dump(2, ' ', false, json::error_handler_t::replace))) {
        log::error("cannot save ", _path);
    }
}

}  // namespace engine
