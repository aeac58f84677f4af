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

template <typename T, typename... Args> void report(const std::function<void(T)>& onComplete, Args&&... value) {
    if (onComplete) onComplete(T(std::forward<Args>(value)...));
}

} // namespace

const Engine::HttpOptions& WebDownloader::options() { return currentOptions(); }
void WebDownloader::setOptions(Engine::HttpOptions options) { currentOptions() = options; }

Sequence WebDownloader::download(std::string url, std::string filePath, std::function<void(bool)> onComplete, Progress onProgress) {
    auto target = prepareTarget(url, filePath);
    if (!target) {
        report(onComplete, false);
        co_return;
    }
    HttpRequest request(url, options());
    if (onProgress) onProgress(request);
    request.send();
    auto done = [&request] { return request.isDone(); };
    co_await Engine::waitUntil(done);
    if (!received(request)) {
        report(onComplete, false);
        co_return;
    }
    const auto& body = request.response().body;
    if (body.empty()) {
        Log::info(str("download of ", url, " has no data"));
    } else if (!save(*target, body.data(), body.size())) {
        report(onComplete, false);
        co_return;
    }
    report(onComplete, true);
}

Sequence WebDownloader::downloadTextFile(std::string url, std::string filePath,
                                         std::function<void(std::optional<std::string>)> onComplete, Progress onProgress) {
    auto target = prepareTarget(url, filePath);
    if (!target) {
        report(onComplete, std::nullopt);
        co_return;
    }
    HttpRequest request(url, options());
    if (onProgress) onProgress(request);
    request.send();
    auto done = [&request] { return request.isDone(); };
    co_await Engine::waitUntil(done);
    if (!received(request)) {
        report(onComplete, std::nullopt);
        co_return;
    }
    std::string text = request.response().text();
    if (!text.empty() && !save(*target, text.data(), text.size())) {
        report(onComplete, std::nullopt);
        co_return;
    }
    report(onComplete, std::move(text));
}

Sequence WebDownloader::downloadTexture(std::string url, std::string filePath,
                                        std::function<void(std::optional<Engine::ImageFile>)> onComplete) {
    auto target = prepareTarget(url, filePath);
    if (!target) {
        report(onComplete, std::nullopt);
        co_return;
    }
    HttpRequest request(url, options());
    request.send();
    auto done = [&request] { return request.isDone(); };
    co_await Engine::waitUntil(done);
    if (!received(request)) {
        report(onComplete, std::nullopt);
        co_return;
    }
    Engine::ImageFile image;
    if (!Engine::decodeImage(request.response().body, image)) {
        Log::error(str("download of ", url, " is not an image"));
        report(onComplete, std::nullopt);
        co_return;
    }
    std::vector<uint8_t> png;
    if (!Engine::encodePng(image, png) || !save(*target, png.data(), png.size())) {
        report(onComplete, std::nullopt);
        co_return;
    }
    report(onComplete, std::move(image));
}

Sequence WebDownloader::downloadAudio(std::string url, std::string filePath, std::function<void(Engine::AudioClipPtr)> onComplete,
                                      Progress onProgress) {
    auto target = prepareTarget(url, filePath);
    if (!target) {
        report(onComplete, nullptr);
        co_return;
    }
    HttpRequest request(url, options());
    if (onProgress) onProgress(request);
    request.send();
    auto done = [&request] { return request.isDone(); };
    co_await Engine::waitUntil(done);
    if (!received(request)) {
        report(onComplete, nullptr);
        co_return;
    }
    const auto& body = request.response().body;
    if (body.empty()) {
        Log::error(str("download of ", url, " has no sound"));
        report(onComplete, nullptr);
        co_return;
    }
    if (!save(*target, body.data(), body.size())) {
        report(onComplete, nullptr);
        co_return;
    }
    report(onComplete, Engine::AudioClip::fromBytes(target->stem().string(), body));
}

} // namespace Keldo
