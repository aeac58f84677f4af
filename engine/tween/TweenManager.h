#pragma once
#include "engine/core/Object.h"
#include "engine/tween/TweenId.h"

namespace Keldo::Engine {

// The process-wide tween runner. It binds itself to the running engine when the first tween is
// made: it advances tweens in the engine's tween phase, in the order they were made, and kills
// linked tweens when their object is switched off or destroyed. When that engine goes, its
// tweens are dropped without callbacks. Callbacks may make and kill tweens at any time,
// including the tween that is calling.
class TweenManager {
public:
    // Room the game expects to need; kept for reference, nothing is refused beyond it.
    static void setCapacity(int tweens, int sequences);
    static int tweenCapacity();
    static int sequenceCapacity();

    // Kill the active tweens and sequences (not those inside a sequence) with this tag or on
    // this target; with complete, each ends first as by complete(). Returns how many.
    static int kill(const TweenId& id, bool complete = false);
    static int killTarget(const Object* target, bool complete = false);

    // Active tweens and sequences, not counting those inside a sequence.
    static int activeCount();
};

} // namespace Keldo::Engine
