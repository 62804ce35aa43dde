// What the host shows: its tip dialog, and the banner of the notifications.
#pragma once

#include <deque>

#include "Platform/Overlay.h"

namespace platform {

// Some tips leave the player nothing to do, so beside "OK" it offers to end the game.
class TipDialog : public Dialog {
public:
    static constexpr auto place = OverlayPlace::tip;

    TipDialog(std::string title, std::string message)
        : _title(std::move(title)), _message(std::move(message)) {}
    bool init() override;

private:
    std::string _title;
    std::string _message;
};

// Slides in from the top edge with one text after another, and takes no touches.
class NotificationBanner : public engine::Layer {
public:
    static constexpr auto place = OverlayPlace::banner;

    static void announce(std::string text);
    bool init() override;

private:
    void _show_first();

    std::deque<std::string> _texts;
};

}  // namespace platform
