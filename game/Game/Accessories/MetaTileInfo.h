#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Camera;
}

namespace Keldo {

class Popup;
class Tile;

// Holding a finger on a tile of the active round shows its tile info; lifting it closes that.
class MetaTileInfo : public Engine::Component {
public:
    KELDO_CLONEABLE(MetaTileInfo)
    MetaTileInfo() = default;

    float unusedValue = 0.f;
    float touchRadius = 0.5f;

    void onStart() override;

    // Strictly within touchRadius of the tile's centre on both x and y.
    bool isTouchingInsideTile(Engine::Vec3 worldPoint, const Tile& tile) const;
    // The nearest tile of the active round to the point (the earlier one on a tie), when the
    // point lies inside it; else null.
    Tile* tileUnder(Engine::Vec3 worldPoint) const;
    void checkTouchingOnTile();
    void closeTileInfo();
    Tile* lastTouchedTile() const { return lastTouched_.get(); }

protected:
    MetaTileInfo(const MetaTileInfo&) = default;

private:
    Engine::Ref<Popup> tileInfoPopup_;
    Engine::Ref<Tile> lastTouched_;
};

} // namespace Keldo
