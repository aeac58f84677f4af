#pragma once
#include "engine/time/Sequence.h"

#include "engine/scene/Component.h"

namespace Keldo {

enum class IngamePausingSource { None = 0, Ad = 1, Iap = 2, Rating = 3, Sharing = 4 };

// Records which of the game's own actions (an advert, a purchase dialog, the rating prompt) sent
// the player out of the app, so that pause and focus handlers can tell it from the player leaving.
// The record is forgotten by a scheduled reset (scaled game time; a delay of 0 waits one frame) or
// one frame after the app returns to the foreground. Callers skip the call when instance() is none.
class IngamePausingTracker : public Engine::Component {
public:
    // Set on the first frame; nullptr before and once the tracker is gone.
    static IngamePausingTracker* instance() { return instance_.get(); }

    IngamePausingSource pausingSource = IngamePausingSource::None;

    void onStart() override;
    void onApplicationPause(bool paused) override;

    // Replaces the source and cancels a pending reset; a delay above 0 schedules a new one.
    void setPausingSource(IngamePausingSource source, float autoResetDelay);
    // Restarts the reset timer with this delay; nothing while no source is recorded.
    void resetPausingSourceDelayed(float delay);
    void resetPausingSource() { pausingSource = IngamePausingSource::None; }
    bool isPausedByIngameSource() const { return pausingSource != IngamePausingSource::None; }
    bool hasPendingReset() const { return resetTimer_ != 0; }

private:
    void scheduleReset(float delay);
    void stopResetTimer();

    Engine::SequenceId resetTimer_ = 0;
    static inline Engine::Ref<IngamePausingTracker> instance_;
};

} // namespace Keldo
