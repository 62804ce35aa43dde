/*
 * Lets the player choose a chapter, a difficulty and a stage. init fills a TPageView with one page
 * for each chapter, picks the page to open on and lists the stages of that chapter. A turned page
 * reaches tpageViewEvent, which hands the page's tag to update_list_view. The static diff and the
 * member _chapter together decide what draw_list shows, so a change of either needs a redraw, and
 * a change of diff also renews the locks on the pages. The session's signals only renew the fight
 * counts in the rows already listed.
 */
#include "Classes/ui/mode/PveLayer.h"

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/TipsMsg.h"
#include "Classes/model/FormationPlaces.h"
#include "Classes/model/Player.h"
#include "Classes/net/GameSession.h"
#include "Classes/ui/hub/HubTags.h"
#include "Classes/ui/hub/PlayerSummary.h"
#include "Classes/ui/kit/Icons.h"
#include "Classes/ui/mode/DetailSmallStageLayer.h"
#include "Engine/io/Log.h"

namespace {

constexpr int max_chapters = 17;
constexpr float front_page_x = 340;
constexpr int far_cloud_z = 9;
constexpr int pages_z = 10;
constexpr Color locked_tint{100, 100, 100};

void drift(Node& cloud, Vec2 start, float distance, float seconds) {
    cloud.set_position(start);
    // Every round starts by placing the cloud, because move_by is relative: without that, the
    // second round would go on from where the first ended and the cloud would never come back.
    cloud.run(act::forever(act::sequence(act::place(start), act::move_by(seconds, {distance, 0}))));
}

void show_fight_count(const Node& button, const MetaPveScene& stage) {
    show_text(button, "level_number", Player::instance()->pve_times_today(stage.id), "/", stage.timesLimit);
}

}  // namespace

bool PveLayer::init() {
    // Another role may have left a difficulty behind that this one has not reached.
    if (Player::instance()->available_big_scene_id(diff).empty()) diff = difficulty::easy;

    Widget& root = add_layout("scene/main_ui/pve_list.ExportJson");
    on_tap(root.get<Button>("Button_back"), &PveLayer::close, Feedback::sound);
    _difficulty_buttons = {&root.get<Button>("Button_eazy"), &root.get<Button>("Button_normal"),
                           &root.get<Button>("Button_hard")};
    for (int level = 0; Button* const button : _difficulty_buttons) {
        // _light_difficulty and diff_btn_click read the tag as a difficulty, so the tags must be
        // set before the buttons are lit.
        button->set_tag(level++);
        on_tap(*button, &PveLayer::diff_btn_click, Feedback::press_and_sound);
    }
    _light_difficulty();
    _drift_clouds();

    _stages = &root.get<ListView>("ListView_xiaoguan");
    // The row templates must be taken before update_list_view runs, because draw_list empties the
    // list that holds them.
    _first_stage = RowTemplate(*_stages, 5);
    _stage_of_type = {RowTemplate(*_stages, 4), RowTemplate(*_stages, 3), RowTemplate(*_stages, 2)};
    _locked_stage = RowTemplate(*_stages, 0);

    _build_pages();
    const int chapter = _chapter_to_show();
    // Chapters count from 1 and pages from 0, so chapter 3 is the page with index 2.
    _pages->scrollToPageWithOutAnimation(chapter - 1);
    if (Widget* const page = _pages->getPage(_pages->getCurPageIndex())) island_animation(*page);
    update_list_view(chapter);

    listen(GameSession::pve_rapid_pass_sig, &PveLayer::refresh_list);
    listen(GameSession::reset_pve_times_sig, &PveLayer::refresh_list);
    listen(GameSession::daily_reset_sig, &PveLayer::refresh_list);
    refresh();
    tactics_not_full_notice();
    return true;
}

void PveLayer::_drift_clouds() {
    Image& near = root().get<Image>("img_yun");
    const float y = near.position().y;
    Image& far = root().add_child(clone(near));
    far.set_z(far_cloud_z).set_scale(0.5f);
    // The near cloud goes left at about 94 units a second, the half-sized far one right at 62.5,
    // which gives the sky some depth.
    drift(near, {1230, y}, -1500, 16);
    drift(far, {-100, y + 100}, 1500, 24);
}

