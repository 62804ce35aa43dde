// The skeletal animations that have been registered, by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/animation/Keyframes.h"
#include "Engine/scene/DrawList.h"

namespace engine {

struct ArmatureData {
    struct PictureKey {
        float time;
        std::size_t picture;  // into `pictures`
    };

    struct Bone {
        std::optional<std::size_t> parent;  // always an earlier bone
        Vec2 anchor;
        Blend blend;
        Keyframes keys;
        std::vector<PictureKey> picture_keys;  // in order of time; none for a joint
    };

    struct Animation {
        std::string name;
        float duration;
        bool loop;
        std::vector<Bone> bones;
    };

    std::string name;
    std::vector<std::string> pictures;
    std::vector<Animation> animations;
};

class ArmatureCache {
public:
    static ArmatureCache& instance();

    // Registers a file with a sheet of its pictures. Doing it again is harmless, and may add another sheet.
    // A bad file is logged.
    bool load(std::string_view file, std::string_view sheet);
    // Forgets the file and its sheets. Armatures made from it play on.
    void drop(std::string_view file);
    void clear() { _files.clear(); }

    // None for a name that is not registered.
    std::shared_ptr<const ArmatureData> find(std::string_view name) const;

private:
    struct File {
        std::shared_ptr<const ArmatureData> data;
        std::vector<std::string> sheets;
    };

    std::map<std::string, File, std::less<>> _files;
};

}  // namespace engine
