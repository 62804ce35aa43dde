// The recruit screen and the two collection books: three tabs of one place, which replace one another.
#pragma once

#include "Classes/ui/kit/Tabs.h"

class RecruitPlace : public Screen {
protected:
    enum Tab : int { recruit_tab, chess_book_tab, equip_book_tab };

    // Binds the tabs and the help and close buttons of the layout's "Panel_menu".
    void bind_menu(Tab current, Feedback closing);

private:
    void _switch_tab(int tab);

    Tabs _tabs;
};
