#include "Classes/ui/item/OneEquipmentLayer.h"

#include "Classes/data/TipsMsg.h"
#include "Classes/model/EquipAddress.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/net/Send.h"
#include "Classes/ui/item/EquipmentSheet.h"
#include "Classes/ui/kit/Icons.h"

namespace {

constexpr int best_quality_sold_unasked = quality::blue;
constexpr Placement confirmation_place{.z = 999};

}  // namespace

bool OneEquipmentLayer::init() {
    Widget& root = add_layout(equipment_sheet_layout);
    on_tap(root.get<Button>("Button_close"), &OneEquipmentLayer::close, Feedback::sound);
    on_tap(root.get<Button>("Button_sell"), &OneEquipmentLayer::sell_btn_click, Feedback::press_and_sound);
    for (const char* unused : {"Button_change", "Button_enhance"}) root.get(unused).set_visible(false);
    return draw_ui();
}

void OneEquipmentLayer::refresh() {
    if (!draw_ui()) close();
}

std::optional<EquipVo> OneEquipmentLayer::_find_record() const {
    const std::vector<EquipVo> pieces = Player::instance()->get_all_equipment_vo(_type);
    const auto found = std::ranges::find(pieces, _id, &EquipVo::id);
    if (found != pieces.end()) return *found;
    engine::log::debug("error:no this EquipVo!");
    return {};
}

bool OneEquipmentLayer::draw_ui() {
    const std::optional<EquipVo> record = _find_record();
    const auto piece = record ? EquipAddress::of(*record).get_current_item() : nullptr;
    if (piece) show_equipment_sheet(root(), *piece, record->chess_name);
    return piece != nullptr;
}

void OneEquipmentLayer::sell_btn_click() {
    const std::optional<EquipVo> record = _find_record();
    if (!record) {
        close();
    } else if (record->is_worn()) {
        TipsMsg::instance()->show(tip::cannot_sell_worn);
    } else if (record->quality > best_quality_sold_unasked) {
        switch_to<ComfirmLayer>(confirmation_place, *record);
    } else {
        switch_to<RongLianLayer>({}, *record);
    }
}

Widget& SaleDialog::add_dialog(std::string_view file) {
    Widget& root = add_layout(file);
    root.get<Image>("img_quality").set_picture(quality_picture(_piece.quality));
    root.get<Image>("img_item").set_picture(icon_picture(_piece.icon));
    show_name(root.get<Text>("LabelBMFont_equip_name"), _piece.name, _piece.quality);
    listen(GameSession::bag_content_change_sig, [this] {
        if (!EquipAddress::of(_piece).get_current_item()) close();
    });
    return root;
}

bool ComfirmLayer::init() {
    Widget& root = add_dialog("scene/main_ui/sell.ExportJson");
    on_tap(root.get<Button>("Button_sell"), &ComfirmLayer::sell_btn_click, Feedback::press);
    on_tap(root.get<Button>("Button_cancal"), &ComfirmLayer::close, Feedback::press);
    return true;
}

void ComfirmLayer::sell_btn_click() {
    switch_to<RongLianLayer>({}, piece());
}

bool RongLianLayer::init() {
    Widget& root = add_dialog("scene/main_ui/ronglian.ExportJson");
    on_tap(root.get<Button>("Button_close"), &RongLianLayer::close, Feedback::sound);
    on_tap(root.get<Button>("Button_ronglian"), &RongLianLayer::ronglian_btn_click,
           Feedback::press_and_sound);
    return true;
}

void RongLianLayer::ronglian_btn_click() {
    if (root().get<CheckBox>("CheckBox_all").is_checked()) {
        send(GameCommand::sell_all);
    } else {
        send(GameCommand::sell, piece().idx());
    }
    close();
}
