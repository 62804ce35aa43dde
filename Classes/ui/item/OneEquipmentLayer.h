// The detail of one piece of the equipment list, and the two dialogs through which it is sold. Each gives way
// to the next, so leaving any of them returns to the list.
#pragma once

#include "Classes/model/EquipVo.h"
#include "Classes/ui/kit/Screen.h"

class OneEquipmentLayer : public Popup {
public:
    // A slot_type and an Item::id().
    OneEquipmentLayer(int type, int id) : _type(type), _id(id) {}

    bool init() override;
    // Closes the popup if the piece is gone.
    void refresh();

private:
    std::optional<EquipVo> _find_record() const;
    bool draw_ui();
    void sell_btn_click();

    int _type;
    int _id;
};

// A dialog about a piece in the bag. It closes if the piece leaves the bag.
class SaleDialog : public Popup {
public:
    explicit SaleDialog(EquipVo piece) : _piece(std::move(piece)) {}

protected:
    // Adds the layout, and shows the piece in it.
    Widget& add_dialog(std::string_view file);
    const EquipVo& piece() const { return _piece; }

private:
    EquipVo _piece;
};

// Asks before a precious piece is sold.
class ComfirmLayer : public SaleDialog {
public:
    using SaleDialog::SaleDialog;
    bool init() override;

private:
    void sell_btn_click();
};

// Smelts the piece or, with the box ticked, all the lesser pieces of the bag.
class RongLianLayer : public SaleDialog {
public:
    using SaleDialog::SaleDialog;
    bool init() override;

private:
    void ronglian_btn_click();
};
