/*
 * Drives on/off settings from one table, in which a row ties a stored key to its check box and to
 * the function that carries it out. init fills the boxes from the store and, on a toggle, writes
 * the new value and then applies it. apply_stored_settings walks the same table without a panel,
 * so a new row serves both.
 */
#include "Classes/ui/hub/SystemLayer.h"

#include "Classes/bridge/NotificationManager.h"
#include "Engine/backend/Audio.h"
#include "Engine/io/Settings.h"

namespace {

void switch_audio(bool on) {
    engine::Audio::instance().set_music_volume(on ? 1 : 0);
    engine::Audio::instance().set_effects_volume(on ? 1 : 0);
}

void switch_notifications(bool on) {
    NotificationManager& manager = *NotificationManager::getNotificationManager();
    on ? manager.restart_service() : manager.cancel_service();
}

void switch_screen_sleep(bool on) {
    NotificationManager::getNotificationManager()->setScreenSleepOpen(on);
}

struct Switch {
    // A key that was never stored counts as on.
    bool is_on() const { return engine::Settings::instance().get_bool(key, true); }

    std::string_view key;
    std::string_view check_box;
    void (*apply)(bool on);
};

// Must outlive the panel, because the toggle handlers keep references to these rows.
constexpr std::array switches{
    Switch{"audio_open", "CheckBox_sound", switch_audio},
    Switch{NotificationManager::switch_key, "CheckBox_tuisong", switch_notifications},
    Switch{"screen_sleep_open", "CheckBox_xiumian", switch_screen_sleep},
};

}  // namespace

void SystemLayer::apply_stored_settings() {
    for (const Switch& setting : switches) {
        // Settings that are on are left alone, which relies on their being on from the start.
        if (!setting.is_on()) setting.apply(false);
    }
}

bool SystemLayer::init() {
    Widget& root = add_layout("scene/main_ui/system.ExportJson");
    for (const Switch& setting : switches) {
        CheckBox& box = root.get<CheckBox>(setting.check_box);
        // Set before the handler is attached, so filling the box cannot store or apply anything.
        box.set_checked(setting.is_on());
        box.on_toggle([&setting](bool on) {
            engine::Settings::instance().set_bool(setting.key, on);
            setting.apply(on);
        });
    }
    on_tap(root.get<Button>("Button_close"), &SystemLayer::close, Feedback::sound);
    return true;
}
