/*
 * Moves the player between the recruit screen and the two collection books: a tap in the shared
 * menu arrives as a tab index, which picks the screen to switch to.
 */
#include "Classes/ui/hero/RecruitPlace.h"

#include "Classes/ui/hero/CollectionBooks.h"
#include "Classes/ui/hero/RecruitChessUI.h"

void RecruitPlace::bind_menu(Tab current, Feedback closing) {
    const Node& menu = root().get("Panel_menu");
    // The names stand in the order of Tab, since _switch_tab reads the index as one.
    _tabs.bind(menu, {"Button_chess", "Button_chess_book", "Button_equip_book"},
               [this](int tab) { _switch_tab(tab); });
    _tabs.select(current);
    bind_help();
    on_tap(menu.get<Button>("button_close"), &RecruitPlace::close, closing);
}

void RecruitPlace::_switch_tab(int tab) {
    switch (tab) {
        case recruit_tab: switch_to<RecruitChessUI>({}); break;
        case chess_book_tab: switch_to<ChessBookLayer>({}); break;
        case equip_book_tab: switch_to<EquipBookLayer>({}); break;
    }
}
