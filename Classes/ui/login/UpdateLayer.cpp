/*
 * Brings the downloaded resources up to date before the log-in scene. init() starts the channel's
 * SDK, and update_begin() then fetches a version list, which is compared with the local versions.
 * The packages that differ wait in _pending and are downloaded one at a time, each success
 * starting the next. One ResourceUpdater does all the downloads and reports back through
 * onProgress, onSuccess and onError. When nothing is left, the new version is recorded and the
 * log-in scene follows.
 */
#include "Classes/ui/login/UpdateLayer.h"

#include <iomanip>

#include "Classes/bridge/HostBridge.h"
#include "Classes/bridge/LoginManager.h"
#include "Classes/data/GlobalConfig.h"
#include "Classes/data/Localization.h"
#include "Classes/ui/login/LoginUI.h"
#include "Engine/io/Files.h"
#include "Engine/scene/PictureCache.h"
#include "Engine/widgets/Layouts.h"
#include "Platform/update/Http.h"

using namespace engine;
using platform::UpdateError;

namespace {

constexpr int connection_timeout_seconds = 3;
// Used twice on the way to the label: a package of 3145728 bytes counts as 3072 kilobytes, which
// is shown as "3.00MB".
constexpr float kilo = 1024;
constexpr Vec2 status_position{100, 50};
constexpr std::array download_widgets{"ProgressBar_update", "Label_resource", "Label_resource_number",
                                      "img_update1", "img_update2"};

std::string version_file_url() {
    return GlobalConfig::instance()->update_url + "version";
}

std::string package_url(const std::string& key) {
    return GlobalConfig::instance()->update_url + key + ".zip";
}

// The version list is fetched like any package, as "version_info.zip" under the update URL.
std::string version_list_url() {
    return package_url("version_info");
}

}  // namespace

std::shared_ptr<Scene> UpdateLayer::scene() {
    log::debug("update scene create!");
    auto scene = std::make_shared<Scene>();
    // If the layer cannot be made, the scene is returned without it, and running_screen finds no
    // UpdateLayer there.
    if (const auto layer = make<UpdateLayer>()) scene->add_child(layer).set_tag(scene_tag);
    return scene;
}

bool UpdateLayer::init() {
    log::debug("updateLayer init!");
    Layouts& layouts = Layouts::instance();
    layouts.play(add_child(layouts.load("scene/login_ui/update.ExportJson")), "idle");
    _progress_bar = &get<LoadingBar>("ProgressBar_update");
    _percent_text = &_progress_bar->get<Text>("Label_percent");
    _size_text = &get<Text>("Label_resource_number");
    _show_percent(0);
    _size_text->set_text("");
    // These stay hidden until show_layer, when there is something to download.
    for (const char* name : download_widgets) get(name).set_visible(false);

    log::debug("versionData init!");
    // Comes before setSearchPath, which needs the path that is stored here.
    createDownloadedDir();
    setSearchPath();
    VersionData::instance();

    _status = &add<Text>("", TextStyle{.size = 20, .outline = TextStyle::Outline{}});
    _status->set_name("status").set_position(status_position);

    LoginManager::instance()->sdk_init();
    return true;
}

void UpdateLayer::createDownloadedDir() {
    _storage_path = Files::instance().writable_path();
}

void UpdateLayer::setSearchPath() const {
    auto paths = Files::instance().search_paths();
    // Removing the path first keeps it from being listed twice when this scene is built again. Put
    // at the front, it lets a downloaded file win over one of the same name further down.
    std::erase(paths, _storage_path);
    paths.emplace(paths.begin(), _storage_path);
    Files::instance().set_search_paths(std::move(paths));
}

platform::ResourceUpdater& UpdateLayer::getAssetsManager() {
    // Built at the first use, when _storage_path is already set, and kept for the list and all
    // packages.
    if (!_updater) {
        _updater.emplace(version_list_url(), version_file_url(), _storage_path);
        _updater->setDelegate(this);
        _updater->setConnectionTimeout(connection_timeout_seconds);
    }
    return *_updater;
}

void UpdateLayer::update_begin() {
    // The list of an earlier run must not stand in for one that the archive lacks.
    std::error_code ignored;
    // The error is dropped on purpose: a file that cannot be removed does not hold up the update.
    std::filesystem::remove(_server_list_path(), ignored);
    _download(version_list_url());
}

void UpdateLayer::_download(const std::string& url) {
    platform::ResourceUpdater& updater = getAssetsManager();
    // The updater is shared, so its package URL has to be set anew for each download.
    updater.setPackageUrl(url);
    updater.setVersionFileUrl(version_file_url());
    updater.update();
}

void UpdateLayer::onProgress(int percent) {
    // The share is 0 while the list itself is downloading, and the bar stays where it is.
    if (_percent_per_package == 0) return;
    const int installed = _package_count - static_cast<int>(_pending.size());
    // With three packages the share is 33. When one is installed and the second is at 50 percent,
    // this gives 33 + 33 * 50 / 100 = 49.
    const int overall = _percent_per_package * installed + _percent_per_package * percent / 100;
    log::debug("delta:", _percent_per_package, " p:", overall);
    _show_percent(overall);
}

