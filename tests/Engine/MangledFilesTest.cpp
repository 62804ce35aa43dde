// Real assets, damaged at random, must be refused with the file named, and never crash the game.
#include <nlohmann/json.hpp>

#include <random>

#include "Engine/animation/Armature.h"
#include "Engine/animation/ArmatureCache.h"
#include "Engine/io/Concat.h"
#include "Engine/scene/BuildError.h"
#include "Engine/widgets/Image.h"
#include "Engine/widgets/Layouts.h"
#include "tests/Engine/AssetStage.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// NINEFOLD_MANGLE_ROUNDS=5000 NINEFOLD_MANGLE_SEED=1 gives a longer or another run.
int setting(const char* name, int fallback) {
    const char* const asked = std::getenv(name);
    // Text that is not a number becomes 0, and anything below 1 is raised to 1. So "abc" asks for
    // one round, not for the fallback, and a seed of 0 is the same as 1.
    return asked ? std::max(1, std::atoi(asked)) : fallback;
}

int rounds() {
    return setting("NINEFOLD_MANGLE_ROUNDS", 150);
}

// A round damages the text of a real asset, writes it under a fresh name, and loads and draws it.
// The tests then check that complaints name that file.
class MangledFilesTest : public AssetStage {
protected:
    std::string original(const std::string& name) {
        const auto content = Files::instance().read(name);
        EXPECT_TRUE(content) << name;
        // A file that can't be read fails the test but doesn't end it. The empty text is harmless
        // further on, as mangled_bytes() returns it unchanged.
        return content.value_or("");
    }

    // One of the values in the document, chosen at random.
    Json& any_value(Json& document) {
        // The list grows while it is walked, so it is indexed: push_back may move the elements and
        // would invalidate an iterator. It starts with the document itself and is never empty,
        // which keeps the modulo valid. For {"a": [1, 2]} it holds four values: the object, the
        // array, 1 and 2.
        std::vector<Json*> values{&document};
        for (std::size_t next = 0; next < values.size(); ++next) {
            if (!values[next]->is_structured()) continue;
            for (Json& child : *values[next]) values.push_back(&child);
        }
        return *values[_random() % values.size()];
    }

    Json odd_value(const Json& document) {
        switch (_random() % 14) {
            case 0: return nullptr;
            case 1: return -1;
            case 2: return 0;
            case 3: return 1e30;
            case 4: return -1e30;
            case 5: return 0.5;
            case 6: return "";
            case 7: return "#zz";
            case 8: return Json::array();
            case 9: return Json::object();
            case 10: return true;
            case 11: return 2'147'483'648LL;
            // One more than the largest signed 32-bit integer.
            case 12: return Json::array({-5, 1e9, -1e9, 7});
            // The whole document, which then ends up nested in itself or replaces itself
            // unchanged.
            default: return document;
        }
    }

    // Mostly a value put in the place of another, sometimes bytes changed, cut or repeated.
    std::string mangled(const std::string& text) {
        if (_random() % 4 != 0) {
            // With exceptions turned off, text that is not JSON gives a discarded value, and the
            // bytes are damaged instead.
            Json document = Json::parse(text, nullptr, false);
            if (!document.is_discarded()) {
                for (int change = 1 + _random() % 3; change > 0; --change) {
                    // Made before the target is chosen, because it may be a copy of the whole
                    // document and must not change while it is being put in place.
                    Json odd = odd_value(document);
                    any_value(document) = std::move(odd);
                }
                return document.dump();
            }
        }
        return mangled_bytes(text);
    }

    std::string mangled_bytes(std::string bytes) {
        if (bytes.empty()) return bytes;
        // The size is read at each call, so a place is always inside the current bytes. Empty
        // input has to be turned away first, or this would divide by zero.
        const auto place = [&] { return _random() % bytes.size(); };
        switch (_random() % 4) {
            case 0:
                // One to eight single bits are flipped. The same bit may be hit twice and so be
                // restored.
                for (int flip = 1 + _random() % 8; flip > 0; --flip) bytes[place()] ^= 1 << (_random() % 8);
                break;
            // The place is below the size, so at least one byte is lost, and possibly all of them.
            case 1: bytes.resize(place()); break;
            case 2: bytes.insert(place(), bytes.substr(place(), 1 + _random() % 64)); break;
            // Near the end fewer bytes are removed than asked for, since erase stops at the end of
            // the string.
            default: bytes.erase(place(), 1 + _random() % 64);
        }
        return bytes;
    }

