// The operations on one piece of equipment: enhancing, gems and recasting, a tab each. Its requests have no
// reply: the parent calls refresh() after every bag change, and the screen works out what has happened.
#pragma once

#include <array>

#include "Classes/model/EquipAddress.h"
#include "Classes/ui/kit/Tabs.h"

class EquipOpLayer : public Screen {
public:
    static constexpr int gem_slots = 3;

    explicit EquipOpLayer(const EquipAddress& address) : _address(address) {}

    // Fails if the piece is not at its address.
    bool init() override;
    // Safe to call more than once for a change, and for changes that do not concern the piece.
    void refresh();

private:
    enum Tab : int { enhance_tab, gems_tab, recast_tab };

    // The values whose changes are announced.
    struct Equip_attr {
        Equip_attr() = default;
        explicit Equip_attr(const Equipment& piece);

        int value = 0;
        std::array<GemVo, gem_slots> gems;
        int growth = 0;
    };

    // ---- Tabs and drawing: EquipOpLayerTabs.cpp
    void _tab_click(Tab tab);
    void _show_notice(std::string_view text);
    void _load_tab(Tab tab);
    void _bind_operations();
    void draw_ui(const Equipment& piece);
    void _draw_info(const Equipment& piece);
    void _draw_enhance(const Equipment& piece);
    void _draw_gems(const Equipment& piece);
    void _draw_recast(const Equipment& piece);
    void _show_xilian_result(bool shown);

    // ---- Requests and their outcome: EquipOpLayer.cpp
    static int _enhance_cost(const Equipment& piece);
    void start_strenthen_btn_click();
    void start_strenthen_max_btn_click();
    void _request_enhancing(const Equipment& piece, bool to_max);
    void start_insert_btn_click(int gem_slot);
    void uninsert_btn_click(int gem_slot);
    void start_xilian_btn_click();

    void show_changed_attr_animation(const Equip_attr& old, int attribute) const;
    void _play_enhancing(const Equipment& piece);
    void _play_recasting(int old_growth, int new_growth);
    void _play_hammer();
    void _clear_effects();

    EquipAddress _address;
    Tab _tab = enhance_tab;
    Tabs _tabs;
    // Each tab has a layout of its own, so these two change with the tab.
    Widget* _layout = nullptr;
    Node* _operations = nullptr;
    Node* _effects = nullptr;

    Equip_attr _snapshot;  // as of the last refresh
    int _stones = 0;       // recast stones, likewise
    int _level_memo = 0;   // as the enhance tab shows it
    bool _enhancing_to_max = false;
};
