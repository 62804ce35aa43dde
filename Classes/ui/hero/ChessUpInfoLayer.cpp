/*
 * Fills a popup with a hero's sheet after a rank-up, from which the player either closes it or
 * goes on to his details.
 */
#include "Classes/ui/hero/ChessUpInfoLayer.h"

#include "Classes/Utility/CommFunction.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hero/ChessInfo.h"

bool ChessUpInfoLayer::init() {
    const std::shared_ptr<Chess> hero = Player::instance()->get_chess(_chess_id);
    // Without the hero there is nothing to show, so init fails before any layout is added.
    if (!hero) return false;

    Widget& sheet = add_layout("scene/main_ui/chess_up.ExportJson").get<Widget>("confirm");
    const Node& buttons = sheet.get("Panel_border");
    on_tap(buttons.get<Button>("button_ok"), &ChessUpInfoLayer::close_btn_click, Feedback::press_and_sound);
    on_tap(buttons.get<Button>("button_continue"), &ChessUpInfoLayer::check_btn_click,
           Feedback::press_and_sound);
    buttons.get("button_close").set_visible(false);

    // The hero must already have his new quality here: at 5 this shows 4 as the old one and 5 as
    // the new.
    sheet.get<DigitLabel>("chess_quality_LabelAtlas_pre").set_text(concat(hero->quality - 1));
    sheet.get<DigitLabel>("chess_quality_LabelAtlas_now").set_text(concat(hero->quality));
    show_hero_sheet(sheet, *hero->meta, hero->quality, hero->attr);
    return true;
}

void ChessUpInfoLayer::close_btn_click() {
    close();
    CommFunction::removeChessTexture(_chess_id);
}

void ChessUpInfoLayer::check_btn_click() {
    switch_to<ChessInfo>({}, Player::instance()->get_all_chess(), _chess_id);
}
