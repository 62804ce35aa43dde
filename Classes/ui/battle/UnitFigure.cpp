/*
 * Draws a hero's figure from pictures found by body id and form, and moves it with actions.
 * Breathing and reactions run on the body under separate tags, so one can end while the other goes
 * on. The silhouette is the body's child and follows its movements, while the running picture is a
 * sibling shown in the body's place.
 */
#include "Classes/ui/battle/UnitFigure.h"

#include "Classes/data/MetaRows.h"
#include "Engine/scene/PictureCache.h"

namespace {

using engine::Picture, engine::PictureCache;

constexpr int breath_tag = 2000;
constexpr int reaction_tag = 2001;
constexpr Color hit_tint{255, 245, 55};

struct Pictures {
    Picture body;
    Picture running;  // not every hero has one
    Picture silhouette;
};

struct Files {
    std::string body;
    std::string running;
};

// Body 12 gives "12.png" in its plain form and "912.png" when transformed. Both folders use the
// same file name.
Files files_of(int body_id, UnitFigure::Form form) {
    const std::string file = concat(form == UnitFigure::Form::transformed ? "9" : "", body_id, ".png");
    return {"ui/chess/" + file, "ui/chess_move/" + file};
}

// A body id of 0 gives empty pictures without a word, a missing body file gives them with a line
// in the log. A missing running picture is no error.
Pictures pictures_of(int body_id, UnitFigure::Form form) {
    if (body_id == 0) return {};
    PictureCache& cache = PictureCache::instance();
    const auto [body, running] = files_of(body_id, form);
    if (!cache.exists(body)) {
        engine::log::error("sprite base not exist! ", body);
        return {};
    }
    return {cache.get(body), cache.exists(running) ? cache.get(running) : Picture{}, cache.silhouette(body)};
}

}  // namespace

// The result is dropped, because the call is made for what it leaves in the cache.
void UnitFigure::preload(int body_id, Form form) {
    pictures_of(body_id, form);
}

void UnitFigure::unload(int body_id, Form form) {
    const auto [body, running] = files_of(body_id, form);
    // The silhouette goes with its body.
    PictureCache::instance().drop(body);
    PictureCache::instance().drop(running);
}

engine::ActionPtr UnitFigure::breathing() {
    return act::forever(act::sequence(act::scale_to(1.2f, {1, 1.04f}), act::scale_to(1.2f, 1)));
}

UnitFigure::UnitFigure(const MetaChess& hero, bool left) : _body_id(hero.bodyId) {
    // Bodies are drawn facing left.
    for (Image* image : {&_body, &_running, &_silhouette}) image->set_flip({.x = left});
    // Flipping mirrors the drawing, so the anchor is mirrored with it: an x of 0.3 becomes 0.7 on
    // the left side. Otherwise the feet would leave the origin.
    for (Image* image : {&_body, &_running}) {
        image->set_anchor({left ? 1 - hero.anchor.x : hero.anchor.x, hero.anchor.y});
    }
    _body.set_name("body");
    _running.set_visible(false);
    _silhouette.set_visible(false);
    take_form(Form::plain);
}

void UnitFigure::take_form(Form form) {
    const Pictures pictures = pictures_of(_body_id, form);
    // Without a body for the new form the figure keeps the pictures it has.
    if (!pictures.body) return;
    _body.set_picture(pictures.body);
    _running.set_picture(pictures.running);
    // The centre is read after the body has its new picture, since the size may have changed.
    _silhouette.set_picture(pictures.silhouette).set_position(_body.center());
}

void UnitFigure::_show_running(bool running) {
    // A hero without a running picture keeps the standing body, instead of vanishing while he
    // moves.
    running = running && _running.picture();
    _body.set_visible(!running);
    _running.set_visible(running);
}

void UnitFigure::breath() {
    stop_breath();
    _body.run(breathing(), breath_tag);
}

void UnitFigure::stop_breath() {
    _body.stop_action(breath_tag);
}

void UnitFigure::fade_away() {
    for (Image* image : {&_body, &_running}) image->run(act::fade_out(1));
}

void UnitFigure::react(engine::ActionPtr movement) {
    _body.run(std::move(movement), reaction_tag);
}

void UnitFigure::settle() {
    _body.stop_action(reaction_tag);
    // A stopped action leaves the body where it was in mid-movement, so place and angle are reset
    // by hand. Breathing goes on.
    _body.set_position({}).set_rotation(0);
}

void UnitFigure::flash() {
    _show_flash(true);
    after("flash", 0.3f, [this] { _show_flash(false); });
}

void UnitFigure::_show_flash(bool on) {
    _silhouette.set_visible(on);
    _body.set_color(on ? hit_tint : colors::white);
}
