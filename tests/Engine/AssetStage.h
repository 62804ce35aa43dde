// A stage with a folder of small assets of the test's own: "dots.plist" has a red, a green and a blue frame.
#pragma once

#include "Engine/io/Files.h"
#include "Engine/scene/PictureCache.h"
#include "tests/Engine/Stage.h"
#include "tests/support/BakedFonts.h"
#include "tools/support/TempFolder.h"

namespace engine {

class AssetStage : public Stage {
protected:
    AssetStage() {
        use_baked_fonts();
        Files::instance().add_search_path(folder.path());
        // Six pixels by two, in a format that can be written by hand.
        const std::string row("\xff\0\0\xff\0\0\0\xff\0\0\xff\0\0\0\xff\0\0\xff", 18);
        folder.write("dots.png", "P6 6 2 255\n" + row + row);
        folder.write("dots.plist", R"({"picture": "dots.png", "frames": {"red.png": {"rect": [0, 0, 2, 2]},
            "green.png": {"rect": [2, 0, 2, 2]}, "blue.png": {"rect": [4, 0, 2, 2]}}})");
    }

    TempFolder folder;
    PictureCache& pictures = PictureCache::instance();
};

}  // namespace engine
