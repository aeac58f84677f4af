#include "Helper/WebDownloader.h"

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

Engine::HttpOptions& currentOptions() {
    static Engine::HttpOptions options{10.0, 60.0};
    return options;
}

// The confined target with its folder made; nullopt (logged) when it is refused.
std::optional<fs::path> prepareTarget(const std::string& url, const std::string& filePath) {
    try {
        fs::path target = StorageFolders::confine(filePath);
        StorageFolders::ensureFolderExists(target.parent_path().string());
        return target;
    } catch (const std::exception& e) {
        Log::error(str("download of ", url, " refused: ", e.what()));
        return std::nullopt;
    }
}

bool received(const HttpRequest& request) {
    const HttpResponse& r = request.response();
    if (r.ok) return true;
    Log::error(str("download of ", request.url(), " failed: ", r.error));
    return false;
}

bool save(const fs::path& target, const void* data, size_t size) {
    try {
        StorageFolders::writeFileAtomically(target, data, size);
        return true;
    } catch (const std::exception& e) {
        Log::error(e.what());
        return false;
    }
}

struct Fetched {
    bool ok = false;
    fs::path target;
    std::vector<uint8_t> body;
};

// Confines the target, sends the request and waits for it; out->ok once a good response came.
Sequence fetch(std::string url, std::string filePath, WebDownloader::Progress onProgress, Fetched* out) {
    auto target = prepareTarget(url, filePath);
    if (!target) co_return;
    HttpRequest request(url, WebDownloader::options());
    if (onProgress) onProgress(request);
    request.send();
    auto done = [&request] { return request.isDone(); };
    co_await Engine::waitUntil(done);
    if (!received(request)) co_return;
    out->target = *target;
    out->body = request.response().body;
    out->ok = true;
}

template <typename T, typename... Args> void report(const std::function<void(T)>& onComplete, Args&&... value) {
    if (onComplete) onComplete(T(std::forward<Args>(value)...));
}

} // namespace

const Engine::HttpOptions& WebDownloader::options() { return currentOptions(); }
void WebDownloader::setOptions(Engine::HttpOptions options) { currentOptions() = options; }

Sequence WebDownloader::download(std::string url, std::string filePath, std::function<void(bool)> onComplete, Progress onProgress) {
    Fetched got;
    co_await fetch(url, filePath, onProgress, &got);
    if (!got.ok) {
        report(onComplete, false);
        co_return;
    }
    if (got.body.empty()) {
        Log::info(str("download of ", url, " has no data"));
    } else if (!save(got.target, got.body.data(), got.body.size())) {
        report(onComplete, false);
        co_return;
    }
    report(onComplete, true);
}

Sequence WebDownloader::downloadTextFile(std::string url, std::string filePath,
                                         std::function<void(std::optional<std::string>)> onComplete, Progress onProgress) {
    Fetched got;
    co_await fetch(url, filePath, onProgress, &got);
    if (!got.ok) {
        report(onComplete, std::nullopt);
        co_return;
    }
    std::string text(got.body.begin(), got.body.end());
    if (!text.empty() && !save(got.target, text.data(), text.size())) {
        report(onComplete, std::nullopt);
        co_return;
    }
    report(onComplete, std::move(text));
}

Sequence WebDownloader::downloadTexture(std::string url, std::string filePath,
                                        std::function<void(std::optional<Engine::ImageFile>)> onComplete) {
    Fetched got;
    co_await fetch(url, filePath, {}, &got);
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
    if (!Engine::encodePng(image, png) || !save(got.target, png.data(), png.size())) {
        report(onComplete, std::nullopt);
        co_return;
    }
    report(onComplete, std::move(image));
}

Sequence WebDownloader::downloadAudio(std::string url, std::string filePath, std::function<void(Engine::AudioClipPtr)> onComplete,
                                      Progress onProgress) {
    Fetched got;
    co_await fetch(url, filePath, onProgress, &got);
    if (!got.ok) {
        report(onComplete, nullptr);
        co_return;
    }
    if (got.body.empty()) {
        Log::error(str("download of ", url, " has no sound"));
        report(onComplete, nullptr);
        co_return;
    }
    if (!save(got.target, got.body.data(), got.body.size())) {
        report(onComplete, nullptr);
        co_return;
    }
    report(onComplete, Engine::AudioClip::fromBytes(got.target.stem().string(), got.body));
}

} // namespace Keldo
