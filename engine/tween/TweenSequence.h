#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace Keldo::Engine {

// A timeline of tweens, intervals and callbacks, played as one tween: it has its own delay,
// loops, ease (Linear unless set; it bends the timeline's time), link and callbacks. A tween
// added to it is taken over by it: from then on it runs, loops and dies only with the sequence,
// and its start values are read when the timeline reaches it. Add items in the frame the
// sequence is made, before it starts; later additions, tweens already running or in another
// sequence, and the sequence itself are refused with a log line. Tweens with endless loops
// play one loop. Callbacks run when the timeline passes them going forwards.
class TweenSequence final : public TweenSettings<TweenSequence> {
public:
    TweenSequence() = default;

    static TweenSequence create();

    // Places the tween at the current end.
    TweenSequence& append(const TweenHandle& tween);
    // Places the tween at the start of the last item added.
    TweenSequence& join(const TweenHandle& tween);
    TweenSequence& insert(float atSeconds, const TweenHandle& tween);
    TweenSequence& appendInterval(float seconds);
    TweenSequence& appendCallback(std::function<void()> callback);
    TweenSequence& insertCallback(float atSeconds, std::function<void()> callback);

private:
    explicit TweenSequence(const TweenDetail::TweenCore* core) : TweenSettings<TweenSequence>(TweenHandle(core)) {}
    TweenSequence& place(double at, const TweenHandle& tween);
    TweenSequence& placeCallback(double at, std::function<void()> callback);
};

} // namespace Keldo::Engine
