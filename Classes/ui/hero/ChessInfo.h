// The hero detail: one hero of a list at a time, with attributes, skill and equipment, or with bonds. Another
// player's heroes can only be looked at.
#pragma once

#include "Classes/ui/hero/HeroViews.h"
#include "Classes/ui/hub/HubTags.h"
#include "Classes/ui/kit/Tabs.h"

class TPageView;

class ChessInfo : public Screen {
public:
    enum class Owner { player, other_player };
    enum Tab : int { equipment_tab, bonds_tab };

    // Above its opener's other children, with the tag by which the hub finds it.
    static constexpr Placement on_top{.z = 999, .tag = stage_map_tag::hero_detail};

    // A `chess_id` of 0 stands for the first hero.
    explicit ChessInfo(Heroes heroes, int chess_id = 0, Owner owner = Owner::player,
                       Tab panel = equipment_tab)
        : _heroes(std::move(heroes)),
          _shown_chess_id(chess_id),
          _own(owner == Owner::player),
          _panel(panel) {}

    // Fails for an empty list, and for a hero who is not in it.
    bool init() override;
    // Reads the shown hero from the player again, and announces the attributes that have changed.
    void refresh();

private:
    void _bind_menu();
    void _bind_equipment_panel();
    void _add_figures(int first_page);
    void updatePageView();
    void drawPageView(Widget& page, int index) const;

    Heroes::const_iterator _find_in_list(int chess_id) const;
    std::shared_ptr<Chess> _shown_hero() const;
    bool chess_is_on_fight(int chess_id) const;

    void _show_page();
    void fill_chess_attr(const Chess& hero);
    void _fill_attributes(const Chess& hero);
    void _fill_slots(const Chess& hero);
    void show_changed_attr_animation(const MetaChess::Attr& now);

    void switch_button_click(int tab);
    void equipment_btn_click(Widget& slot);
    void xihun_btn_click();
    void power_skill_btn_click();

    // Of the player's own heroes only the ids and rows are read here, because a reconnect replaces them.
    Heroes _heroes;
    int _shown_chess_id;
    bool _own;
    Tab _panel;
    MetaChess::Attr _last_attr;  // as last drawn
    Tabs _tabs;
    TPageView* _figures = nullptr;
};
