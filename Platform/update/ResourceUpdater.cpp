#include "Platform/update/ResourceUpdater.h"

#include <atomic>
#include <optional>
#include <stdexcept>

#include "Engine/io/Log.h"
#include "Engine/io/Settings.h"
#include "Engine/scene/Director.h"
#include "Platform/update/Http.h"
#include "Platform/update/OutputFile.h"
#include "Platform/update/Staging.h"

namespace platform {
namespace {

constexpr std::size_t longest_version = 4096;

std::atomic<int> working_threads{0};

std::string version_key(const std::string& package_url) {
    return "resource_version " + package_url;
}

struct NetworkFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// One update. It works on copies, and reaches the updater only through tasks posted to the main thread.
class ResourceUpdater::Job {
public:
    explicit Job(const ResourceUpdater& updater)
        : _updater(updater._self),
          _package_url(updater._package_url),
          _version_file_url(updater._version_file_url),
          _storage(updater._storage),
          _connect_timeout(updater._connect_timeout),
          _recorded_version(engine::Settings::instance().get_string(version_key(_package_url))) {}

    void operator()(std::stop_token stop) {
        _stop = std::move(stop);
        _report_end(_run());
        --working_threads;
        working_threads.notify_all();
    }

private:
    std::optional<UpdateError> _run() {
        UpdateError file_failure = UpdateError::create_file;
        try {
            _fetch_version();
            if (!_recorded_version.empty() && _version == _recorded_version)
                return UpdateError::no_new_version;
            Staging staging(_storage);
            _download(staging.archive());
            file_failure = UpdateError::uncompress;
            staging.unpack(_stop);
            staging.install();
            return std::nullopt;
        } catch (const NetworkFailure& failure) {
            _log(failure);
            return UpdateError::network;
        } catch (const std::runtime_error& failure) {
            _log(failure);
            return file_failure;
        }
    }

    void _fetch_version() {
        const auto result = http::get({_version_file_url, _connect_timeout, _stop}, [this](auto bytes, auto) {
            return _version.append(bytes).size() <= longest_version;
        });
        if (!result.succeeded()) throw NetworkFailure("no version file: " + result.reason);
    }

    void _download(const std::filesystem::path& path) {
        OutputFile file(path);
        std::int64_t received = 0;
        const auto result = http::get({_package_url, _connect_timeout, _stop}, [&](auto bytes, auto length) {
            received += std::ssize(bytes);
            if (length > 0) _report_progress(static_cast<int>(100 * received / std::max(*length, received)));
            return file.write(bytes);
        });
        if (!file.sync()) throw std::runtime_error("cannot write " + path.string());
        if (!result.succeeded()) throw NetworkFailure(result.reason);
    }

    void _log(const std::exception& failure) const {
        if (!_stop.stop_requested())
            engine::log::warning("cannot install ", _package_url, ": ", failure.what());
    }

    void _report_progress(int percent) {
        if (std::exchange(_percent, percent) == percent) return;
        _post([percent](ResourceUpdater& updater) {
            if (updater._delegate) updater._delegate->onProgress(percent);
        });
    }

    void _report_end(std::optional<UpdateError> error) const {
        _post([error, url = _package_url, version = _version](ResourceUpdater& updater) {
            updater._busy = false;
            if (!error) updater._installed_versions[url] = version;
            if (!updater._delegate) return;
            error ? updater._delegate->onError(*error) : updater._delegate->onSuccess();
        });
    }

    void _post(std::function<void(ResourceUpdater&)> report) const {
        engine::Director::instance().post([updater = _updater, report = std::move(report)] {
            if (const auto alive = updater.lock()) report(**alive);
        });
    }

    std::weak_ptr<ResourceUpdater*> _updater;
    std::string _package_url;
    std::string _version_file_url;
    std::filesystem::path _storage;
    std::chrono::seconds _connect_timeout;
    std::string _recorded_version;
    std::stop_token _stop;
    std::string _version;
    int _percent = -1;
};

ResourceUpdater::ResourceUpdater(std::string package_url, std::string version_file_url,
                                 std::filesystem::path storage)
    : _package_url(std::move(package_url)),
      _version_file_url(std::move(version_file_url)),
      _storage(std::move(storage)) {}

void ResourceUpdater::update() {
    if (std::exchange(_busy, true)) return;
    ++working_threads;
    _worker = std::jthread(Job(*this));
}

void ResourceUpdater::setVersion() {
    const auto installed = _installed_versions.find(_package_url);
    if (installed == _installed_versions.end()) return;
    engine::Settings::instance().set_string(version_key(_package_url), installed->second);
}

void ResourceUpdater::await_workers() {
    while (const int count = working_threads) working_threads.wait(count);
}

}  // namespace platform
