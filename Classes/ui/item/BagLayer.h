// The player's bag: goods, gems and boxes, with one card for each kind of item however many slots it fills.
#pragma once

#include <client_game.pb.h>

#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/PendingRequest.h"
#include "Classes/ui/kit/Tabs.h"

class FixedBag;
struct MetaItem;

class BagLayer : public Screen {
public:
    bool init() override;
    // After a change of the bag. Stays on the page that was shown.
    void refresh();
    // Passes the server's answer on to the synthesis popup, if one is open.
    void compose_gem_success_info(bool ok, int lose);

private:
    enum Tab : int { goods_tab, gems_tab, boxes_tab };
    struct Entry {
        const MetaItem* item;
        int count;
    };

    static bool contain_type(int tab, int type);

    void draw_bag();
    void init_resource();
    void _clear_marks();
    Widget& _add_goods_card(Widget& page, const Entry& entry);
    Widget& _add_gem_card(Widget& page, const Entry& entry);
    void _bind_card(Widget& card, const MetaItem& item);

    void scale_btn(const MetaItem& item);
    void use_btn_click(const MetaItem& item);
    void open_random_bag(const MetaItem& box);
    void show_open_fixed_bag_animation(const FixedBag& box);
    void open_random_bag_ack(const client_game::OpenRandomBag& ack);

    Tabs _tabs;
    std::optional<CardPages> _pages;
    std::vector<Entry> _entries;  // of the current tab, by item id
    Node* _flying_contents = nullptr;
    PendingRequest _box_opening{*this};
};
