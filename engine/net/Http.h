#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Keldo::Engine {

struct HttpOptions {
    static constexpr uint64_t kDefaultMaxBytes = uint64_t(64) << 20;

    double connectTimeout = 10.0; // seconds to reach the server; must be above 0
    double timeout = 30.0;        // seconds for the whole request; must be above 0
    // Most bytes of body accepted, counted after any content decoding (a small gzip response can
    // inflate a thousandfold); a longer body ends the request as a failure. Must be above 0.
    uint64_t maxBytes = kDefaultMaxBytes;
};

struct HttpResponse {
    // True when a response arrived with a status below 400. A status of 400 or more is a
    // failure that keeps its status and body.
    bool ok = false;
    long status = 0; // 0 when no response arrived (refused, unreachable, timed out, cancelled)
    std::vector<uint8_t> body;
    std::string error; // why it failed; empty when ok
    bool tooLarge = false; // the body went over HttpOptions::maxBytes
    bool connectionError() const { return status == 0 && !ok && !tooLarge; }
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

    // Before send: the body is written to this file descriptor as it arrives, on the network
    // thread, instead of into the response. The request takes ownership of `fd` and closes it
    // before the request reads as done (or when it is cancelled), so hand it a dup() of a file you
    // keep. A write that fails ends the request as a failure.
    void writeBodyTo(int fd);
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
