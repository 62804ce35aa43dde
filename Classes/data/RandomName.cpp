/*
 * Sorts the cells of a comma-separated text into three lists by column and joins a surname with a
 * given name, either drawn from Probability's shared generator or picked by index.
 */
#include "Classes/data/RandomName.h"

#include <array>

#include "Classes/data/DataFiles.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/Parse.h"
#include "Classes/data/Probability.h"

RandomName* RandomName::instance() {
    static RandomName names(read_text_file("data/name.csv"));
    return &names;
}

RandomName::RandomName(std::string_view text) {
    const std::array columns = {&_surnames, &_given_names_1, &_given_names_2};
    for (const std::string& line : split(text, "\r\n")) {
        const std::vector<std::string> cells = split(line, ",");
        // Columns past the third are ignored. Skipping empty cells closes the gaps, so an index
        // counts a column's filled cells and not the file's lines.
        for (std::size_t i = 0; i < std::min(cells.size(), columns.size()); ++i)
            if (!cells[i].empty()) columns[i]->push_back(cells[i]);
    }
}

std::string RandomName::name(bool first_group) const {
    // Two statements, because the order of the draws is part of what a seed fixes.
    const std::string surname = Probability::chose_from(_surnames);
    return surname + Probability::chose_from(first_group ? _given_names_1 : _given_names_2);
}

std::string RandomName::name_at(int index) const {
    return element_or_empty(_surnames, index) + element_or_empty(_given_names_1, index);
}
