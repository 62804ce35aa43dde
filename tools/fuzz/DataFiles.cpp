// The data files, through the readers that the game uses. The first byte of the input says which kind the
// rest is: the static tables (data/MetaData), a layout with its animations, an XML document, or one of the
// files that a reader of its own takes in once: the guides, the help, the stories, the texts, the ticker's
// wording, the name parts, the configuration, the stage dialogue, the text styles and a version list. Each
// input gets readers of its own, so none sees what an earlier one left.
#include <client_game.pb.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Classes/data/BroadcastData.h"
#include "Classes/data/GlobalConfig.h"
#include "Classes/data/GuideData.h"
#include "Classes/data/HelpData.h"
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Probability.h"
#include "Classes/data/RandomName.h"
#include "Classes/data/StoryData.h"
#include "Classes/data/VersionData.h"
#include "Classes/data/Xml.h"
#include "Classes/ui/battle/LoadDialogCsv.h"
#include "Classes/ui/kit/FontConfig.h"
#include "Engine/io/Files.h"
#include "Engine/scene/BuildError.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Layouts.h"
#include "Engine/widgets/Text.h"
#include "tools/fuzz/Profile.h"
#include "tools/fuzz/Quiet.h"

namespace {

// Seeds.cpp writes the same numbers.
enum class Kind {
    tables,
    layout,
    xml,
    guides,
    help,
    stories,
    texts,
    broadcasts,
    names,
    config,
    dialogs,
    fonts,
    versions,
    count
};

// A damaged file still gives the rows that could be read, so a partial message is taken as it is. Then the
// lookups walk what was kept.
void read_tables(std::string_view bytes) {
    client_game::MetaData message;
    (void)message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
    MetaData& tables = *MetaData::instance();
    tables.update_data(message);
    for (const auto& row : message.chess()) {
        tables.get_chess(row.id());
        tables.get_chess_connection(row.id());
        tables.get_chess_equip_rel(row.id());
        tables.name_main_chess(row.id(), "Wanderer");
    }
    for (const auto& row : message.item()) {
        tables.get_item(row.id());
        tables.item_name(row.id());
    }
    for (const int big_id : tables.all_big_scene_id()) tables.all_scene(big_id);
    tables.all_big_scene_name();
    tables.first_pve_scene();
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        for (int id = tables.get_next_rank_scene_id(difficulty, 0), steps = 0; id != 0 && steps < 1000;
             id = tables.get_next_rank_scene_id(difficulty, id), ++steps)
            tables.get_rank_scene(id);
    }
    for (int level = -1; level <= MetaTables::level_count + 1; ++level) {
        tables.get_xp_limit(level);
        tables.get_tactics_lv_item_num(level);
    }
    for (int day = 0; day < 33; ++day) tables.get_sign_in_reward(day);
}

// Through a cache of its own, as the game loads a screen, and then each of its animations played to the end.
void read_layout(std::string_view text) {
    const std::filesystem::path file = fuzz::profile_folder() / "fuzzed.ExportJson";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    engine::Layouts layouts;
    const std::string name = file.string();
    std::shared_ptr<engine::Widget> root;
    try {
        root = layouts.load(name);
    } catch (const engine::BuildError&) {
        return;
    }
    const nlohmann::json source = nlohmann::json::parse(text, nullptr, false);
    engine::Director& director = engine::Director::instance();
    director.overlay().add_child(root);
    if (source.is_object() && source.contains("animations") && source["animations"].is_object()) {
        for (const auto& [animation, ignored] : source["animations"].items()) {
            try {
                layouts.play(*root, animation);
            } catch (const engine::BuildError&) {
                continue;
            }
            for (const float seconds : {0.f, 0.25f, 1.f, 30.f}) director.run_frame(seconds);
            layouts.stop(*root, animation);
        }
    }
    root->remove();
    director.run_frame(0);
}

void read_guides(std::string_view text) {
    const GuideData guides{XmlDocument(text)};
    for (int id = 0; id < 64; ++id) guides.find(id);
}

void read_help(std::string_view text) {
    const HelpData help{XmlDocument(text)};
    (void)help.last_sections.size();
}

void read_stories(std::string_view text) {
    const StoryData stories{XmlDocument(text)};
    (void)stories.stories[story_id::after_battle].length;
}

void read_texts(std::string_view text) {
    Localization texts{XmlDocument(text)};
    for (int tip = -1; tip < 64; ++tip) texts.error_des(tip);
    for (int group = ui_group::bag; group <= ui_group::friends + 1; ++group)
        for (int key = -1; key < 32; ++key) texts.ui_des(group, key);
    for (int key = -1; key < 8; ++key) texts.guild_des(key);
    for (int index = -1; index <= attribute::count; ++index) {
        texts.attr_des(index);
        texts.slot_type_des(index);
        texts.attack_type_des(index);
    }
    texts.gain_des("Coins", -3);
    texts.maintain_message(2, 30);
}

void read_broadcasts(std::string_view text) {
    BroadcastData broadcasts{XmlDocument(text)};
    broadcasts.insert_broadcast(broadcast_type::hero_joined, 1);
    for (int count = 0; count < 16; ++count) broadcasts.get_broadcast();
}

void read_names(std::string_view text) {
    const RandomName names(text);
    for (int index = -1; index < 8; ++index) names.name_at(index);
    names.name(true);
    names.name(false);
}

void read_config(std::string_view text) {
    try {
        (void)GlobalConfig::parse(text);
    } catch (const GlobalConfig::Broken&) {
    }
}

void read_dialogs(std::string_view text) {
    const LoadDialogCsv dialogs(text);
    for (int stage = -1; stage < 16; ++stage) {
        dialogs.get_dialog_befor(stage);
        dialogs.get_dialog_after(stage);
    }
}

void read_fonts(std::string_view text) {
    const FontConfig fonts{XmlDocument(text)};
    for (char style = '0'; style <= '9' + 1; ++style) {
        engine::Text label;
        label.set_name(std::string("X") + style + "label");
        fonts.process(label);
    }
}

void read_versions(std::string_view text) {
    (void)VersionData::instance()->parse_with_string(std::string(text));
}

int walk(XmlElement element, int depth) {
    if (depth > 64) return 0;
    int count = 1;
    (void)element.name();
    (void)element.text();
    (void)element.attribute("id");
    (void)element.number();
    (void)element.integer();
    for (const XmlElement child : element.children()) count += walk(child, depth + 1);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silence_the_log();
    static const bool writable = (engine::Files::instance().set_writable_path(fuzz::profile_folder()), true);
    (void)writable;
    if (size == 0) return 0;
    // The made-up announcements and names draw from it.
    Probability::gen.seed(1);
    const auto kind = static_cast<Kind>(data[0] % static_cast<int>(Kind::count));
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (kind) {
        case Kind::tables: read_tables(rest); break;
        case Kind::layout: read_layout(rest); break;
        case Kind::xml: {
            const XmlDocument document(rest);
            if (document.error().empty()) walk(document.root(), 0);
            break;
        }
        case Kind::guides: read_guides(rest); break;
        case Kind::help: read_help(rest); break;
        case Kind::stories: read_stories(rest); break;
        case Kind::texts: read_texts(rest); break;
        case Kind::broadcasts: read_broadcasts(rest); break;
        case Kind::names: read_names(rest); break;
        case Kind::config: read_config(rest); break;
        case Kind::dialogs: read_dialogs(rest); break;
        case Kind::fonts: read_fonts(rest); break;
        case Kind::versions: read_versions(rest); break;
        case Kind::count: break;
    }
    return 0;
}
