#pragma once

namespace Keldo {

// Saving data assets belongs to editing the game data; the game itself saves none.
class AssetSaveStub {
public:
    template <typename T> static void saveAssets(const T& listObject) {}
};

} // namespace Keldo