// The layout's page view only holds the prepared pages; a TPageView shows the neighbours as well.
void PveLayer::_build_pages() {
    PageView& prepared = root().get<PageView>("PageView_level");
    _pages = &root().add<TPageView>(Size{design_size.width, prepared.size().height});
    _pages->set_position({0, prepared.position().y}).set_z(pages_z);
    _pages->setFrontDistance(front_page_x);
    _pages->addEventListenerPageView(std::bind_front(&PveLayer::tpageViewEvent, this));

    for (int index = 0; const auto& [chapter, name] : MetaData::instance()->all_big_scene_name()) {
        if (index == max_chapters || prepared.page_count() == 0) break;
        // Taking the first child each time works because remove below moves the next one to the
        // front. The shared pointer keeps the page alive between remove and addPage.
        const auto page = std::static_pointer_cast<Widget>(prepared.children().front());
        // The page carries the chapter's id and its island the page index: refresh_page and
        // update_list_view go by the first, big_stage_click scrolls by the second.
        page->set_tag(chapter);
        show_text(*page, "Label_chapter", name);
        Image& island = page->get<Image>("ImageView");
        island.set_picture(concat("level", index + 1, ".png")).set_tag(index);
        on_tap(island, &PveLayer::big_stage_click, Feedback::sound);
        page->remove();
        _pages->addPage(page);
        ++index;
    }
    prepared.remove();
    refresh_page();
}

// The chapter that a battle was started from, or the next if that battle finished it; else the newest.
// A chapter is finished at the difficulty that it was fought at: on normal or hard its last stage has long
// been won on easy, and a lost fight must not lead on to a chapter that is still closed.
int PveLayer::_chapter_to_show() {
    Player& player = *Player::instance();
    // Read and cleared in one step, so the chapter counts for one opening of the map only. The
    // next one without a battle falls through to the newest open chapter.
    const int fought_in = std::exchange(player.return_big_scene_id, Player::none);
    const bool finished = player.marked_last_stage_id != Player::none &&
                          player.pve_record(player.marked_last_stage_id, diff) > 0;
    // The mark goes only once the stage is won. After a lost fight it stays, and a later victory
    // can still lead on.
    if (finished) player.marked_last_stage_id = Player::none;

    if (fought_in == Player::none) {
        const std::vector<int> open = player.available_big_scene_id(diff);
        return open.empty() ? 1 : open.back();
    }
    engine::log::debug("-->:", fought_in);
    const std::set<int> chapters = MetaData::instance()->all_big_scene_id();
    // With chapters 1 to 17, a battle in chapter 3 that won the marked stage gives 4, and a lost
    // one gives 3 again.
    const bool moves_on =
        finished && !chapters.empty() && fought_in + 1 < *chapters.rbegin() && fought_in <= max_chapters;
    return moves_on ? fought_in + 1 : fought_in;
}

void PveLayer::refresh() {
    const Player& player = *Player::instance();
    const Node& panel = root().get("Panel_player");
    if (const auto leader = player.main_chess()) {
        show_text(panel, "LabelBMFont_player_name", leader->name());
        show_text(panel, "LabelBMFont_player_level", leader->level);
    }
    show_stamina(panel, "LabelBMFont_energy", "LabelBMFont_power");
    panel.get<Image>("img_face").set_picture(leader_portrait(player.main_chess_id));
}

void PveLayer::tactics_not_full_notice() {
    const Player& player = *Player::instance();
    // A place holding 0 or less counts as empty. Four heroes at a level that has five places bring
    // up the tip, but only once the reminder's gate has been passed.
    const auto placed = std::ranges::count_if(player.get_tactics()->grid, [](int hero) { return hero > 0; });
    if (placed < formation_places_at(player.level()) && player.has_passed(gate::formation_reminder))
        TipsMsg::instance()->show(tip::formation_not_full);
}

// ---- The stages

void PveLayer::update_list_view(int chapter) {
    // _chapter starts at -1, so the first call draws. A later call for the same chapter leaves the
    // list and its scroll position alone.
    if (std::exchange(_chapter, chapter) != chapter) draw_list();
}

void PveLayer::draw_list() {
    _stages->remove_children();
    const std::vector<const MetaPveScene*> all = MetaData::instance()->all_scene(_chapter);
    // Only the number of open stages is used, so they must be the first ones in all, and no more
    // than it holds. With ten stages and four open, the list gets four rows and a single locked
    // one.
    const std::size_t open = Player::instance()->available_scene_id(_chapter, diff).size();
    for (std::size_t i = 0; i < open; ++i) _add_stage(*all[i], i == 0);
    if (open < all.size()) _locked_stage.append_to(*_stages).set_tag(0).set_touchable(false);
    _stages->jump_to_end();
}

