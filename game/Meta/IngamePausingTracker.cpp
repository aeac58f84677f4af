/*
 * Keeps one recorded pausing source and at most one pending timer that clears it. Setting a source
 * or asking for a delayed reset stops the older timer first, so a stale timer cannot wipe a newer
 * record.
 */
#include "Meta/IngamePausingTracker.h"

namespace Keldo {

void IngamePausingTracker::onStart() { instance_ = Engine::Ref<IngamePausingTracker>(this); }

void IngamePausingTracker::onApplicationPause(bool paused) {
    if (!paused) resetPausingSourceDelayed(0.f);
}

void IngamePausingTracker::setPausingSource(IngamePausingSource source, float autoResetDelay) {
    pausingSource = source;
    stopResetTimer();
    if (autoResetDelay > 0.f) resetPausingSourceDelayed(autoResetDelay);
}

void IngamePausingTracker::resetPausingSourceDelayed(float delay) {
    if (pausingSource == IngamePausingSource::None) return;
    scheduleReset(delay);
}

void IngamePausingTracker::scheduleReset(float delay) {
    stopResetTimer();
    // invoke with 0 s still waits for the next frame.
    resetTimer_ = invoke(
        [this] {
            // The timer has fired, so its id is dropped: hasPendingReset turns false and
            // stopResetTimer has nothing left to stop.
            resetTimer_ = 0;
            pausingSource = IngamePausingSource::None;
        },
        delay);
}

void IngamePausingTracker::stopResetTimer() {
    if (resetTimer_ != 0) stopSequence(resetTimer_);
    resetTimer_ = 0;
}

} // namespace Keldo
