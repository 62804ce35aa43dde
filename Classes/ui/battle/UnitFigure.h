// What is seen of a hero in battle: the standing body, the running picture and the flash of a hit.
// The feet stand on the node's origin.
#pragma once

#include "Classes/ui/kit/Ui.h"

struct MetaChess;

class UnitFigure : public Node {
public:
    enum class Form { plain, transformed };

    // Loads all that a figure of that form will show.
    static void preload(int body_id, Form form);
    // Lets the picture cache forget it again. Figures that show it keep it.
    static void unload(int body_id, Form form);
    // The slow rise and fall of someone who stands still.
    static engine::ActionPtr breathing();

    UnitFigure(const MetaChess& hero, bool left);

    Image& body() const { return _body; }
    // How far above the feet the unit's effects play.
    float effect_height() const { return _body.size().at(_body.anchor()).y; }

    void take_form(Form form);
    void move_pic() { _show_running(true); }
    void stand_pic() { _show_running(false); }
    void breath();
    void stop_breath();
    void fade_away();

    // A reaction to a blow, which moves the body until it ends or the body is settled.
    void react(engine::ActionPtr movement);
    // Ends all reactions, with the body back on its feet.
    void settle();
    void flash();

private:
    void _show_running(bool running);
    void _show_flash(bool on);

    int _body_id;
    Image& _body = add<Image>();
    Image& _running = add<Image>();
    Image& _silhouette = _body.add<Image>();
};
