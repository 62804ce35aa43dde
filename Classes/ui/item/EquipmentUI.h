// The equipment list: every piece of the player, worn or in the bag, one slot type at a time.
#pragma once

#include "Classes/model/EquipVo.h"
#include "Classes/ui/kit/CardPages.h"
#include "Classes/ui/kit/Tabs.h"

inline constexpr int global_oneequipmentlayer_tag = 2000;
inline constexpr int global_equip_op_layer_tag = 2001;

class EquipmentUI : public Screen {
public:
    bool init() override;
    // Starts the list over, then refreshes the detail and the operations if they are open.
    void refresh();

private:
    void draw_equipment(int type);
    Widget& _draw_card(Widget& page, int index);

    void scale_btn(const EquipVo& piece);
    void strenthen(const EquipVo& piece);

    Tabs _tabs;  // in the order of the slot types
    std::optional<CardPages> _pages;
    Widget* _card_template = nullptr;
    std::vector<EquipVo> _pieces;
};
