/*
 * Moves and zooms the camera with coroutines that step on the run's clock. Each public call ends
 * in timedMove, timedZoom or both; queued entries go through the same calls and pass on a finish
 * action that lets the queue continue. The queue exists from onCreate on and the camera from
 * onStart on, so queue calls made before onCreate have nothing to work with.
 */
#include "Game/Core/CameraController.h"

#include <algorithm>

#include "Game/Core/RunClock.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Keldo {

using Engine::Vec3;

namespace {
// Bounds set the wrong way round give the lower one rather than undefined behaviour.
float clampInto(float value, float low, float high) { return std::max(low, std::min(value, high)); }
} // namespace

void CameraController::onCreate() {
    SingletonBehaviour<CameraController>::onCreate();
    cameraQueue_ = std::make_unique<TaskQueue>(0.f);
}

void CameraController::onStart() { mainCamera_ = Engine::Camera::main(); }

void CameraController::moveTo(Vec3 targetPosition, Action onComplete, float duration) {
    startSequence(timedMove(targetPosition, duration, std::move(onComplete)));
}

// Measured from the camera's place at the time of the call, or from the origin without a camera.
// The sum is clamped afterwards: from x = 4, a step of 3 with a maximum of 5 ends at 5.
void CameraController::moveByDirector(Vec3 director, Action onComplete, float duration) {
    Engine::Camera* camera = mainCamera_.get();
    const Vec3 from = camera ? camera->transform()->position() : Vec3{};
    moveTo(from + director, std::move(onComplete), duration);
}

void CameraController::zoomTo(float newSize, float duration, Action onComplete) {
    startSequence(timedZoom(newSize, duration, std::move(onComplete)));
}

void CameraController::changeTo(Vec3 targetPosition, float targetSize, Action onComplete, float duration) {
    // Zoom goes first and without a call-back: at a duration of 0 the size is then already set
    // when the move's call-back runs.
    zoomTo(targetSize, duration);
    moveTo(targetPosition, std::move(onComplete), duration);
}

void CameraController::enqueue(std::function<void(Action)> run) {
    cameraQueue_->enqueue(std::make_shared<QueuedTask>([run = std::move(run)](std::function<void()> done) { run(std::move(done)); }));
}

void CameraController::addToQueueCamera(Vec3 positon, bool isMoveByDirector, Action callBack, float duration) {
    enqueue([this, positon, isMoveByDirector, callBack = std::move(callBack), duration](Action done) {
        // The caller's call-back runs before done(), so it has ended before the queue is told to
        // go on. An entry that never calls done() would hold up those behind it.
        auto finish = [callBack, done = std::move(done)] {
            if (callBack) callBack();
            done();
        };
        if (isMoveByDirector)
            moveByDirector(positon, finish, duration);
        else
            moveTo(positon, finish, duration);
    });
}

void CameraController::addToQueueCamera(Vec3 targetPos, float targetSize, Action callBack, float duration) {
    enqueue([this, targetPos, targetSize, callBack = std::move(callBack), duration](Action done) {
        auto finish = [callBack, done = std::move(done)] {
            if (callBack) callBack();
            done();
        };
        changeTo(targetPos, targetSize, finish, duration);
    });
}

void CameraController::clearQueueCamera() {
    cameraQueue_->setOnComplete({}, true);
    cameraQueue_->clear();
}

// Parameters are taken by value because the coroutine outlives the call that starts it.
Engine::Sequence CameraController::timedMove(Vec3 target, float duration, Action onComplete) {
    // With both bounds left at zero, each target becomes x = 0, y = 0.
    target.x = clampInto(target.x, minBounds.x, maxBounds.x);
    target.y = clampInto(target.y, minBounds.y, maxBounds.y);
    target.z = kCameraZ;
    Engine::Camera* camera = mainCamera_.get();
    if (!camera) {
        Engine::Log::once("camera-controller-no-camera", "the camera controller has no main camera: moves end at once");
    } else {
        const Vec3 start = camera->transform()->position();
        float elapsed = 0;
        while (elapsed < duration) {
            // The camera may go away during a wait, so it is fetched again on each step.
            camera = mainCamera_.get();
            if (!camera) break;
            camera->transform()->setPosition(start + (target - start) * std::clamp(elapsed / duration, 0.f, 1.f));
            elapsed += RunClock::tickTime();
            co_await RunClock::waitWhileBusy();
        }
        // The loop stops short of the end: with 0.8 s and steps of 0.1 s its last position is 87.5
        // % of the way. This sets the exact target.
        if ((camera = mainCamera_.get())) camera->transform()->setPosition(target);
    }
    // Reached without a camera too, since a queued entry waits for this call.
    if (onComplete) onComplete();
}

// Works like timedMove, but the size is not clamped and a missing camera is not logged.
Engine::Sequence CameraController::timedZoom(float newSize, float duration, Action onComplete) {
    Engine::Camera* camera = mainCamera_.get();
    if (camera) {
        const float start = camera->orthographicSize();
        float elapsed = 0;
        while (elapsed < duration) {
            camera = mainCamera_.get();
            if (!camera) break;
            camera->setOrthographicSize(start + (newSize - start) * std::clamp(elapsed / duration, 0.f, 1.f));
            elapsed += RunClock::tickTime();
            co_await RunClock::waitWhileBusy();
        }
        if ((camera = mainCamera_.get())) camera->setOrthographicSize(newSize);
    }
    if (onComplete) onComplete();
}

} // namespace Keldo
