#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Keldo {

class TouchReceiver;

// The board camera: dragged within limits by the board's touch area, and following the token
// vertically 0.1 game seconds after each MoveCameraEvent (not in a boss round).
class MetaMapDragging : public SingletonBehaviour<MetaMapDragging>, public IEventListener<MoveCameraEvent> {
public:
    KELDO_CLONEABLE(MetaMapDragging)
    MetaMapDragging() = default;

    float multiplier = 1.f; // world units per unit of drag

    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    void setLimit(float up, float down, float left, float right);
    // Switches the board's touch area on or off: camera drags and tile taps stop together.
    void setDraggable(bool isDraggable);
    void moveCamera(Engine::Vec3 targetPosition, bool isBossRound, float duration);
    void setTileSize(float, float) {}
    // A drag step in world units.
    void drag(Engine::Vec3 delta);

    float limitUp() const { return limitUp_; }
    float limitDown() const { return limitDown_; }
    float limitLeft() const { return limitLeft_; }
    float limitRight() const { return limitRight_; }

    void OnEvent(MoveCameraEvent record) override;

protected:
    MetaMapDragging(const MetaMapDragging&) = default;

private:
    Engine::Transform* cameraTransform() const;

    float limitUp_ = 0.f, limitDown_ = 0.f, limitLeft_ = 0.f, limitRight_ = 0.f;
    bool listening_ = false;
    Engine::Tween follow_;
};

} // namespace Keldo
