#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTargets.h"

namespace Keldo::Engine {

class Transform;
namespace TweenDetail { struct TweenCore; }

enum class LoopType { Restart, Yoyo };
enum class LinkBehaviour { KillOnDestroy, KillOnDisable };
// Fast turns the short way to the target orientation; FastBeyond360 runs the Euler angles
// from their current values to the given ones, so 360 means one whole turn.
enum class RotateMode { Fast, FastBeyond360 };

struct TweenAwaiter : WaitAwaiter {
    bool done = false;
    bool await_ready() const noexcept { return done; }
};

// A handle to a tween or a tween sequence. Copies refer to the same tween. Once the tween has
// died (completed, killed, or its linked object gone) every query reports an inactive tween
// and every call does nothing; a handle never reaches a later tween.
//
// Timing: a tween made during a frame first advances in the next frame's tween phase (one made
// between frames, in the coming frame), as a wait begun during a frame does; it runs through
// its delay, then its loops. Start values are read when the delay has passed. The last update sets the end value exactly,
// then onComplete runs, then onKill. A tween inside a sequence is driven by the sequence alone:
// controlling it through its own handle does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    bool isActive() const;
    // Active and not paused (also while waiting out its delay).
    bool isPlaying() const;
    // Seconds played after the delay; with includeLoops false, within the current loop.
    float elapsed(bool includeLoops = true) const;
    // Length after the delay; infinite loops count as one loop when includeLoops is false,
    // and report -1 otherwise.
    float duration(bool includeLoops = true) const;

    void pause();
    void play();
    // Back to the start values (when it had started), paused; play() runs it again.
    void rewind();
    // Jumps to the end: end value, onComplete, onKill. An endless tween ends as after one
    // forward pass.
    void complete();
    void kill(bool complete = false);

    // Awaitable from a Sequence: resumes once the tween is no longer active.
    TweenAwaiter operator co_await() const;

    bool operator==(const TweenHandle&) const = default;

    // Engine use: the handle of a live tween record.
    explicit TweenHandle(const TweenDetail::TweenCore* core);
    TweenDetail::TweenCore* core() const;

protected:
    TweenDetail::TweenCore* controllableCore() const;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The settings shared by tweens and sequences; each returns the handle for chaining. Set a
// tween up before adding it to a sequence.
template <typename Self>
class TweenSettings : public TweenHandle {
public:
    TweenSettings() = default;
    explicit TweenSettings(const TweenHandle& handle) : TweenHandle(handle) {}

    Self& setEase(Ease ease);
    Self& setDelay(float seconds);
    // loops -1 repeats without end. Yoyo plays every second loop backwards.
    Self& setLoops(int loops, LoopType type = LoopType::Restart);
    // TimeMode::Unscaled: advances by real time, so a time scale of 0 does not stop it.
    Self& setUpdate(TimeMode mode);
    Self& setId(TweenId id);
    // Dies with `object`: when it is destroyed, or also when it is switched off. Replaces the
    // default link to the tween's target. nullptr removes the link.
    Self& setLink(Object* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    // The end value is an offset from the start value.
    Self& setRelative(bool relative = true);

    Self& onStart(std::function<void()> callback);
    Self& onUpdate(std::function<void()> callback);
    Self& onComplete(std::function<void()> callback);
    Self& onKill(std::function<void()> callback);

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// A single tween. The factories start it at once (see TweenHandle for timing) with the
// default ease; a tween on a target is linked to that target (KillOnDestroy) and is found by
// TweenManager::killTarget with it. A missing target gives an inactive handle.
class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    Tween(const TweenHandle& handle) : TweenSettings<Tween>(handle) {}

    static Tween move(Transform* target, Vec3 to, float duration);
    static Tween moveX(Transform* target, float to, float duration);
    static Tween moveY(Transform* target, float to, float duration);
    static Tween moveZ(Transform* target, float to, float duration);
    static Tween localMove(Transform* target, Vec3 to, float duration);
    static Tween localMoveX(Transform* target, float to, float duration);
    static Tween localMoveY(Transform* target, float to, float duration);
    static Tween localMoveZ(Transform* target, float to, float duration);
    // Moves to `to` while hopping `numJumps` times `jumpPower` above the straight path.
    static Tween jump(Transform* target, Vec3 to, float jumpPower, int numJumps, float duration);
    static Tween localJump(Transform* target, Vec3 to, float jumpPower, int numJumps, float duration);
    static Tween scale(Transform* target, Vec3 to, float duration);
    static Tween scale(Transform* target, float to, float duration);
    static Tween rotate(Transform* target, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
    static Tween localRotate(Transform* target, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
    // `target` must also be an Object.
    static Tween fade(IAlphaTarget* target, float to, float duration);
    static Tween color(IColorTarget* target, Color to, float duration);
    // Value tweens: the getter is read at the start, the setter gets every new value. They have
    // no target and are linked only through setLink.
    static Tween floatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    // The setter sees the value rounded half to even.
    static Tween intTo(std::function<int()> getter, std::function<void(int)> setter, int to, float duration);
    // Calls `action` after `seconds` (the next frame at the earliest). Unlinked unless setLink.
    static Tween delayedCall(float seconds, std::function<void()> action, TimeMode mode = TimeMode::Scaled);

private:
    friend class TweenSequence;
    explicit Tween(const TweenDetail::TweenCore* core) : TweenSettings<Tween>(TweenHandle(core)) {}
};

inline TweenAwaiter waitTween(const TweenHandle& tween) { return tween.operator co_await(); }

} // namespace Keldo::Engine
