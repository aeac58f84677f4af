#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Keldo {

struct LevelAsset;

// Shows a level's picture in a UI image: one built into the game (an id with the built-in
// marker; no file is touched), else the file cached in the level folder, else one fetched from
// the cloud storage into that folder first (see LevelImagePaths).
//
// A cached file that cannot be decoded is logged, deleted and fetched again once. Every load
// ends in exactly one call of its onLoaded (unless this loader goes first, or a later load
// replaces it): true once the picture shows, false (logged) when it cannot be shown; the
// image then keeps what it showed.
class BackgroundImageLoader : public Engine::Component {
public:
    KELDO_CLONEABLE(BackgroundImageLoader)
    BackgroundImageLoader() = default;

    using OnLoaded = std::function<void(bool)>;

    Engine::Ref<Engine::Image> image;

    void load(const LevelAsset& levelAsset, OnLoaded onLoaded = {});
    // Fetches the cloud copy of the picture into the level folder.
    void downloadImage(std::string imageId, std::function<void(bool)> onDone);
    // Shows a picture built into the game, by sprite name.
    void applyTexture(const std::string& spriteName);
    // Shows a decoded picture under `spriteName`.
    void applyTexture(const std::string& spriteName, Engine::ImageFile texture);
    // False (logged) when the file is missing, too large or no picture.
    bool loadCachedImage(const std::string& imageId, const std::string& shortPath);
    // The picture in a file of the persistent-data folder, decoded by the engine; none when it
    // is missing, larger than the limits or no picture.
    static std::optional<Engine::ImageFile> readTextureFile(const std::string& shortPath);
    // The sprite name a downloaded picture is shown under.
    static std::string spriteNameOf(const std::string& imageId) { return "LevelImage/" + imageId; }

    void remapReferences(const Engine::CloneMap& map) override { image = map.map(image); }

protected:
    BackgroundImageLoader(const BackgroundImageLoader&) = default;

private:
    Engine::Sequence fetchAndShow(std::string imageId, std::string shortPath, OnLoaded onLoaded);
};

} // namespace Keldo
