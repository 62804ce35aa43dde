// Everyone whom the tables name has the pictures that the screens load for them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/content/Content.h"

namespace {

// Joins prefix and number without a separator, so callers pass the folder's slash themselves.
void expect_picture(const std::string& prefix, int number) {
    const std::string name = prefix + std::to_string(number) + ".png";
    EXPECT_TRUE(std::filesystem::exists(baked_asset(name))) << name;
}

TEST(Figures, EveryHeroHasABodyADashAndAFace) {
    const auto faces = nlohmann::json::parse(std::ifstream(baked_asset("ui/face.plist"))).at("frames");
    for (const auto& hero : tables().all().chess()) {
        SCOPED_TRACE(hero.name());
        EXPECT_TRUE(faces.contains(std::to_string(hero.faceid()) + ".png"));
        for (const std::string folder : {"ui/chess/", "ui/chess_move/"}) {
            expect_picture(folder, hero.bodyid());
            const bool awakens = !hero.transtext().empty();
            // The awakened picture puts a 9 before the number: body 1001 becomes
            // ui/chess/91001.png.
            if (awakens) expect_picture(folder + "9", hero.bodyid());
        }
    }
}

TEST(Figures, EveryTacticHasItsSpiritFaceNameAndBanner) {
    for (const auto& tactic : tables().all().tactics()) {
        // A tactic has a row for each level under the same id, so the first level is enough to
        // check its pictures.
        if (tactic.lv() != 1) continue;
        // Tactic 10, for instance, needs face10.png, xianling10.png and skill10.png in this
        // folder.
        for (const std::string kind : {"", "face", "xianling", "skill"})
            expect_picture("ui/tactics/" + kind, tactic.id());
    }
}

}  // namespace
