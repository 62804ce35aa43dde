// The channel's presence during play: a faint tab at the window's side, and the menu that it opens.
#pragma once

#include "Platform/Overlay.h"

namespace varogamesdk {

// The player may drag it anywhere; let go, it docks at the nearer side, and is there again at the next start.
class FloatButton : public engine::Node {
public:
    static constexpr auto place = platform::OverlayPlace::float_button;

    explicit FloatButton(std::function<void()> clicked) : _clicked(std::move(clicked)) {}
    bool init() override;

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& /*touch*/) override { _dock(); }
    void onTouchLost() override { _dock(); }

private:
    void _move_to(engine::Vec2 point);
    void _dock();

    std::function<void()> _clicked;
    engine::Vec2 _grip;  // from the touch to the tab's position
    bool _dragged = false;
};

class FloatMenu : public platform::Dialog {
public:
    static constexpr auto place = platform::OverlayPlace::float_menu;

    struct Content {
        std::string account;
        std::string role;  // empty before one is entered
        bool offers_log_out = false;
    };

    FloatMenu(Content content, std::function<void()> closed, std::function<void()> log_out)
        : _content(std::move(content)), _closed(std::move(closed)), _log_out(std::move(log_out)) {}
    bool init() override;

private:
    Content _content;
    std::function<void()> _closed;
    std::function<void()> _log_out;
};

}  // namespace varogamesdk
