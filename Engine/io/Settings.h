// The key-value store of this device, kept in "settings.json" in the writable folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A getter gives its fallback for a key that is absent or of another type. Every change is saved at once.
class Settings {
public:
    // The store of the writable folder, read on first use.
    static Settings& instance();
    explicit Settings(std::string path);

    bool get_bool(std::string_view key, bool fallback = false) const;
    int get_int(std::string_view key, int fallback = 0) const;
    std::string get_string(std::string_view key, std::string fallback = {}) const;

    void set_bool(std::string_view key, bool value) { _set(key, value); }
    void set_int(std::string_view key, int value) { _set(key, value); }
    void set_string(std::string_view key, std::string value) { _set(key, std::move(value)); }

private:
    using Value = std::variant<bool, int, std::string>;

    template <class T>
    T _get(std::string_view key, T fallback) const;
    void _set(std::string_view key, Value value);

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace engine
