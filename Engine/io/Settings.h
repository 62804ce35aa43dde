// The key-value store of this device, kept in "settings.json" in the writable folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A getter gives its fallback for a key that is absent or of another type, and warns of the latter. Every
// change is saved at once.
class Settings {
public:
    // The store of the writable folder, read on first use.
    static Settings& instance();
    // A file that cannot be read is kept aside at once, so that the first save loses nothing of it.
    explicit Settings(std::string path);

    // Whether there was a file that could not be read, so that the defaults took its place.
    bool was_unreadable() const { return _was_unreadable; }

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
    void _keep_aside();

    std::string _path;
    bool _was_unreadable = false;
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace engine
