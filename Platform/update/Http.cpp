#include "Platform/update/Http.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

namespace platform::http {
namespace {

constexpr long most_redirects = 5;
constexpr long longest_silence_seconds = 20;
constexpr int longest_poll_ms = 1000;

// Set up once and kept: tearing libcurl down under a transfer on another thread is not safe.
void start_curl() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_ALL);
}

// A proxy cannot reach this machine's own servers.
std::string hosts_without_proxy() {
    const char* configured = std::getenv("no_proxy");
    if (!configured) configured = std::getenv("NO_PROXY");
    if (configured && std::string_view(configured) == "*") return configured;
    return std::string("localhost,127.0.0.1,::1,") + (configured ? configured : "");
}

class Transfer {
public:
    explicit Transfer(const Request& request) : _stop(request.stop) {
        start_curl();
        _multi.reset(curl_multi_init());
        _easy.reset(curl_easy_init());
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, hosts_without_proxy().c_str());
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, most_redirects);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_FILETIME, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connect_timeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, longest_silence_seconds);
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void deliver_to(const Receiver& receiver) {
        _receiver = &receiver;
        set(CURLOPT_WRITEFUNCTION, &Transfer::_receive);
        set(CURLOPT_WRITEDATA, this);
    }

    Result perform() {
        const CURLcode code = _run();
        return {code, curl_easy_strerror(code), _known(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T),
                _known(CURLINFO_FILETIME_T)};
    }

private:
    static std::size_t _receive(char* bytes, std::size_t size, std::size_t count, void* self) {
        const auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view piece(bytes, size * count);
        return (*transfer._receiver)(piece, transfer._known(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T))
                   ? piece.size()
                   : 0;
    }

    // Through the multi interface, because only its wait can be woken by a stop request.
    CURLcode _run() {
        CURLM* const multi = _multi.get();
        if (curl_multi_add_handle(multi, _easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        const std::stop_callback wake(_stop, [multi] { curl_multi_wakeup(multi); });
        int running = 0;
        while (!_stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi, nullptr, 0, longest_poll_ms, nullptr);
        }
        int unread = 0;
        const CURLMsg* end = curl_multi_info_read(multi, &unread);
        const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, _easy.get());
        return code;
    }

    std::optional<std::int64_t> _known(CURLINFO number) const {
        curl_off_t value = -1;
        curl_easy_getinfo(_easy.get(), number, &value);
        return value >= 0 ? std::optional<std::int64_t>(value) : std::nullopt;
    }

    std::stop_token _stop;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, curl_easy_cleanup};
    const Receiver* _receiver = nullptr;
};

}  // namespace

Result get(const Request& request, const Receiver& receiver) {
    Transfer transfer(request);
    transfer.deliver_to(receiver);
    return transfer.perform();
}

Result head(const Request& request) {
    Transfer transfer(request);
    transfer.set(CURLOPT_NOBODY, 1L);
    transfer.set(CURLOPT_TIMEOUT, static_cast<long>(request.connect_timeout.count()));
    return transfer.perform();
}

}  // namespace platform::http
