// Downloads a resource package and unpacks it into the storage folder, on a thread of its own. A download or
// an unpacking that fails leaves the installed files as they were.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace platform {

enum class UpdateError { create_file = 0, network = 1, no_new_version = 2, uncompress = 3 };

// Called on the main thread. A callback may start the next update, or destroy the updater.
class UpdateDelegate {
public:
    virtual ~UpdateDelegate() = default;

    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
    virtual void onError(UpdateError code) = 0;
};

// Destroying it breaks off what is under way, and the delegate hears no more.
class ResourceUpdater {
public:
    ResourceUpdater(std::string package_url, std::string version_file_url, std::filesystem::path storage);
    ResourceUpdater(const ResourceUpdater&) = delete;
    ResourceUpdater& operator=(const ResourceUpdater&) = delete;

    void setDelegate(UpdateDelegate* delegate) { _delegate = delegate; }
    void setConnectionTimeout(int seconds) { _connect_timeout = std::chrono::seconds(seconds); }
    void setPackageUrl(std::string url) { _package_url = std::move(url); }
    void setVersionFileUrl(std::string url) { _version_file_url = std::move(url); }

    // Fetches the version file and, unless its text is the one recorded for the package address, installs
    // the package. Does nothing while an update has not reported its end.
    void update();

    // Records, for the package address, the version under which its package was installed. update() does not:
    // only the caller knows whether more has to follow before that version is whole.
    void setVersion();

    // Blocks until every update under way has posted its end. It lets a driver whose frames take no real
    // time keep in step with the network.
    static void await_workers();

private:
    class Job;

    std::string _package_url;
    std::string _version_file_url;
    std::filesystem::path _storage;
    std::chrono::seconds _connect_timeout{};
    UpdateDelegate* _delegate = nullptr;
    std::map<std::string, std::string> _installed_versions;  // by package address
    bool _busy = false;
    // Posted reports hold it weakly, since they may outlive the updater.
    std::shared_ptr<ResourceUpdater*> _self = std::make_shared<ResourceUpdater*>(this);
    std::jthread _worker;  // last, so that it is joined first
};

}  // namespace platform
