// The developers' panel, which sends the game server's test commands. Nothing in the game leads to it.
#pragma once

#include "Classes/ui/kit/Screen.h"

class Test : public Popup {
public:
    bool init() override;

private:
    void get_item();
    void reset_rob_cd();
    void pass_pve();
    void test_charge();
    void playback_local_file();

    // Nothing unless that input holds a whole number.
    std::optional<int> _number_in(std::string_view input) const;
};
