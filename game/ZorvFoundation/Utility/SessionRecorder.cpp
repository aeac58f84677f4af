#include "ZorvFoundation/Utility/SessionRecorder.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Keldo {

void SessionRecorder::onCreate() {
    if (instance_) return;
    instance_ = Engine::Ref<SessionRecorder>(this);
    // The lobby reads the last result after the run's scene is gone.
    gameObject()->dontDestroyOnLoad();
}

void SessionRecorder::saveTimeScaleNSetNewOne(float newTimeScale) {
    savedTimeScale_ = Engine::Time::timeScale();
    Engine::Time::setTimeScale(newTimeScale);
}

void SessionRecorder::restoreSavedTimeScale() { Engine::Time::setTimeScale(savedTimeScale_); }

} // namespace Keldo
