/*
 * Resolves a level's image id to a picture and shows it. load settles built-in and cached pictures
 * at once and leaves the rest to the fetchAndShow sequence. Cached and fetched files both go
 * through loadCachedImage, so the same size and decoding checks apply to each. A decoded picture
 * is registered under a sprite name made from its id, and the image is then pointed at that name.
 * Failures on the way are logged or reported as false rather than thrown to the caller.
 */
#include "Game/Accessories/BackgroundImageLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "AssetData/LevelAsset.h"
#include "Game/Accessories/LevelImagePaths.h"
#include "Helper/FirebaseHelper.h"
#include "Helper/StorageFolders.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/render/SpriteImages.h"

namespace Keldo {

using Engine::Log;
using Engine::str;
namespace fs = std::filesystem;

namespace {
// The callback is optional, and calling an empty std::function would throw.
void report(const BackgroundImageLoader::OnLoaded& onLoaded, bool shown) {
    if (onLoaded) onLoaded(shown);
}

// Best effort: a failed removal is ignored through ec, and a path that confine refuses by throwing
// is only logged, so callers carry on either way.
void removeFile(const std::string& shortPath) {
    try {
        std::error_code ec;
        fs::remove(StorageFolders::confine(shortPath), ec);
    } catch (const std::exception& e) {
        Log::error(e.what());
    }
}
} // namespace

void BackgroundImageLoader::load(const LevelAsset& levelAsset, OnLoaded onLoaded) {
    stopAllSequences(); // a load that is still fetching would show the wrong level later
    const std::string id = levelAsset.imageId;
    if (!id.empty() && id.front() == LevelImagePaths::kBuiltInMarker) {
        // The marker is one character, so substr(1) leaves the bare picture name.
        applyTexture(AssetLoader::getBackgroundImageGirl(id.substr(1)));
        report(onLoaded, true);
        return;
    }
    // An id without a file path ends here, before the storage or the network is touched.
    const std::optional<std::string> shortPath = LevelImagePaths::shortPath(id);
    if (!shortPath) {
        report(onLoaded, false);
        return;
    }
    bool cached = false;
    try {
        cached = StorageFolders::doesFileExist(*shortPath);
    } catch (const std::exception& e) {
        Log::error(str("level picture ", id, ": ", e.what()));
        report(onLoaded, false);
        return;
    }
    if (cached) {
        Log::info(str("level picture ", id, " is cached"));
        // Success returns here; a damaged file is removed and control falls through to the fetch
        // below.
        if (loadCachedImage(id, *shortPath)) {
            report(onLoaded, true);
            return;
        }
        Log::error(str("cached level picture ", id, " is damaged: it is fetched again"));
        removeFile(*shortPath);
    } else {
        Log::info(str("level picture ", id, " is to be downloaded"));
    }
    // Tested only after the cache, so a loader that is switched off can still show a built-in or
    // cached picture; only fetching needs a running sequence.
    if (!isActiveAndEnabled()) {
        Log::error(str("level picture ", id, " cannot be fetched: its loader is switched off"));
        report(onLoaded, false);
        return;
    }
    startSequence(fetchAndShow(id, *shortPath, std::move(onLoaded)));
}

// The strings and the callback are taken by value because the sequence outlives the call to load,
// whose locals would be gone after the first suspension.
Engine::Sequence BackgroundImageLoader::fetchAndShow(std::string imageId, std::string shortPath, OnLoaded onLoaded) {
    bool fetched = false;
    // Capturing by reference works because fetched lives in the sequence's own frame across the
    // wait. It stays false unless the download reports success.
    auto done = [&fetched](bool ok) { fetched = ok; };
    // The dereference relies on cloudPath giving a value for each id that shortPath accepts; load
    // lets no other id get this far.
    co_await FirebaseHelper::downloadFileSequence(*LevelImagePaths::cloudPath(imageId), shortPath, done);
    if (!fetched) {
        Log::error(str("level picture ", imageId, " could not be downloaded"));
        report(onLoaded, false);
        co_return;
    }
    if (!loadCachedImage(imageId, shortPath)) {
        Log::error(str("downloaded level picture ", imageId, " is no usable picture: it is not kept"));
        // If the file stayed, the next load would take it for a cached picture and fail on it
        // before fetching again.
        removeFile(shortPath);
        report(onLoaded, false);
        co_return;
    }
    report(onLoaded, true);
}

// Only stores the file: nothing is decoded or shown here, so an unusable picture comes to light
// when it is later read.
void BackgroundImageLoader::downloadImage(std::string imageId, std::function<void(bool)> onDone) {
    const std::optional<std::string> shortPath = LevelImagePaths::shortPath(imageId);
    if (!shortPath || !isActiveAndEnabled()) {
        if (onDone) onDone(false);
        return;
    }
    try {
        StorageFolders::ensureFolderExists(LevelImagePaths::kLevelFolder);
    } catch (const std::exception& e) {
        Log::error(str("level picture ", imageId, ": ", e.what()));
        if (onDone) onDone(false);
        return;
    }
    startSequence(FirebaseHelper::downloadFileSequence(*LevelImagePaths::cloudPath(imageId), *shortPath, std::move(onDone)));
}

void BackgroundImageLoader::applyTexture(const std::string& spriteName) {
    if (Engine::Image* target = image.get()) target->setSprite(spriteName);
}

void BackgroundImageLoader::applyTexture(const std::string& spriteName, Engine::ImageFile texture) {
    // Registered first, so the name already stands for the new picture when the image switches to
    // it.
    Engine::SpriteImages::set(spriteName, std::move(texture));
    applyTexture(spriteName);
}

bool BackgroundImageLoader::loadCachedImage(const std::string& imageId, const std::string& shortPath) {
    std::optional<Engine::ImageFile> texture = readTextureFile(shortPath);
    if (!texture) return false;
    applyTexture(spriteNameOf(imageId), std::move(*texture));
    return true;
}

std::optional<Engine::ImageFile> BackgroundImageLoader::readTextureFile(const std::string& shortPath) {
    try {
        const fs::path file = StorageFolders::confine(shortPath);
        std::error_code ec;
        // The size is read before the content, so an oversized file is never pulled into memory. A
        // file of exactly the limit passes.
        const uintmax_t size = fs::file_size(file, ec);
        if (ec) {
            Log::error(str("picture ", shortPath, " cannot be read: ", ec.message()));
            return std::nullopt;
        }
        if (size > LevelImagePaths::kMaxFileBytes) {
            Log::error(str("picture ", shortPath, " is refused: ", size, " bytes is over the limit of ", LevelImagePaths::kMaxFileBytes));
            return std::nullopt;
        }
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Engine::ImageFile picture;
        // A failed open sets the fail bit without the end-of-file bit, which is what this catches.
        if (!in.good() && !in.eof()) {
            Log::error(str("picture ", shortPath, " cannot be read"));
            return std::nullopt;
        }
        if (!Engine::decodeImage(bytes, picture)) {
            Log::error(str("picture ", shortPath, " holds no picture"));
            return std::nullopt;
        }
        // A small file can decode to a very large picture, so the sides have their own limit
        // besides the byte count.
        if (picture.width > LevelImagePaths::kMaxPictureSide || picture.height > LevelImagePaths::kMaxPictureSide) {
            Log::error(str("picture ", shortPath, " is refused: ", picture.width, "x", picture.height, " is over the limit of ",
                           LevelImagePaths::kMaxPictureSide));
            return std::nullopt;
        }
        return picture;
    } catch (const std::exception& e) {
        Log::error(str("picture ", shortPath, ": ", e.what()));
        return std::nullopt;
    }
}

} // namespace Keldo