    // A new name for each round, since a parsed layout is kept.
    std::string write(const std::string& stem, const std::string& extension, const std::string& content) {
        // The counter is shared by all stems, so a test may write picture1, sheet2 and animation3.
        std::string name = concat("mangled/", stem, ++_written, extension);
        folder.write(name, content);
        return name;
    }

    // Runs the step, and expects what it logs to name the file, or the picture that the file names and that
    // is not there.
    void expect_named(const std::string& file, const std::function<void()>& step) {
        std::vector<std::string> lines;
        // The sink writes into lines, so it is declared after them and ends before they do.
        const Subscription sink = log::add_sink(
            log::Level::warning, [&](log::Level, std::string_view line) { lines.emplace_back(line); });
        step();
        const auto names_file = [&](const std::string& line) { return line.find(file) != line.npos; };
        const auto names_picture = [](const std::string& line) {
            return line.starts_with("missing picture ") &&
                   line.size() > std::string_view("missing picture ").size();
        };
        // One line with the file's name is enough, whatever else was logged. Without one, each
        // line must name a missing picture. A step that logs nothing passes, as the damage may
        // have left the file usable.
        if (!std::ranges::any_of(lines, names_file)) {
            for (const std::string& line : lines) EXPECT_TRUE(names_picture(line)) << line;
        }
        log.take("");
    }

    void show_and_draw(const std::shared_ptr<Node>& node) {
        scene().add_child(node);
        frame();
        drawn();
        node->remove();
        // One more frame runs after the removal, to bring out anything that still relies on the
        // node.
        frame();
    }

    // A fixed default seed gives the same random numbers in each run. Every test has its own
    // fixture, so it starts from the beginning of that sequence.
    std::mt19937 _random{static_cast<unsigned>(setting("NINEFOLD_MANGLE_SEED", 2026))};
    int _written = 0;
};

TEST_F(MangledFilesTest, LayoutsAreRefusedByNameOrBuilt) {
    // Every kind of widget, a popup, and animations.
    const std::string layouts[] = {original("scene/gallery.ExportJson"),
                                   original("platform/sign_in.ExportJson"),
                                   original("scene/login_ui/update.ExportJson")};
    for (int round = 0; round < rounds(); ++round) {
        // The layouts take turns: 150 rounds give each of the three 50.
        const std::string file = write("layout", ".ExportJson", mangled(layouts[round % std::size(layouts)]));
        try {
            const auto root = Layouts::instance().load(file);
            Layouts::instance().play(*root, "idle");
            show_and_draw(root);
        } catch (const BuildError& failure) {
            // Refusal by BuildError is the only failure accepted. An exception of another type
            // fails the test.
            EXPECT_THAT(failure.what(), testing::HasSubstr(file));
        }
        log.take("");
    }
}

TEST_F(MangledFilesTest, SheetsPicturesAndAnimationsAreLoggedByName) {
    const std::string sheet = original("fight/11010.plist");
    const std::string picture = original("fight/11010.png");
    const std::string animation = original("fight/1101.ExportJson");
    for (int round = 0; round < rounds(); ++round) {
        const std::string png = write("picture", ".png", mangled_bytes(picture));
        expect_named(png, [&] {
            show_and_draw(make<Image>(png));
            // Pixels are decoded when they are needed.
            pictures.greyed(png);
        });
        // Names are never used twice, so without the drop the cache would keep a picture from each
        // round.
        pictures.drop(png);

        const std::string plist = write("sheet", ".plist", mangled(sheet));
        expect_named(plist, [&] {
            // A damaged sheet may load and yet lack this frame, which is then logged as a missing
            // picture.
            if (pictures.load_sheet(plist)) show_and_draw(make<Image>("fight/1101/0-ring.png"));
        });
        pictures.drop_sheet(plist);

        const std::string json = write("animation", ".ExportJson", mangled(animation));
        expect_named(json, [&] {
            // The sheet given here is the undamaged one, so that only the animation can be at
            // fault.
            if (!ArmatureCache::instance().load(json, "fight/11010.plist")) return;
            const auto armature = make<Armature>("1101");
            armature->play(0);
            scene().add_child(armature);
            wait(0.5f);
            drawn();
            armature->remove();
        });
        // Each file may define "1101" again, so this one has to go before the next is loaded.
        ArmatureCache::instance().drop(json);
    }
}

}  // namespace
}  // namespace engine
