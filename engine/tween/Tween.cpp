/*
 * Builds tweens and carries out the calls made on their handles. A factory wraps its target's
 * getter and setter in a plugin, passes that to makeCore and returns a handle that holds a slot
 * and a generation. Handle calls and chained settings look the core up again and do nothing when
 * the lookup yields none. A plugin fixes its two ends in start and writes one value per eased
 * progress in apply, so start has to run first.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSequence.h"

namespace Keldo::Engine {

using TweenDetail::TweenCore;
using TweenDetail::TweenPlugin;

namespace {

// Exact at both ends: a tween must finish on its end value, not one rounding step off it.
template <typename V> V lerpExact(const V& a, const V& b, float e) {
    if (e == 1.f) return b;
    if (e == 0.f) return a;
    return a + (b - a) * e;
}
// Being no template, this overload wins for colours, so they blend through Color::lerp rather than
// the arithmetic above.
Color lerpExact(const Color& a, const Color& b, float e) {
    if (e == 1.f) return b;
    if (e == 0.f) return a;
    return Color::lerp(a, b, e);
}

// ValuePlugin calls add for a relative end, so each value type it is used with needs an overload
// here.
float add(float a, float b) { return a + b; }
Vec3 add(Vec3 a, Vec3 b) { return a + b; }
Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Tweens a value that can be added and blended. The start value is read in start, not at
// construction, so changes made to the target between the two are taken into account.
template <typename V> class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(std::function<V()> get, std::function<void(V)> set, V end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void start(bool relative) override {
        from_ = get_();
        // With a current value of 2 and an end of 3, a relative tween runs to 5 and a plain one to
        // 3. end_ itself stays as given, so another start works from the value read then.
        to_ = relative ? add(from_, end_) : end_;
    }
    void apply(float e) override { set_(lerpExact(from_, to_, e)); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V end_, from_{}, to_{};
};

// Separate from ValuePlugin because whole numbers have to be blended as fractions and rounded at
// each step.
class IntPlugin final : public TweenPlugin {
public:
    IntPlugin(std::function<int()> get, std::function<void(int)> set, int end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void start(bool relative) override {
        from_ = get_();
        to_ = relative ? from_ + end_ : end_;
    }
    void apply(float e) override {
        if (e == 1.f) return set_(to_);
        // Widening to_ first makes the subtraction run in double, where it can't overflow int.
        double v = from_ + (static_cast<double>(to_) - from_) * e;
        // Rounds to the nearest whole number instead of cutting off; under the default rounding
        // mode ties go to the even one, so 0 to 5 at e = 0.5 gives 2.5 and sets 2.
        set_(static_cast<int>(std::nearbyint(v)));
    }

private:
    std::function<int()> get_;
    std::function<void(int)> set_;
    int end_, from_ = 0, to_ = 0;
};

// Blends whole rotations with slerp, not angle by angle, so the angles given only define the end
// rotation.
class QuatPlugin final : public TweenPlugin {
public:
    QuatPlugin(std::function<Quat()> get, std::function<void(Quat)> set, Vec3 euler)
        : get_(std::move(get)), set_(std::move(set)), euler_(euler) {}
    void start(bool relative) override {
        from_ = get_();
        Quat q = Quat::euler(euler_.x, euler_.y, euler_.z);
        // Quaternion products depend on their order: the given turn goes on the right of the start
        // rotation, and swapping the two would give another end.
        to_ = relative ? from_ * q : q;
    }
    void apply(float e) override {
        if (e == 1.f) return set_(to_);
        if (e == 0.f) return set_(from_);
        set_(Quat::slerp(from_, to_, e));
    }

private:
    std::function<Quat()> get_;
    std::function<void(Quat)> set_;
    Vec3 euler_;
    Quat from_, to_;
};

// Moves along the straight line between the ends and adds the hops to y only, so with ends at
// different heights the hops ride on the slope. With zero or fewer jumps it is a plain move.
class JumpPlugin final : public TweenPlugin {
public:
    JumpPlugin(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float power, int jumps)
        : get_(std::move(get)), set_(std::move(set)), end_(end), power_(power), jumps_(jumps) {}
    void start(bool relative) override {
        from_ = get_();
        to_ = relative ? from_ + end_ : end_;
    }
    void apply(float e) override {
        Vec3 p = lerpExact(from_, to_, e);
        if (jumps_ > 0 && e != 0.f && e != 1.f) {
            // Each hop is a parabola over its share of the eased progress.
            float phase = e * static_cast<float>(jumps_);
            // With 2 jumps, e = 0.25 gives phase 0.5 and local 0.5, so the lift is 4 * 0.25 = 1
            // times power_, the top of the first hop; at e = 0.5 local is 0 and the path touches
            // the line. Because floor rounds down, local stays between 0 and 1 even when an ease
            // goes below 0.
            float local = phase - std::floor(phase);
            p.y += power_ * 4.f * local * (1.f - local);
        }
        set_(p);
    }

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 end_;
    float power_;
    int jumps_;
    Vec3 from_, to_;
};

// The log key is built from the kind of tween, so world, local and single-axis moves, which all
// pass "move", share one key.
Tween missingTarget(const char* what) {
    Log::once(str("tween-missing-target-", what), str("a ", what, " tween was asked for a missing target; nothing runs"));
    return {};
}

// Common end of the factories. The core takes over the plugin and is linked to its target with
// KillOnDestroy. Value tweens and delayed calls pass a null target, and a delayed call passes a
// null plugin too. A negative duration becomes 0.
TweenCore* makeCore(Object* target, float duration, std::unique_ptr<TweenPlugin> plugin) {
    TweenCore* c = TweenDetail::create(false);
    c->duration = std::max(0.f, duration);
    c->plugin = std::move(plugin);
    c->target = target;
    TweenDetail::setLink(*c, target, LinkBehaviour::KillOnDestroy);
    return c;
}

enum class Space { World, Local };

// The Ref is asked again on each call, since the transform may go while the tween still runs. The
// getter then returns a default Vec3 and the matching setter drops the write.
std::function<Vec3()> positionGetter(Ref<Transform> t, Space space) {
    return [t, space] {
        Transform* p = t.get();
        if (!p) return Vec3{};
        return space == Space::World ? p->position() : p->localPosition();
    };
}

std::function<void(Vec3)> positionSetter(Ref<Transform> t, Space space) {
    return [t, space](Vec3 v) {
        if (Transform* p = t.get()) {
            if (space == Space::World) p->setPosition(v);
            else p->setLocalPosition(v);
        }
    };
}

// Returns a reference so that moveAxis can assign through it. An axis other than 0 or 1 means z.
float& axisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

} // namespace

// Stores two numbers instead of the pointer, so a handle may outlive its tween: core() has them
// resolved afresh on each use. A null core leaves both at their defaults.
TweenHandle::TweenHandle(const TweenCore* core) {
    if (core) {
        slot_ = core->slot;
        generation_ = core->generation;
    }
}

// Generation 0 means the handle has no tween, so nothing is looked up.
TweenCore* TweenHandle::core() const { return generation_ ? TweenDetail::resolve(slot_, generation_) : nullptr; }

// Gate for the calls that change a tween's timing or state. A tween with a parent yields null, and
// the caller then does nothing. Settings that use core() instead, such as ease and callbacks,
// still reach a nested tween.
TweenCore* TweenHandle::controllableCore() const {
    TweenCore* c = core();
    if (c && c->parent) {
        Log::once("tween-nested-control", "a tween inside a sequence is controlled by its sequence; call ignored");
        return nullptr;
    }
    return c;
}

bool TweenHandle::isActive() const { return core() != nullptr; }

bool TweenHandle::isPlaying() const {
    TweenCore* c = core();
    // play() sets the playing flag without looking at finished, so both have to be tested.
    return c && c->playing && !c->finished;
}

float TweenHandle::elapsed(bool includeLoops) const {
    TweenCore* c = core();
    if (!c) return 0;
    // A zero duration has to leave here, as fmod by 0 would give NaN.
    if (includeLoops || c->duration <= 0) return static_cast<float>(std::max(0.0, c->position));
    double pos = std::max(0.0, c->position);
    // Without this, the last moment would read as 0. With a duration of 2 and a total of 6,
    // position 5 gives 1, while position 6 gives the full 2.
    if (!c->endless() && pos >= c->total()) return static_cast<float>(c->duration);
    return static_cast<float>(std::fmod(pos, c->duration));
}

float TweenHandle::duration(bool includeLoops) const {
    TweenCore* c = core();
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->duration);
    // Endless loops have no total and report -1, so a caller adding up durations must test for it.
    return c->endless() ? -1.f : static_cast<float>(c->total());
}

void TweenHandle::pause() {
    if (TweenCore* c = controllableCore()) c->playing = false;
}

void TweenHandle::play() {
    if (TweenCore* c = controllableCore()) c->playing = true;
}

void TweenHandle::rewind() {
    if (TweenCore* c = controllableCore()) TweenDetail::rewind(*c);
}

void TweenHandle::complete() {
    if (TweenCore* c = controllableCore()) TweenDetail::complete(*c);
}

void TweenHandle::kill(bool complete) {
    TweenCore* c = controllableCore();
    if (!c) return;
    // Completion has to come before the kill, which ends the tween. For a tween inside a sequence
    // neither step runs.
    if (complete) TweenDetail::complete(*c);
    TweenDetail::kill(*c);
}

TweenAwaiter TweenHandle::operator co_await() const {
    TweenAwaiter awaiter;
    awaiter.done = !isActive();
    TweenHandle self = *this;
    // The condition captures a copy of the handle, so the wait does not depend on the original
    // staying in scope. It ends at the first check that finds the tween inactive, whether
    // completed or killed; a paused tween is still active and keeps the sequence waiting.
    awaiter.condition.ready = [self] { return !self.isActive(); };
    return awaiter;
}

template <typename Self> Self& TweenSettings<Self>::setEase(Ease ease) {
    if (TweenCore* c = core()) c->ease = ease;
    return self();
}

template <typename Self> Self& TweenSettings<Self>::setDelay(float seconds) {
    if (TweenCore* c = controllableCore()) c->delay = std::max(0.f, seconds);
    return self();
}

template <typename Self> Self& TweenSettings<Self>::setLoops(int loops, LoopType type) {
    if (TweenCore* c = controllableCore()) {
        // Any negative count is stored as -1, and 0 is raised to 1, so this call never stores 0
        // loops.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return self();
}

template <typename Self> Self& TweenSettings<Self>::setUpdate(TimeMode mode) {
    if (TweenCore* c = core()) c->unscaled = mode == TimeMode::Unscaled;
    return self();
}

template <typename Self> Self& TweenSettings<Self>::setId(TweenId id) {
    if (TweenCore* c = core()) c->id = std::move(id);
    return self();
}

template <typename Self> Self& TweenSettings<Self>::setLink(Object* object, LinkBehaviour behaviour) {
    if (TweenCore* c = core()) TweenDetail::setLink(*c, object, behaviour);
    return self();
}

template <typename Self> Self& TweenSettings<Self>::setRelative(bool relative) {
    // Plugins use the relative choice in start, so changing the flag afterwards does not by itself
    // move an end already worked out.
    if (TweenCore* c = core()) c->relative = relative;
    return self();
}

template <typename Self> Self& TweenSettings<Self>::onStart(std::function<void()> callback) {
    if (TweenCore* c = core()) c->onStart = std::move(callback);
    return self();
}

template <typename Self> Self& TweenSettings<Self>::onUpdate(std::function<void()> callback) {
    if (TweenCore* c = core()) {
        c->onUpdate = std::move(callback);
        // Two std::function objects can't be compared, so the serial is what tells a new callback
        // from the one it replaced.
        ++c->onUpdateSerial;
    }
    return self();
}

template <typename Self> Self& TweenSettings<Self>::onComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->onComplete = std::move(callback);
    return self();
}

template <typename Self> Self& TweenSettings<Self>::onKill(std::function<void()> callback) {
    if (TweenCore* c = core()) c->onKill = std::move(callback);
    return self();
}

// The setting bodies are defined only in this translation unit, so others link against these two
// instantiations. Another type built on TweenSettings needs its own line here.
template class TweenSettings<Tween>;
template class TweenSettings<TweenSequence>;

Tween Tween::move(Transform* target, Vec3 to, float duration) {
    // Tested before makeCore, so a null target creates no core.
    if (!target) return missingTarget("move");
    Ref<Transform> t(target);
    return Tween(makeCore(target, duration, std::make_unique<ValuePlugin<Vec3>>(
        positionGetter(t, Space::World), positionSetter(t, Space::World), to)));
}

Tween Tween::localMove(Transform* target, Vec3 to, float duration) {
    if (!target) return missingTarget("move");
    Ref<Transform> t(target);
    return Tween(makeCore(target, duration, std::make_unique<ValuePlugin<Vec3>>(
        positionGetter(t, Space::Local), positionSetter(t, Space::Local), to)));
}

namespace {
// Tweens one coordinate as a float, which lets moveX and moveY run on the same transform together.
// It does not test target itself; its callers do so first.
Tween moveAxis(Transform* target, int axis, Space space, float to, float duration) {
    Ref<Transform> t(target);
    auto get = positionGetter(t, space);
    auto set = positionSetter(t, space);
    auto getter = [get, axis] {
        Vec3 v = get();
        return axisOf(v, axis);
    };
    // The other axes are read at each step, so other movers of them are not undone.
    auto setter = [get, set, axis](float value) {
        Vec3 v = get();
        axisOf(v, axis) = value;
        set(v);
    };
    TweenCore* c = makeCore(target, duration, std::make_unique<ValuePlugin<float>>(getter, setter, to));
    return Tween(TweenHandle(c));
}
} // namespace

Tween Tween::moveX(Transform* target, float to, float duration) {
    return target ? moveAxis(target, 0, Space::World, to, duration) : missingTarget("move");
}
Tween Tween::moveY(Transform* target, float to, float duration) {
    return target ? moveAxis(target, 1, Space::World, to, duration) : missingTarget("move");
}
Tween Tween::moveZ(Transform* target, float to, float duration) {
    return target ? moveAxis(target, 2, Space::World, to, duration) : missingTarget("move");
}
Tween Tween::localMoveX(Transform* target, float to, float duration) {
    return target ? moveAxis(target, 0, Space::Local, to, duration) : missingTarget("move");
}
Tween Tween::localMoveY(Transform* target, float to, float duration) {
    return target ? moveAxis(target, 1, Space::Local, to, duration) : missingTarget("move");
}
Tween Tween::localMoveZ(Transform* target, float to, float duration) {
    return target ? moveAxis(target, 2, Space::Local, to, duration) : missingTarget("move");
}

Tween Tween::jump(Transform* target, Vec3 to, float jumpPower, int numJumps, float duration) {
    if (!target) return missingTarget("jump");
    Ref<Transform> t(target);
    return Tween(makeCore(target, duration, std::make_unique<JumpPlugin>(positionGetter(t, Space::World),
        positionSetter(t, Space::World), to, jumpPower, numJumps)));
}

Tween Tween::localJump(Transform* target, Vec3 to, float jumpPower, int numJumps, float duration) {
    if (!target) return missingTarget("jump");
    Ref<Transform> t(target);
    return Tween(makeCore(target, duration, std::make_unique<JumpPlugin>(positionGetter(t, Space::Local),
        positionSetter(t, Space::Local), to, jumpPower, numJumps)));
}

Tween Tween::scale(Transform* target, Vec3 to, float duration) {
    if (!target) return missingTarget("scale");
    Ref<Transform> t(target);
    // A transform that has gone reads as scale one, and the setter leaves it alone.
    auto get = [t] { return t ? t->localScale() : Vec3::one(); };
    auto set = [t](Vec3 v) {
        if (Transform* p = t.get()) p->setLocalScale(v);
    };
    return Tween(makeCore(target, duration, std::make_unique<ValuePlugin<Vec3>>(get, set, to)));
}

Tween Tween::scale(Transform* target, float to, float duration) { return scale(target, Vec3{to, to, to}, duration); }

namespace {
// Builds the plugin that suits the mode. Both kinds share the same quaternion getter and setter,
// so the choice of space is made in one place. Callers must pass a target that is not null.
Tween rotateIn(Transform* target, Vec3 eulerTo, float duration, RotateMode mode, Space space) {
    Ref<Transform> t(target);
    auto get = [t, space] {
        Transform* p = t.get();
        if (!p) return Quat{};
        return space == Space::World ? p->rotation() : p->localRotation();
    };
    auto set = [t, space](Quat q) {
        if (Transform* p = t.get()) {
            if (space == Space::World) p->setRotation(q);
            else p->setLocalRotation(q);
        }
    };
    std::unique_ptr<TweenPlugin> plugin;
    if (mode == RotateMode::Fast) {
        plugin = std::make_unique<QuatPlugin>(get, set, eulerTo);
    } else {
        // The other modes blend the three angles as plain numbers, so whole turns survive: from y
        // = 0 to y = 360 the halfway point is 180, whereas as quaternions both ends are the same
        // rotation. The start angles are whichever triple eulerAngles returns, since one rotation
        // has several.
        auto getEuler = [get] { return get().eulerAngles(); };
        auto setEuler = [set](Vec3 e) { set(Quat::euler(e.x, e.y, e.z)); };
        plugin = std::make_unique<ValuePlugin<Vec3>>(getEuler, setEuler, eulerTo);
    }
    return Tween(TweenHandle(makeCore(target, duration, std::move(plugin))));
}
} // namespace

Tween Tween::rotate(Transform* target, Vec3 eulerTo, float duration, RotateMode mode) {
    return target ? rotateIn(target, eulerTo, duration, mode, Space::World) : missingTarget("rotate");
}

Tween Tween::localRotate(Transform* target, Vec3 eulerTo, float duration, RotateMode mode) {
    return target ? rotateIn(target, eulerTo, duration, mode, Space::Local) : missingTarget("rotate");
}

Tween Tween::fade(IAlphaTarget* target, float to, float duration) {
    if (!target) return missingTarget("fade");
    // IAlphaTarget alone gives nothing to build a Ref from, so the cast finds the Object behind
    // it. That object also becomes the target and the link of the core.
    Object* object = dynamic_cast<Object*>(target);
    KELDO_ASSERT(object != nullptr, "a fade target must also be an Object");
    Ref<Object> alive(object);
    // target is a raw pointer, so it may be used only while the Ref to the same object still
    // holds; otherwise alpha reads as 0.
    auto get = [alive, target] { return alive ? target->alpha() : 0.f; };
    auto set = [alive, target](float a) {
        if (alive) target->setAlpha(a);
    };
    return Tween(makeCore(object, duration, std::make_unique<ValuePlugin<float>>(get, set, to)));
}

Tween Tween::color(IColorTarget* target, Color to, float duration) {
    if (!target) return missingTarget("colour");
    Object* object = dynamic_cast<Object*>(target);
    KELDO_ASSERT(object != nullptr, "a colour target must also be an Object");
    // As in fade, this Ref guards the raw interface pointer in both lambdas.
    Ref<Object> alive(object);
    auto get = [alive, target] { return alive ? target->color() : Color{}; };
    auto set = [alive, target](Color c) {
        if (alive) target->setColor(c);
    };
    return Tween(makeCore(object, duration, std::make_unique<ValuePlugin<Color>>(get, set, to)));
}

// With no target there is no object whose end would stop the tween. Whatever the two functions
// capture must outlive it, unless the caller links it with setLink or kills it in time.
Tween Tween::floatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    KELDO_ASSERT(getter && setter, "a value tween needs a getter and a setter");
    return Tween(makeCore(nullptr, duration,
                          std::make_unique<ValuePlugin<float>>(std::move(getter), std::move(setter), to)));
}

Tween Tween::intTo(std::function<int()> getter, std::function<void(int)> setter, int to, float duration) {
    KELDO_ASSERT(getter && setter, "a value tween needs a getter and a setter");
    return Tween(makeCore(nullptr, duration, std::make_unique<IntPlugin>(std::move(getter), std::move(setter), to)));
}

Tween Tween::delayedCall(float seconds, std::function<void()> action, TimeMode mode) {
    // The wait is made of delay alone, with no duration and no plugin.
    TweenCore* c = makeCore(nullptr, 0, nullptr);
    c->delay = std::max(0.f, seconds);
    c->unscaled = mode == TimeMode::Unscaled;
    // The action takes the onComplete place, so a later onComplete call on the returned tween
    // replaces it.
    c->onComplete = std::move(action);
    return Tween(c);
}

} // namespace Keldo::Engine
