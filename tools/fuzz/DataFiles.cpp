// The data files, through the readers that the game uses. The first byte of the input says which kind the
// rest is: the static tables (data/MetaData), a layout (JSON) or an XML document.
#include <client_game.pb.h>

#include <nlohmann/json.hpp>

#include "Classes/data/MetaData.h"
#include "Classes/data/Xml.h"
#include "Engine/io/Files.h"
#include "Engine/widgets/WidgetReader.h"
#include "tools/fuzz/Profile.h"
#include "tools/fuzz/Quiet.h"

namespace {

enum class Kind { tables, layout, xml, count };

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

void read_layout(std::string_view text) {
    const nlohmann::json source = nlohmann::json::parse(text, nullptr, false);
    if (source.is_discarded() || !source.is_object() || !source.contains("root")) return;
    // As the game's loader does, a malformed description is a file that cannot be loaded.
    try {
        engine::read_widget(source["root"], "ui/fuzzed.json", [](engine::Text&) {});
    } catch (const std::exception&) {
    }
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
        case Kind::count: break;
    }
    return 0;
}
