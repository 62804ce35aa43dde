/*
 * Reads the dialogue table once, on first use, and sorts its lines by stage. A line that can't be
 * used is logged and skipped, and the rest still load. Lookups copy a stage's lines and keep those
 * of the wanted moment.
 */
#include "Classes/ui/battle/LoadDialogCsv.h"

#include <algorithm>

#include "Classes/data/DataFiles.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/Parse.h"
#include "Engine/io/Log.h"

namespace {

constexpr const char* file = "data/dialog.csv";

namespace field {
// The values are column numbers. Columns 2, 5 and 6 are not kept, but they must still be filled.
enum : int { stage, moment, side = 3, speaker, text = 7, count };
}

}  // namespace

const LoadDialogCsv* LoadDialogCsv::instance() {
    static const LoadDialogCsv dialogs(read_text_file(file));
    return &dialogs;
}

LoadDialogCsv::LoadDialogCsv(std::string_view text) {
    const std::vector<std::string> lines = split(text, "\r\n");
    // The first line is the header.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (_add_line(lines[index])) continue;
        // Each line end of a file from Windows makes an empty line, which is no cause for alarm.
        const auto level = lines[index].empty() ? engine::log::Level::debug : engine::log::Level::warning;
        engine::log::write(level, "load_csv_dialog error");
    }
}

bool LoadDialogCsv::_add_line(const std::string& line) {
    std::vector<std::string> fields = split(line, ",");
    // A short line is padded with empty fields, which are refused below. Fields past the eighth
    // are dropped, so a text can't hold a comma.
    fields.resize(field::count);
    const auto stage = parse_int(fields[field::stage]);
    const auto speaker = parse_int(fields[field::speaker]);
    // This asks whether a number was read, not whether it is zero, so speaker 0, the main hero,
    // passes.
    if (!stage || !speaker || std::ranges::any_of(fields, &std::string::empty)) return false;
    _lines[*stage].push_back({fields[field::moment], fields[field::side], *speaker, fields[field::text]});
    return true;
}

std::vector<dialog_struct> LoadDialogCsv::_lines_at(int stage, std::string_view moment) const {
    std::vector<dialog_struct> lines = value_or_empty(_lines, stage);
    // The list is a copy, so the stored lines stay whole.
    std::erase_if(lines, [moment](const dialog_struct& line) { return line.moment != moment; });
    return lines;
}