void UpdateLayer::onSuccess() {
    _status->set_text("download ok");
    // The first success of a run is the version list, and each later one is a package. The counter
    // goes back to 0 when the run has nothing left to download.
    _finished_downloads++ == 0 ? _list_arrived() : _package_arrived();
}

void UpdateLayer::onError(UpdateError code) {
    log::debug("ErrorCode:", static_cast<int>(code));
    // Having no new version is a normal outcome that leads straight on to the log-in scene; the
    // other codes keep the player here.
    if (code != UpdateError::no_new_version) _stop_looking_busy();
    switch (code) {
        case UpdateError::uncompress: _status->set_text("uncompress failed!"); break;
        case UpdateError::no_new_version: goto_login_ui(); break;
        case UpdateError::network:
            showTipDialog(Localization::instance()->network_error_title.c_str(),
                          Localization::instance()->network_error_message.c_str());
            break;
        case UpdateError::create_file: break;
    }
}

void UpdateLayer::_list_arrived() {
    auto pending = VersionData::instance()->compare_server_version(_server_list_path());
    // No result means that the list could not be read, which is treated like a failed unpacking.
    // An empty result means that everything is up to date.
    if (!pending) {
        log::warning("cannot read the version list in ", version_list_url());
        return onError(UpdateError::uncompress);
    }
    _pending = std::move(*pending);
    if (_pending.empty()) {
        _finished_downloads = 0;
        _record_version();
        goto_login_ui();
        return log::debug("Nothing to update");
    }

    log::debug("show layer");
    _package_count = static_cast<int>(_pending.size());
    // _pending is not empty here, so the division is sound. It rounds down: three packages get 33
    // each, 99 together, which is why _package_arrived sets 100 itself after the last one.
    _percent_per_package = 100 / _package_count;
    _show_total_size();
    show_layer();
    // A pending code version ends the run here: no package is downloaded and the scene stays, with
    // its notice shown.
    if (const auto code = _pending.find(code_version_key); code != _pending.end()) {
        log::debug("Need update Code, version:", code->second);
        get("Label_outdated").set_visible(true);
        return _stop_looking_busy();
    }
    _download_next_package();
}

void UpdateLayer::_package_arrived() {
    log::debug(_pending.begin()->first, " end download");
    // The package that has just arrived is the first in _pending, because _download_next_package
    // requests the first and leaves it there until now.
    _pending.erase(_pending.begin());
    const int percent =
        _pending.empty() ? 100 : static_cast<int>(_progress_bar->percent()) + _percent_per_package;
    log::debug("percent:", percent);
    _show_percent(percent);
    _download_next_package();
}

void UpdateLayer::_download_next_package() {
    if (!_pending.empty()) {
        log::debug(_pending.begin()->first, " begin download");
        return _download(package_url(_pending.begin()->first));
    }
    _finished_downloads = 0;
    log::debug("save new version");
    // If the versions cannot be written, the update is not recorded and the next start checks
    // again. The player goes on to the log-in scene either way.
    if (VersionData::instance()->write_version()) _record_version();
    goto_login_ui();
}

// The next start skips the whole check on this record, so it is the last thing that an update does.
void UpdateLayer::_record_version() {
    // After a download the updater still points at the last package, so it is turned back to the
    // list before the version is recorded.
    getAssetsManager().setPackageUrl(version_list_url());
    getAssetsManager().setVersion();
}

void UpdateLayer::_show_total_size() {
    float kilobytes = 0;
    // Asks the server once per package and waits for each answer before the next. A package whose
    // size is unknown adds 0, so the total shown may be too low.
    for (const auto& [key, version] : _pending) kilobytes += get_file_size(package_url(key));
    _size_text->set_text(concat(std::fixed, std::setprecision(2), kilobytes / kilo, "MB"));
}

void UpdateLayer::_show_percent(int percent) {
    _progress_bar->set_percent(static_cast<float>(percent));
    _percent_text->set_text(concat(percent, "%"));
}

void UpdateLayer::_stop_looking_busy() {
    for (const char* name : {"Label_checking", "img_update1"}) get(name).set_visible(false);
}

void UpdateLayer::show_layer() {
    get("Label_checking").set_visible(false);
    for (const char* name : download_widgets) get(name).set_visible(true);
}

void UpdateLayer::goto_login_ui() {
    // This scene and the channel's dialogs have loaded pictures that a package may just have replaced.
    if (_package_count > 0) PictureCache::instance().clear();
    Director::instance().replace_scene(LoginUI::scene());
}

// Returns kilobytes, from the length in the answer to a HEAD request; the package itself is not
// fetched. A failed request gives 0 and does not stop the update.
float UpdateLayer::get_file_size(const std::string& url) {
    const auto file = platform::http::head({url, std::chrono::seconds(connection_timeout_seconds)});
    if (!file.succeeded()) {
        log::debug("curl told us ", file.code);
        return 0;
    }
    // The part after the last slash, such as "face.zip", used for the log lines alone.
    const std::string name = url.substr(url.rfind('/') + 1);
    if (std::tm time{}; file.modified && localtime_r(&*file.modified, &time)) {
        log::debug("filetime ", name, ": ", std::put_time(&time, "%c"));
    }
    if (file.length > 0) log::debug("filesize ", name, ": ", *file.length, " bytes");
    // An answer without a length counts as 0.
    return static_cast<float>(file.length.value_or(0)) / kilo;
}
