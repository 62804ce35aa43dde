// The experience screen: one hero takes experience from books, or from the player's other heroes.
#pragma once

#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/Tabs.h"

class Chess;
struct MetaItem;

class ShengJiLayer : public Screen {
public:
    explicit ShengJiLayer(int chess_id) : _target_id(chess_id) {}

    bool init() override;

protected:
    void onExit() override;

private:
    enum Tab : int { heroes_tab, items_tab };
    struct Books {
        const MetaItem* row;
        int count;
    };

    // Rebuilds the shown tab's list, and gives its length.
    int init_resource();
    void draw_ui();
    void refresh();
    void _draw_target();
    Widget& _add_hero_card(Widget& page, const Chess& hero);
    Widget& _add_item_card(Widget& page, const Books& books);

    void switch_btn_click(int tab);
    void xihun_btn_click(Widget& button);
    void notice_continue_btn_click(Widget& button);
    void notice_cancel_btn_click();

    int _target_id;
    Tabs _tabs;
    std::optional<CardPages> _pages;
    std::vector<int> _giver_ids;
    std::vector<Books> _books;
    Widget* _notice = nullptr;
    CheckBox* _use_cost_item = nullptr;
};
