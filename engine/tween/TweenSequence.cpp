/*
 * Builds a sequence's timeline as a list of items with start times, while duration and
 * lastItemStart track its end and the latest placement. The append, join and insert calls only
 * choose a time; place and placeCallback do the checks and the bookkeeping. A refused item leaves
 * the timeline as it was, and chained calls carry on.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace Keldo::Engine {

using TweenDetail::SequenceItem;
using TweenDetail::TweenCore;

namespace {
// The timeline is fixed once the sequence runs, or once it is itself inside a sequence.
TweenCore* openSequence(const TweenHandle& handle) {
    TweenCore* s = handle.core();
    if (!s) return nullptr;
    // A delay that has begun to elapse closes the sequence even before started is set. Refusing
    // nested sequences also rules out cycles: one that already contains this sequence cannot be
    // added to it.
    if (s->started || s->delayElapsed > 0 || s->parent) {
        Log::once("tween-sequence-closed", "items added to a sequence that is running or nested were ignored");
        return nullptr;
    }
    return s;
}
} // namespace

TweenSequence TweenSequence::create() { return TweenSequence(TweenDetail::create(true)); }

TweenSequence& TweenSequence::place(double at, const TweenHandle& tween) {
    TweenCore* s = openSequence(*this);
    if (!s) return *this;
    TweenCore* c = tween.core();
    if (!c) {
        Log::once("tween-sequence-dead", "a tween that is no longer active was added to a sequence; ignored");
        return *this;
    }
    if (c == s || c->parent || c->started || c->delayElapsed > 0) {
        Log::once("tween-sequence-refused",
                  "a tween already running, in a sequence, or the sequence itself was added to a sequence; ignored");
        return *this;
    }
    // The loop count is changed before span() is read below, so the length is taken with one loop.
    if (c->endless()) {
        Log::once("tween-sequence-endless", "an endless tween inside a sequence plays one loop");
        c->loops = 1;
    }
    c->parent = s;
    at = std::max(0.0, at);
    s->items.push_back(SequenceItem{c, {}, at, false});
    s->lastItemStart = at;
    // With duration 3, a tween of span 2 placed at 2 moves the end to 4; placed at 0.5 it leaves
    // 3.
    s->duration = std::max(s->duration, at + c->span());
    return *this;
}

TweenSequence& TweenSequence::placeCallback(double at, std::function<void()> callback) {
    TweenCore* s = openSequence(*this);
    if (!s) return *this;
    at = std::max(0.0, at);
    s->items.push_back(SequenceItem{nullptr, std::move(callback), at, false});
    // A callback takes up no time, yet a following join starts at it.
    s->lastItemStart = at;
    s->duration = std::max(s->duration, at);
    return *this;
}

TweenSequence& TweenSequence::append(const TweenHandle& tween) {
    TweenCore* s = core();
    // Without a core the 0 is never used, as place returns first.
    return place(s ? s->duration : 0, tween);
}

TweenSequence& TweenSequence::join(const TweenHandle& tween) {
    TweenCore* s = core();
    return place(s ? s->lastItemStart : 0, tween);
}

TweenSequence& TweenSequence::insert(float atSeconds, const TweenHandle& tween) { return place(atSeconds, tween); }

TweenSequence& TweenSequence::appendInterval(float seconds) {
    if (TweenCore* s = openSequence(*this)) {
        // A join after an interval starts together with the interval, not after it.
        s->lastItemStart = s->duration;
        s->duration += std::max(0.f, seconds);
    }
    return *this;
}

TweenSequence& TweenSequence::appendCallback(std::function<void()> callback) {
    TweenCore* s = core();
    return placeCallback(s ? s->duration : 0, std::move(callback));
}

TweenSequence& TweenSequence::insertCallback(float atSeconds, std::function<void()> callback) {
    return placeCallback(atSeconds, std::move(callback));
}

} // namespace Keldo::Engine
