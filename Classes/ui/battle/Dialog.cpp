/*
 * Shows a stage's dialogue as two portraits with one speech bubble at a time. The constructor
 * loads the lines, init refuses the popup unless both sides have a known hero and the stage
 * exists, and taps move _current through the lines. After the last line the parent FightUI is told
 * to go on and the popup removes itself.
 */
#include "Classes/ui/battle/Dialog.h"

#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/UnitFigure.h"
#include "Classes/ui/kit/Icons.h"

namespace {

constexpr std::string_view left_side = "0";
constexpr std::string_view right_side = "1";

// A side is shown as the first hero who speaks on it.
const MetaChess* speaker_on(std::string_view side, const std::vector<dialog_struct>& lines) {
    // The portraits are set once, in init, so a later speaker on the same side talks under the
    // first one's picture.
    const auto first = std::ranges::find(lines, side, &dialog_struct::side);
    if (first == lines.end()) return nullptr;
    const int id =
        first->speaker == dialog_struct::main_hero ? Player::instance()->main_chess_id : first->speaker;
    const MetaChess* const hero = MetaData::instance()->get_chess(id);
    if (!hero) engine::log::warning("a dialogue names the unknown hero ", id);
    return hero;
}

}  // namespace

Dialog::Dialog(int stage, bool before)
    : _stage(stage),
      _before(before),
      _lines(before ? LoadDialogCsv::instance()->get_dialog_befor(stage)
                    : LoadDialogCsv::instance()->get_dialog_after(stage)) {}

bool Dialog::init() {
    const MetaChess* const left = speaker_on(left_side, _lines);
    const MetaChess* const right = speaker_on(right_side, _lines);
    // The checks hang together: without both heroes the stage is not even looked up, and one null
    // ends init. Passing them also proves that _lines is not empty, which draw_ui relies on when
    // it reads the first line.
    const MetaPveScene* const stage = left && right ? MetaData::instance()->get_pve_scene(_stage) : nullptr;
    if (!stage) return false;

    Widget& root = add_layout("scene/fight/dialog.ExportJson");
    root.get<Image>("background").set_picture(FightUI::background_picture(stage->bgPic));
    root.get<Image>("speaker_left").set_picture(hero_picture(left->bodyId)).set_anchor(left->anchor);
    root.get<Image>("speaker_right").set_picture(hero_picture(right->bodyId)).set_anchor(right->anchor);
    show_text(root, "Label_continue", Localization::instance()->other_things[other_text::tap_to_continue]);
    draw_ui();
    return true;
}

void Dialog::onEnter() {
    for (const char* speaker : {"speaker_left", "speaker_right"})
        root().get(speaker).run(UnitFigure::breathing());
}

void Dialog::draw_ui() {
    const dialog_struct& line = _lines[_current];
    // A side other than left_side puts the bubble on the right.
    const bool on_left = line.side == left_side;
    Node& left = root().get("bubble_left").set_visible(on_left);
    Node& right = root().get("bubble_right").set_visible(!on_left);
    show_text(on_left ? left : right, "Label_line", line.text);
}

// The last line stays, so a replay shows only that one.
void Dialog::onTouchEnded(const Touch&) {
    if (_current + 1 == _lines.size()) return end_dialog();
    ++_current;
    draw_ui();
}

void Dialog::end_dialog() {
    // The battle is told first and the popup removed last, since the battle is reached through
    // parent(). With another parent, or none, the popup only logs and closes.
    if (auto* const battle = dynamic_cast<FightUI*>(parent())) {
        _before ? battle->_dialog_before_finish() : battle->check_out();
    } else {
        engine::log::debug("dialog.cpp err :cant find father");
    }
    remove();
}
