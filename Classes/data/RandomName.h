// Role names made up from the parts in "data/name.csv": a surname, then a given name of one of two groups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class RandomName {
public:
    static RandomName* instance();
    // The parts of a text of the file's form.
    explicit RandomName(std::string_view text);

    std::string name(bool first_group) const;
    // Gives the player's name after all only if the lists seem to hold no other.
    std::string name_with_out_player_name() const;
    // The same name for the same index, from the first group.
    std::string name_at(int index) const;

private:
    std::vector<std::string> _surnames;
    std::vector<std::string> _given_names_1;
    std::vector<std::string> _given_names_2;
};
