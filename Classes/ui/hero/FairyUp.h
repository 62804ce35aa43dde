// The tactics, a guardian spirit each, in a row that slides sideways. The one in the centre can be made
// active, and the level that all share can be raised.
#pragma once

#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Screen.h"

class FairyUp : public Screen {
public:
    bool init() override;

    // After any reply about the tactics.
    void refresh();

protected:
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { move_back(); }

private:
    // ---- The row
    void draw_list();
    // Brings the current page to the centre.
    void move_back();
    // Raises that page and lowers the others; no_page lowers all.
    void _raise_only(int page);
    int _page_at(Vec2 point) const;
    void _show_glow(bool shown);

    // ---- The current page's panels
    void draw_info_panel();
    void _draw_upgrade();
    void _draw_tactic();
    void _draw_activate_button();

    void open_baby();
    void upgrade_baby();
    void play_update_animation();

    int _actived_page() const;
    int _nearest_page(int page) const { return std::max(std::min(page, _last_page), 0); }

    static constexpr int no_page = -1;

    Node* _strip = nullptr;  // its children are tagged with their pages
    int _first_tactic_id = 0;
    int _current_page = 0;
    int _last_page = no_page;
    bool _is_moved = false;
    bool _is_new_tactic = false;  // the pending upgrade opens a page
    PendingRequest _upgrade{*this};
};

// Says that the upgrade item is lacking, and leads to the shop.
class NoticeFairyUp : public Popup {
public:
    bool init() override;

private:
    void goto_shop();
};
