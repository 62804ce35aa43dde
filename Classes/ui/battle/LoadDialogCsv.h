// The lines that are spoken before and after a stage's first battles, from "data/dialog.csv".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct dialog_struct {
    static constexpr int main_hero = 0;  // as the speaker: the player's own leader

    std::string moment;  // "0" before the battle, "1" after it
    std::string side;    // "0" left, "1" right
    int speaker = main_hero;
    std::string text;
};

class LoadDialogCsv {
public:
    static const LoadDialogCsv* instance();
    // The lines of a text of the file's form.
    explicit LoadDialogCsv(std::string_view text);

    // In the file's order.
    std::vector<dialog_struct> get_dialog_befor(int stage) const { return _lines_at(stage, "0"); }
    std::vector<dialog_struct> get_dialog_after(int stage) const { return _lines_at(stage, "1"); }

private:
    bool _add_line(const std::string& line);
    std::vector<dialog_struct> _lines_at(int stage, std::string_view moment) const;

    std::map<int, std::vector<dialog_struct>> _lines;
};