void PveLayer::_add_stage(const MetaPveScene& stage, bool first) {
    // The first stage has a row of its own whatever its type. The others pick their template by
    // type, 0 to 2, and an unknown type is logged and left out instead of being read past the end
    // of the array.
    if (!first && !has_index(_stage_of_type, stage.type))
        return engine::log::error("error,no this kind of scene!");
    Widget& button = (first ? _first_stage : _stage_of_type[stage.type]).append_to(*_stages);
    // refresh_list finds the row by this id, and small_stage_btn_click passes it on to the detail
    // layer.
    button.set_tag(stage.id);
    on_tap(button, &PveLayer::small_stage_btn_click, Feedback::sound);

    const int stars = Player::instance()->pve_record(stage.id, diff);
    Image& star_row = button.get<Image>("img_star");
    star_row.set_visible(stars > 0);
    if (stars > 0) star_row.set_picture(concat("star0", stars, ".png"));
    show_text(button, "LabelBMFont_name", stage.name);
    button.get<Image>("img_face").set_picture(icon_picture(stage.icon));
    show_fight_count(button, stage);
}

void PveLayer::refresh_list() {
    // Only the counts are rewritten, which keeps the scroll position that draw_list would move to
    // the end. A stage that is still locked has no row under its id and is passed over.
    for (const MetaPveScene* const stage : MetaData::instance()->all_scene(_chapter))
        if (const Node* const button = _stages->child(stage->id)) show_fight_count(*button, *stage);
}

void PveLayer::small_stage_btn_click(Widget& button) {
    open_screen<DetailSmallStageLayer>(*this, {.tag = stage_map_tag::stage_detail}, _chapter, button.tag());
}

// ---- The chapters

void PveLayer::refresh_page() {
    const std::vector<int> open = Player::instance()->available_big_scene_id(diff);
    for (const auto& page : _pages->getPages()) {
        const bool locked = std::ranges::find(open, page->tag()) == open.end();
        page->get("ImageView").set_color(locked ? locked_tint : colors::white);
        page->get("img_suo").set_visible(locked);
    }
}

// An island that has been turned away finishes its rise and fall, and then rests.
void PveLayer::island_animation(Widget& page) {
    // A page that is already moving is left to it, since a second movement on top would add its
    // own offsets to the first.
    if (page.has_actions()) return;
    page.run(act::sequence(act::move_by(5, {0, 20}), act::move_by(5, {0, -20}), [this, &page] {
        if (_pages->getPage(_pages->getCurPageIndex()) != &page) return;
        // This callback belongs to the sequence that is still running, so has_actions would hold
        // and the call below would return at once without this stop. The page is back at its
        // starting height here, as +20 and -20 cancel out.
        page.stop_actions();
        island_animation(page);
    }));
}

void PveLayer::big_stage_click(Widget& picture) {
    _pages->scrollToPage(picture.tag());
}

void PveLayer::tpageViewEvent(TPageViewEventType event) {
    if (event == TPageViewEventType::page_turned) {
        Widget& page = *_pages->getPage(_pages->getCurPageIndex());
        update_list_view(page.tag());
        island_animation(page);
        return;
    }
    // The buttons come back when the drag ends and are hidden by whatever other event gets this
    // far.
    for (Button* const button : _difficulty_buttons)
        button->set_visible(event == TPageViewEventType::drag_ended);
}

// ---- The difficulties

void PveLayer::_light_difficulty() {
    for (Button* const button : _difficulty_buttons) button->set_bright(button->tag() == diff);
}

void PveLayer::diff_btn_click(Widget& button) {
    const int wanted = button.tag();
    // Above easy, the chapter on show must have passed the three-star test one difficulty lower:
    // hard asks about normal, normal about easy.
    if (wanted != difficulty::easy &&
        !Player::instance()->pve_big_scene_three_star_pass(_chapter, wanted - 1))
        return TipsMsg::instance()->show(wanted == difficulty::normal ? tip::normal_locked
                                                                      : tip::hard_locked);
    // diff has to change before the redraws, which all read it. draw_list is called directly
    // because update_list_view would see the same chapter and do nothing.
    if (std::exchange(diff, wanted) == wanted) return;
    _light_difficulty();
    draw_list();
    refresh_page();
}
