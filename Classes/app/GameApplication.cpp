/*
 * Prepares the engine services in onLaunch, in an order that later steps depend on, and then hands
 * over to the splash scene. The host and the two subscriptions are members, so they last as long
 * as the application object and not just for the launch. Going to the background stops frames and
 * music, and coming back restarts them. The back key does not end the game itself but asks
 * LoginManager, whose SDK callback decides.
 */
#include "Classes/app/GameApplication.h"

#include <cstdlib>

#include "Classes/app/SplashLayer.h"
#include "Classes/bridge/HostBridge.h"
#include "Classes/bridge/LoginManager.h"
#include "Classes/net/NetEngine.h"
#include "Classes/ui/hub/SystemLayer.h"
#include "Classes/ui/kit/FontConfig.h"
#include "Engine/backend/Audio.h"
#include "Engine/io/Files.h"
#include "Engine/scene/Director.h"
#include "Engine/text/Fonts.h"
#include "Engine/widgets/Layouts.h"

using namespace engine;

namespace {

constexpr int back_key_priority = -128;
constexpr float music_volume = 0.6f;
constexpr float effects_volume = 0.8f;
constexpr float splash_fade_seconds = 0.5f;

// What a resource update has written wins over what was packaged.
void set_up_search_paths() {
    Files& files = Files::instance();
    std::error_code ignored;
    // The error code keeps a failure from throwing. The name is joined as plain text, so the
    // writable path has to end in a separator.
    std::filesystem::create_directory(files.writable_path() + "data", ignored);

    files.add_search_path("assets");
    auto paths = files.search_paths();
    // The first path is searched first, so the writable folder goes in front of "assets".
    paths.insert(paths.begin(), files.writable_path());
    files.set_search_paths(std::move(paths));
}

}  // namespace

bool GameApplication::onLaunch() {
    Director& director = Director::instance();
    // Comes before the fonts, which are named by relative paths.
    set_up_search_paths();
    Fonts::instance().set_defaults("fonts/jingdianheiti.ttf", "fonts/fallback.ttf");
    Layouts::instance().set_text_hook([](Text& text) { FontConfig::instance()->process(text); });
    _host.emplace(_notifier_program);
    _native_exit = bind_native_exit();
    _key_listener = director.keyboard().listen(back_key_priority, g_onKeyReleased);
    Audio::instance().set_music_volume(music_volume);
    Audio::instance().set_effects_volume(effects_volume);
    // Follows the default volumes, so that they cannot overwrite what the stored settings apply.
    SystemLayer::apply_stored_settings();
    director.replace_scene(SplashLayer::scene(), splash_fade_seconds);
    return true;
}

void GameApplication::onBackground() {
    Director::instance().stop_frames();
    Audio::instance().pause_music();
    // No timer runs from here on, so the server hears from us once more.
    NetEngine::instance()->send(PackageGen::create(KEEP_ALIVE_CMD));
}

void GameApplication::onForeground() {
    Audio::instance().resume_music();
    Director::instance().start_frames();
}

void GameApplication::onWake() {
    // Needs onLaunch to have run, since the host is empty until then.
    _host->show_due_notifications();
}

std::filesystem::path player_folder() {
    // The XDG rules have a relative path ignored.
    const char* const data_home = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to HOME. With "/srv/data" the result is
    // "/srv/data/ninefold".
    if (data_home && data_home[0] == '/') return std::filesystem::path(data_home) / "ninefold";
    const char* const home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the folder would end up at the root of the file
    // system.
    if (!home || !home[0]) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local/share/ninefold";
}

void g_onKeyReleased(int key) {
    log::debug("Key ", key, " Released!!!!!!!!!!!!!!!!!!!!!!!!!!");
    if (key == back_key) LoginManager::instance()->exit();
}
