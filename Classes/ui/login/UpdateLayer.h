// The scene after the splash. It starts the channel SDK and, once that is ready, installs every resource
// package that differs from the update location's, on the way to the log-in.
#pragma once

#include "Classes/data/VersionData.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "Platform/update/ResourceUpdater.h"

class UpdateLayer : public engine::Layer, public platform::UpdateDelegate {
public:
    static constexpr int scene_tag = 100;

    static std::shared_ptr<engine::Scene> scene();
    bool init() override;

    void update_begin();

    void onProgress(int percent) override;
    void onSuccess() override;
    void onError(platform::UpdateError code) override;

    // In kilobytes; 0 when unknown. It waits for the answer.
    static float get_file_size(const std::string& url);

protected:
    virtual void goto_login_ui();

private:
    platform::ResourceUpdater& getAssetsManager();
    void createDownloadedDir();
    void setSearchPath() const;
    void show_layer();

    std::string _server_list_path() const { return _storage_path + "version_info"; }
    void _download(const std::string& url);
    void _list_arrived();
    void _package_arrived();
    void _download_next_package();
    void _record_version();
    void _show_total_size();
    void _show_percent(int percent);
    void _stop_looking_busy();

    engine::LoadingBar* _progress_bar = nullptr;
    engine::Text* _percent_text = nullptr;
    engine::Text* _size_text = nullptr;
    engine::Text* _status = nullptr;

    std::string _storage_path;
    int _finished_downloads = 0;
    VersionData::Versions _pending;  // the first is being downloaded
    int _package_count = 0;
    int _percent_per_package = 0;  // 0 while the version list is loading
    std::optional<platform::ResourceUpdater> _updater;
};
