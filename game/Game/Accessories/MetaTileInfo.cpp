/*
 * Links the board's touch events to the tile info popup. On a press, the receiver's screen
 * position is converted to a world point, the nearest tile of the round is looked up, and its
 * popup is kept in a Ref so that the release can close it.
 */
#include "Game/Accessories/MetaTileInfo.h"

#include <cmath>

#include "Game/Accessories/TouchReceiver.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Round.h"
#include "Game/Core/RunPopups.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/Tile.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Ui/UiWidthScaler.h"
#include "engine/render/Camera.h"

namespace Keldo {

using namespace Engine;

void MetaTileInfo::onStart() {
    // Replaces the field's default, so the touch box follows the width scale: a scale of 0.8 gives
    // a radius of 0.4.
    touchRadius = 0.5f * UiWidthScaler::WidthScaleAll();
    if (TouchReceiver* receiver = TouchReceiver::instance()) {
        // The receiver keeps its listeners, so they may outlive this component; through the Ref
        // they then do nothing.
        Ref<MetaTileInfo> self(this);
        receiver->addTouchListener(
            [self] {
                if (MetaTileInfo* info = self.get()) info->checkTouchingOnTile();
            },
            [self] {
                if (MetaTileInfo* info = self.get()) info->closeTileInfo();
            });
    }
}

bool MetaTileInfo::isTouchingInsideTile(Vec3 worldPoint, const Tile& tile) const {
    const Vec3 c = tile.transform()->position();
    return std::fabs(worldPoint.x - c.x) < touchRadius && std::fabs(worldPoint.y - c.y) < touchRadius;
}

Tile* MetaTileInfo::tileUnder(Vec3 worldPoint) const {
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    Round* r = map ? map->round() : nullptr;
    if (!r) return nullptr;
    Tile* best = nullptr;
    float bestDistance = 0.f;
    for (int i = 0; i < r->tileCount(); ++i) {
        Tile* t = r->tileAt(i);
        if (!t) continue;
        const Vec3 c = t->transform()->position();
        // Squared distance is enough for comparing; z plays no part.
        const float d = (c.x - worldPoint.x) * (c.x - worldPoint.x) + (c.y - worldPoint.y) * (c.y - worldPoint.y);
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    // The nearest tile may still be too far off: with a radius of 0.5, a point 0.6 to the side of
    // its centre gives null.
    return best && isTouchingInsideTile(worldPoint, *best) ? best : nullptr;
}

void MetaTileInfo::checkTouchingOnTile() {
    TouchReceiver* receiver = TouchReceiver::instance();
    Camera* camera = Camera::main();
    if (!receiver || !camera) return;
    const Vec3 at = receiver->touchDownPosition();
    Tile* tile = tileUnder(camera->screenToWorld({at.x, at.y}));
    // Stored before the null test, so a press beside the tiles also clears the last touched tile.
    lastTouched_ = Ref<Tile>(tile);
    if (!tile) return;
    tileInfoPopup_ = Ref<Popup>(RunPopups::showTileInfo(tile));
}

void MetaTileInfo::closeTileInfo() {
    if (Popup* popup = tileInfoPopup_.get()) popup->close();
    tileInfoPopup_.reset();
}

} // namespace Keldo
