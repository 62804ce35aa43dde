// Builds widget trees from layout files (see docs/asset-formats.md), and plays the animations that they
// carry.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/widgets/Text.h"

namespace engine {

class Layouts {
public:
    static Layouts& instance();

    // Called for every text of a tree, once it has all that the file gives it.
    void set_text_hook(std::function<void(Text&)> hook) { _text_hook = std::move(hook); }

    // A fresh tree each time; the parsed file is kept. Throws BuildError for a missing or malformed file.
    std::shared_ptr<Widget> load(std::string_view file);
    // Parses the file and loads its sheets, ahead of time. A bad file is logged.
    bool preload(std::string_view file);

    // `root` is what load() gave. Playing tells whether the layout has that animation. An animation ends
    // when it is stopped or the tree is removed.
    bool play(Widget& root, std::string_view animation);
    void stop(Widget& root, std::string_view animation);

private:
    struct File;
    using Files = std::map<std::string, std::shared_ptr<const File>, std::less<>>;

    const Files::value_type& _parsed(std::string_view file);

    Files _files;  // never shrinks: widgets point at its keys
    std::function<void(Text&)> _text_hook;
};

}  // namespace engine
