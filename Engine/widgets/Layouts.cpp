/*
 * Parses a layout file on first use and keeps the result under its name. load builds a tree from
 * it, and play and stop find it again through the root's origin(). Playing runs a Playback on the
 * root, under a tag worked out from the animation's index, so that play and stop agree on it
 * without keeping a list of what runs.
 */
#include "Engine/widgets/Layouts.h"

#include "Engine/actions/Actions.h"
#include "Engine/animation/Keyframes.h"
#include "Engine/io/Json.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/WidgetReader.h"

namespace engine {
namespace {

// Far from any tag that a screen gives its own actions.
constexpr int first_animation_tag = -1000;

struct Track {
    std::string widget;
    Keyframes keys;
};

struct Animation {
    std::string name;
    float duration;
    bool loop;
    std::vector<Track> tracks;
};

Animation read_animation(const std::string& name, const Json& source) {
    Animation animation{name, read_number(source.at("duration")), source.value("loop", false)};
    // Playback runs for this long, so zero or less is refused while the file is read, and the
    // whole layout with it.
    if (animation.duration <= 0) throw std::out_of_range("the animation " + name + " takes no time");
    for (const Json& track : read_list(source, "tracks")) {
        animation.tracks.push_back({track.at("widget").get<std::string>(), Keyframes::read(track)});
    }
    return animation;
}

// Applies an animation's tracks to the widgets they name, looked up once under the root. Positions
// are added to where a widget stands; scale, rotation, opacity and colour replace what it has.
class Playback : public IntervalAction {
public:
    // The animation lives in the cache, which outlasts every action.
    Playback(const Animation& animation, Widget& root)
        : IntervalAction(animation.duration), _duration(animation.duration) {
        for (const Track& track : animation.tracks)
            _parts.push_back({track.keys, root.get<Widget>(track.widget)});
    }

private:
    struct Part {
        // Refers into the cached File, which is const, so its tracks neither move nor change.
        const Keyframes& keys;
        NodeRef<Widget> widget;
        Vec2 shift;  // how far the animation has moved the widget
    };

    void update(Node&, float t) override {
        const float time = t * _duration;
        for (auto& [keys, widget, shift] : _parts) {
            // A track whose widget is gone is skipped, and the others play on.
            if (!widget) continue;
            if (const auto at = keys.position.at(time)) {
                // Adds only the change since the last update, so a move made by other code in
                // between survives. For a widget at 100 and keys of 10 and then 15, it goes to 110
                // and then to 110 + 15 - 10 = 115.
                widget->set_position(widget->position() + *at - std::exchange(shift, *at));
            }
            if (const auto scale = keys.scale.at(time)) widget->set_scale(*scale);
            if (const auto rotation = keys.rotation.at(time)) widget->set_rotation(*rotation);
            if (const auto opacity = keys.opacity.at(time)) widget->set_opacity(*opacity);
            if (const auto color = keys.color.at(time)) widget->set_color(*color);
        }
        // Set anew at each update, so a further round that is cut short counts as unfinished
        // again.
        _finished = t >= 1;
    }

    // An animation that is cut short leaves its widgets where the layout put them.
    void stop(Node&) override {
        // One that ran to its end keeps its last position.
        if (_finished) return;
        for (auto& [keys, widget, shift] : _parts) {
            // The exchange leaves a shift of zero, so a second stop moves nothing.
            if (widget) widget->set_position(widget->position() - std::exchange(shift, {}));
        }
    }

    float _duration;
    std::vector<Part> _parts;
    bool _finished = false;
};

[[noreturn]] void reject(std::string_view file, const std::exception& failure) {
    throw BuildError(concat("cannot load the layout ", file, ": ", failure.what()));
}

}  // namespace

struct Layouts::File {
    Json root;
    std::vector<std::string> sheets;
    std::vector<Animation> animations;

    // The index also makes the action's tag. It holds for good, as a parsed file does not change.
    std::optional<int> index_of(std::string_view animation) const {
        const auto found = std::ranges::find(animations, animation, &Animation::name);
        return found == animations.end() ? std::nullopt : std::optional<int>(found - animations.begin());
    }
};

Layouts& Layouts::instance() {
    static Layouts layouts;
    return layouts;
}

const Layouts::Files::value_type& Layouts::_parsed(std::string_view file) {
    auto known = _files.find(file);
    if (known == _files.end()) {
        try {
            Json source = read_json(file);
            File parsed{std::move(source.at("root")), source.value("sheets", std::vector<std::string>{})};
            for (const auto& [name, animation] : source["animations"].items()) {
                parsed.animations.push_back(read_animation(name, animation));
            }
            // Stored only after the whole file was read, so a file that failed is tried again at
            // the next call.
            known = _files.emplace(file, std::make_shared<const File>(std::move(parsed))).first;
        } catch (const std::exception& failure) {
            reject(file, failure);
        }
    }
    // Asked for at each call, not just after parsing, so a layout that is already kept gets its
    // sheets as well.
    for (const std::string& sheet : known->second->sheets) PictureCache::instance().load_sheet(sheet);
    return *known;
}

bool Layouts::preload(std::string_view file) {
    return contain_failure([&] { _parsed(file); });
}

std::shared_ptr<Widget> Layouts::load(std::string_view file) {
    // `name` is the map's key and not the caller's view, which may end sooner than the widgets
    // that point at it.
    const auto& [name, parsed] = _parsed(file);
    try {
        return read_widget(parsed->root, name, _text_hook);
    } catch (const std::exception& failure) {
        reject(file, failure);
    }
}

bool Layouts::play(Widget& root, std::string_view name) {
    const File& file = *_parsed(root.origin()).second;
    const auto index = file.index_of(name);
    if (!index) return false;
    // An earlier run ends before the new Playback is made, since that one starts with shifts of
    // zero and knows nothing of the old ones.
    stop(root, name);
    const Animation& animation = file.animations[*index];
    ActionPtr playback = std::make_unique<Playback>(animation, root);
    // The third animation, index 2, runs under -1002.
    root.run(animation.loop ? act::forever(std::move(playback)) : std::move(playback),
             first_animation_tag - *index);
    return true;
}

void Layouts::stop(Widget& root, std::string_view name) {
    // A name the layout lacks is passed over.
    if (const auto index = _parsed(root.origin()).second->index_of(name))
        root.stop_action(first_animation_tag - *index);
}

}  // namespace engine
