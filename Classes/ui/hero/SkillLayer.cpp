/*
 * Shows a hero's power skill and asks the server to raise it. refresh reads the skill id from the
 * hero and keeps it for the later steps, so it must run before an upgrade is pressed. A press
 * leads either to a confirmation or, if the manual is lacking, to a short notice; only the
 * confirmation sends the request. The shown skill changes with the next refresh.
 */
#include "Classes/ui/hero/SkillLayer.h"

#include <client_game.pb.h>

#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/net/Send.h"
#include "Classes/ui/hero/HeroViews.h"
#include "Classes/ui/kit/Effects.h"
#include "Classes/ui/kit/Icons.h"

bool SkillLayer::init() {
    // Without the hero there is nothing to show, so init fails before any layout is loaded.
    if (!Player::instance()->get_chess(_chess_id)) {
        engine::log::error("error:can not find the chess!");
        return false;
    }
    Widget& root = add_layout("scene/main_ui/shill_info.ExportJson");
    on_tap(root.get<Button>("Button_up"), &SkillLayer::upgrade_skill, Feedback::press_and_sound);
    on_tap(root.get<Button>("Button_close"), &SkillLayer::close, Feedback::sound);

    _missing_item_notice = &root.get<Widget>("img_notice");
    _confirmation = &root.get<Widget>("Panel_notice1");
    on_tap(_confirmation->get<Button>("Button_ok"), &SkillLayer::comfirm_upgrade_ok, Feedback::press);
    on_tap(_confirmation->get<Button>("Button_quite"), &SkillLayer::comfirm_upgrade_cancel, Feedback::press);

    show_text(root, "Label_skill_type", Localization::instance()->other_things[other_text::power_skill]);
    root.get("skill_des").set_visible(false);
    root.get("skill_des_1").set_visible(true);
    refresh();
    return true;
}

void SkillLayer::refresh() {
    const std::shared_ptr<Chess> hero = Player::instance()->get_chess(_chess_id);
    if (!hero) return;
    _skill_id = hero->power_skill_id;
    draw_ui(*hero);
}

void SkillLayer::draw_ui(const Chess& hero) {
    const MetaSkillBase* const skill = MetaData::instance()->get_skill(_skill_id);
    // An upgradeItemId of 0 means that no manual raises this skill; the button is then unavailable
    // and no manual name is filled in.
    const bool can_rise = skill && skill->upgradeItemId != 0;
    set_available(root().get<Button>("Button_up"), can_rise);
    if (!skill) return;

    show_text(root(), "LabelBMFont_des", skill_description(_skill_id, hero.attr[attribute::attack]));
    show_name(root().get<Text>("LabelBMFont_goods_name"), skill->name, skill->quality);
    root().get<DigitLabel>("LabelAtlas_goods_quality").set_text(concat(skill->quality));
    // Quality counts from 0 and the shown level from 1: quality 2 reads as level 3.
    show_text(root(), "LabelBMFont_skill_levle", skill->quality + 1);
    show_icon(root().get<Image>("img_goods"), skill->iconId, skill->quality);
    if (!can_rise) return;
    const std::string manual = MetaData::instance()->item_name(skill->upgradeItemId);
    for (const Widget* panel : {_missing_item_notice, _confirmation})
        show_text(*panel, "LabelBMFont_book_name", manual);
}

void SkillLayer::upgrade_skill() {
    const MetaSkillBase* const skill = MetaData::instance()->get_skill(_skill_id);
    // The next level of a skill is the row with the following id: skill 41 can rise only if there
    // is a row 42.
    if (!skill || !MetaData::instance()->get_skill(_skill_id + 1)) return;
    if (Player::instance()->bag->count(skill->upgradeItemId) > 0) {
        _confirmation->set_visible(true);
        return;
    }
    // A second press may come while the notice is still fading. The old sequence is stopped and
    // the opacity restored, or the old one would hide the notice early and a faded one would stay
    // transparent.
    _missing_item_notice->stop_actions();
    _missing_item_notice->set_visible(true).set_opacity(255);
    _missing_item_notice->run(act::sequence(act::delay(2), act::fade_out(0.5f), act::hide()));
}

void SkillLayer::comfirm_upgrade_ok() {
    client_game::ChessSkillInfo request;
    request.set_skillid(_skill_id);
    request.set_chessid(_chess_id);
    send(GameCommand::upgrade_skill, request);
    _confirmation->set_visible(false);
    // Plays as soon as the request is sent, without waiting for an answer.
    flash_armature(*this, "JNSJ", screen_center);
}
