#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/net/Http.h"
#include "engine/render/ImageFile.h"
#include "engine/time/Sequence.h"

namespace Keldo {

// Downloads over HTTP GET into files under the persistent-data folder. Each operation returns
// a sequence for the caller to start on a component; it ends with the request, and abandoning
// it cancels the request without a call-back. The file is written whole (temporary file, then
// rename) or not at all, through a folder handle opened before the request without following
// links (ConfinedFile). download() streams the body to the temporary file as it arrives.
//
// Failure (the call-back gets false, or none) when: the target path is refused (it leads
// outside the persistent-data folder, or through a link; reported at once, nothing is sent),
// the request fails to connect or times out, the server answers with a status of 400 or more
// or with 204 or 304 (no file), the body goes over options().maxBytes, or the file cannot be
// written. Nothing is written on a failure. onProgress, when given, receives the request just
// before it is sent.
class WebDownloader {
public:
    using Progress = std::function<void(Engine::HttpRequest&)>;

    static Engine::Sequence download(std::string url, std::string filePath, std::function<void(bool)> onComplete,
                                     Progress onProgress = {});
    static Engine::Sequence downloadTextFile(std::string url, std::string filePath,
                                             std::function<void(std::optional<std::string>)> onComplete,
                                             Progress onProgress = {});
    // None, and no file, when the response is no image; the file holds the image as PNG.
    static Engine::Sequence downloadTexture(std::string url, std::string filePath,
                                            std::function<void(std::optional<Engine::ImageFile>)> onComplete);
    // The clip is named after the file (without its extension); the file holds the raw bytes.
    static Engine::Sequence downloadAudio(std::string url, std::string filePath,
                                          std::function<void(Engine::AudioClipPtr)> onComplete, Progress onProgress = {});

    // Connect and overall time-outs and the size limit of every download.
    static const Engine::HttpOptions& options();
    static void setOptions(Engine::HttpOptions options);
};

} // namespace Keldo
