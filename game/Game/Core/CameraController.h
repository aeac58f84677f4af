#pragma once
#include <functional>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "ZorvFoundation/Utility/TaskQueue.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace Keldo {

// Moves and zooms the scene's main camera on the run's game clock (RunClock; on the engine's
// scaled time where no run clock is installed): single moves, relative moves, zooms, a move
// with a zoom, and a queue of such actions run strictly one after another, each followed by
// its own call-back. Move targets are clamped into [minBounds, maxBounds] with z = -10. A
// duration of 0 or less jumps at once and runs the call-back within the call.
//
// Moves started directly run at the same time and fight over the camera; they freeze while
// the run is paused. The main camera is taken when the controller starts.
class CameraController : public SingletonBehaviour<CameraController> {
public:
    KELDO_CLONEABLE(CameraController)
    CameraController() = default;

    static constexpr float DEFAULT_DURATION = 0.8f;
    static constexpr float kCameraZ = -10.f;
    using Action = std::function<void()>;

    Engine::Vec2 maxBounds{}, minBounds{};

    Engine::Camera* mainCamera() const { return mainCamera_.get(); }

    void moveTo(Engine::Vec3 targetPosition, Action onComplete = {}, float duration = DEFAULT_DURATION);
    void moveByDirector(Engine::Vec3 director, Action onComplete = {}, float duration = DEFAULT_DURATION);
    void zoomTo(float newSize, float duration = DEFAULT_DURATION, Action onComplete = {});
    void changeTo(Engine::Vec3 targetPosition, float targetSize, Action onComplete = {}, float duration = DEFAULT_DURATION);
    // A relative entry is measured from where the camera is when it starts.
    void addToQueueCamera(Engine::Vec3 positon, bool isMoveByDirector, Action callBack = {}, float duration = DEFAULT_DURATION);
    void addToQueueCamera(Engine::Vec3 targetPos, float targetSize, Action callBack = {}, float duration = DEFAULT_DURATION);
    // Drops the queue's completion action and every waiting entry; a running move goes on.
    void clearQueueCamera();
    int queuedCount() const { return cameraQueue_ ? cameraQueue_->count() : 0; }

    void onCreate() override;
    void onStart() override;

protected:
    CameraController(const CameraController& other)
        : SingletonBehaviour<CameraController>(other), maxBounds(other.maxBounds), minBounds(other.minBounds) {}

private:
    Engine::Sequence timedMove(Engine::Vec3 target, float duration, Action onComplete);
    Engine::Sequence timedZoom(float newSize, float duration, Action onComplete);
    void enqueue(std::function<void(Action)> run);

    Engine::Ref<Engine::Camera> mainCamera_;
    std::unique_ptr<TaskQueue> cameraQueue_;
};

} // namespace Keldo
