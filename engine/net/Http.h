#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Keldo::Engine {

struct HttpOptions {
    double connectTimeout = 10.0; // seconds to reach the server; must be above 0
    double timeout = 30.0;        // seconds for the whole request; must be above 0
};

struct HttpResponse {
    // True when a response arrived with a status below 400. A status of 400 or more is a
    // failure that keeps its status and body.
    bool ok = false;
    long status = 0; // 0 when no response arrived (refused, unreachable, timed out, cancelled)
    std::vector<uint8_t> body;
    std::string error; // why it failed; empty when ok
    bool connectionError() const { return status == 0 && !ok; }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

namespace Detail {
struct HttpTransfer;
}

// An HTTP GET run on the engine's network thread (http and https only, redirects followed).
// The result arrives on the main thread, at the input phase of a frame after the transfer ended:
// the request then reads as done and its callback runs. Destroying an unfinished request, or
// the engine, cancels it: no callback runs afterwards. Needs a running engine to send.
class HttpRequest {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpRequest() = default;
    explicit HttpRequest(std::string url, HttpOptions options = {});
    ~HttpRequest();
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void send(Callback onDone = {}); // once
    bool sent() const;
    bool isDone() const;
    const HttpResponse& response() const; // only once done
    const std::string& url() const;
    // Readable at any time while it runs.
    uint64_t downloadedBytes() const;
    float downloadProgress() const; // 0 to 1; 0 while the size is unknown
    void abort();

private:
    std::shared_ptr<Detail::HttpTransfer> transfer_;
};

class Http {
public:
    // Makes and sends a request; keep the handle for as long as the answer is wanted.
    [[nodiscard]] static HttpRequest get(std::string url, HttpRequest::Callback onDone, HttpOptions options = {});
    // Requests sent and not yet delivered or cancelled, on the running engine.
    static size_t pending();
};

} // namespace Keldo::Engine
