/*
 * Fetches a URL and stores the result in a confined file, as coroutines that share one path. fetch
 * opens the target, sends the request and waits; the public operation then checks or converts the
 * body, commits the file through save and calls back last. The result travels in a Fetched owned
 * by the calling coroutine. The target is committed only after these checks, so an unusable
 * response never replaces a file.
 */
#include "Helper/WebDownloader.h"

#include <unistd.h>

#include <filesystem>

#include "Helper/StorageFolders.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"

namespace Keldo {

using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::Log;
using Engine::Sequence;
using Engine::str;
namespace fs = std::filesystem;

namespace {

// Built on first use and handed out by reference, so setOptions can overwrite it; fetch reads it
// when it builds a request.
Engine::HttpOptions& currentOptions() {
    static Engine::HttpOptions options{10.0, 60.0, Engine::HttpOptions::kDefaultMaxBytes};
    return options;
}

// The target opened for writing; nullopt (logged) when it is refused.
std::optional<ConfinedFile> openTarget(const std::string& url, const std::string& filePath) {
    try {
        return ConfinedFile::create(filePath);
    } catch (const std::exception& e) {
        Log::error(str("download of ", url, " refused: ", e.what()));
        return std::nullopt;
    }
}

// A status below 400 with no content (204 No Content, 304 Not Modified) has no file to give.
bool received(const HttpRequest& request) {
    const HttpResponse& r = request.response();
    // These two arrive with ok set, so they must be turned down before the general ok test below.
    if (r.ok && (r.status == 204 || r.status == 304)) {
        Log::error(str("download of ", request.url(), " failed: HTTP status ", r.status, " has no file"));
        return false;
    }
    if (r.ok) return true;
    Log::error(str("download of ", request.url(), " failed: ", r.error));
    return false;
}

// Exceptions from writing or committing end here as a logged false, so the calling coroutine can
// still report the failure to its call-back.
bool save(ConfinedFile& file, const void* data, size_t size) {
    try {
        file.write(data, size);
        file.commit();
        return true;
    } catch (const std::exception& e) {
        Log::error(e.what());
        return false;
    }
}

// Check ok before using file: the target is opened before the request is sent, so file can be set
// although the download failed, and it is empty when the target was refused.
struct Fetched {
    bool ok = false;
    std::optional<ConfinedFile> file;
    std::vector<uint8_t> body; // empty when the body was streamed to the file
};

// Opens the target, sends the request and waits for it; out->ok once a good response came.
// With `streamToFile` the body goes straight to the target's temporary file.
Sequence fetch(std::string url, std::string filePath, WebDownloader::Progress onProgress, bool streamToFile, Fetched* out) {
    {
        auto target = openTarget(url, filePath);
        if (!target) co_return;
        out->file.emplace(std::move(*target));
    }
    HttpRequest request(url, WebDownloader::options());
    if (streamToFile) {
        // A duplicate descriptor refers to the same open file but is closed separately, so the
        // request and the ConfinedFile do not share one descriptor's lifetime.
        int copy = ::dup(out->file->fd());
        if (copy < 0) {
            Log::error(str("download of ", url, " failed: its file cannot be opened"));
            co_return;
        }
        request.writeBodyTo(copy);
    }
    if (onProgress) onProgress(request);
    request.send();
    // Capturing by reference works because request lives in this coroutine's frame, which lasts
    // through the wait.
    auto done = [&request] { return request.isDone(); };
    co_await Engine::waitUntil(done);
    if (!received(request)) co_return;
    out->body = request.response().body;
    out->ok = true;
}

// T comes from the call-back's own type, so nullopt becomes an empty optional and nullptr a null
// clip. A call-back that was not given is skipped.
template <typename T, typename... Args> void report(const std::function<void(T)>& onComplete, Args&&... value) {
    if (onComplete) onComplete(T(std::forward<Args>(value)...));
}

} // namespace

const Engine::HttpOptions& WebDownloader::options() { return currentOptions(); }
void WebDownloader::setOptions(Engine::HttpOptions options) { currentOptions() = options; }

// Strings and call-backs are taken by value because the coroutine runs on after the caller's
// arguments may be gone.
Sequence WebDownloader::download(std::string url, std::string filePath, std::function<void(bool)> onComplete, Progress onProgress) {
    Fetched got;
    co_await fetch(url, filePath, onProgress, true, &got);
    // The body is already in the temporary file, so this zero-byte save is there for its commit.
    // The ok test must come first, since save dereferences a file that may be empty.
    if (!got.ok || !save(*got.file, nullptr, 0)) {
        report(onComplete, false);
        co_return;
    }
    report(onComplete, true);
}

Sequence WebDownloader::downloadTextFile(std::string url, std::string filePath,
                                         std::function<void(std::optional<std::string>)> onComplete, Progress onProgress) {
    Fetched got;
    co_await fetch(url, filePath, onProgress, false, &got);
    if (!got.ok) {
        report(onComplete, std::nullopt);
        co_return;
    }
    std::string text(got.body.begin(), got.body.end());
    if (!save(*got.file, text.data(), text.size())) {
        report(onComplete, std::nullopt);
        co_return;
    }
    report(onComplete, std::move(text));
}

Sequence WebDownloader::downloadTexture(std::string url, std::string filePath,
                                        std::function<void(std::optional<Engine::ImageFile>)> onComplete) {
    Fetched got;
    co_await fetch(url, filePath, {}, false, &got);
    if (!got.ok) {
        report(onComplete, std::nullopt);
        co_return;
    }
    Engine::ImageFile image;
    if (!Engine::decodeImage(got.body, image)) {
        Log::error(str("download of ", url, " is not an image"));
        report(onComplete, std::nullopt);
        co_return;
    }
    std::vector<uint8_t> png;
    // The order matters: save runs only once encoding has filled png, whatever image format the
    // server sent.
    if (!Engine::encodePng(image, png) || !save(*got.file, png.data(), png.size())) {
        report(onComplete, std::nullopt);
        co_return;
    }
    report(onComplete, std::move(image));
}

Sequence WebDownloader::downloadAudio(std::string url, std::string filePath, std::function<void(Engine::AudioClipPtr)> onComplete,
                                      Progress onProgress) {
    Fetched got;
    co_await fetch(url, filePath, onProgress, false, &got);
    if (!got.ok) {
        report(onComplete, nullptr);
        co_return;
    }
    // A good response with an empty body passes fetch; the plain and text downloads keep it as an
    // empty file, but here it counts as a failure.
    if (got.body.empty()) {
        Log::error(str("download of ", url, " has no sound"));
        report(onComplete, nullptr);
        co_return;
    }
    if (!save(*got.file, got.body.data(), got.body.size())) {
        report(onComplete, nullptr);
        co_return;
    }
    // The stem drops folder and extension: a target ending in theme.ogg gives a clip named theme.
    report(onComplete, Engine::AudioClip::fromBytes(got.file->target().stem().string(), got.body));
}

} // namespace Keldo
