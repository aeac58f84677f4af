/*
 * Plays one named state at a time, easing the object's local scale and, if a component accepts it,
 * its alpha. Starting a state copies it and applies its first pose; each update then advances the
 * time, applies the new pose and, at the end, calls the completion. The bools are stored beside
 * this and do not affect playback.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenTargets.h"

namespace Keldo::Engine {

Animator::Animator() {
    states_ = {
        {kOpen, 0.3f, {0.8f, 0.8f, 1.f}, {1.f, 1.f, 1.f}, 0.f, 1.f, Ease::OutBack, Ease::OutQuad},
        {kClose, 0.3f, {1.f, 1.f, 1.f}, {0.8f, 0.8f, 1.f}, 1.f, 0.f, Ease::InQuad, Ease::Linear},
    };
}

// Playback is not copied: the completion and the cached alpha target belong to the source object.
Animator::Animator(const Animator& other)
    : Component(other), speed(other.speed), timeMode(other.timeMode), states_(other.states_), bools_(other.bools_) {}

void Animator::addState(AnimatorState state) {
    for (auto& s : states_)
        if (s.name == state.name) {
            // A state already playing is unaffected, because current_ is a copy.
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

bool Animator::hasState(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == name; });
}

void Animator::play(const std::string& state, std::function<void()> onComplete) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == state; });
    // An unknown name leaves the running state alone, and the given completion is never called.
    if (it == states_.end()) {
        Log::once("animator-state:" + name() + ":" + state, "Animator '" + name() + "': no state '" + state + "'");
        return;
    }
    current_ = *it;
    elapsed_ = 0.f;
    playing_ = true;
    // An interrupted state's completion is dropped uncalled.
    onComplete_ = std::move(onComplete);
    apply(0.f);
}

float Animator::normalizedTime() const {
    if (current_.name.empty()) return 0.f;
    // Avoids dividing by zero: an instant state reads 0 until an update finishes it, then 1.
    if (current_.duration <= 0.f) return playing_ ? 0.f : 1.f;
    return std::clamp(elapsed_ / current_.duration, 0.f, 1.f);
}

void Animator::apply(float t) {
    // The eased value may pass 1: with OutBack at 1.1, a scale from 0.8 to 1 reaches 1.02.
    const float e = evaluateEase(current_.ease, t);
    const Vec3 a = current_.fromScale, b = current_.toScale;
    transform()->setLocalScale({a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.z + (b.z - a.z) * e});
    if (IAlphaTarget* alpha = alphaTarget())
        alpha->setAlpha(current_.fromAlpha +
                        (current_.toAlpha - current_.fromAlpha) * evaluateEase(current_.alphaEase, t));
}

IAlphaTarget* Animator::alphaTarget() {
    // The first one stays the first until it is destroyed: new components come after it.
    if (Component* held = faded_.get(); held && !held->isDestroyed()) return fadedAlpha_;
    // The raw alpha pointer is only valid while faded_ resolves, so both are reset together.
    fadedAlpha_ = nullptr;
    faded_ = {};
    for (const auto& c : gameObject()->components())
        if (!c->isDestroyed())
            if (auto* a = dynamic_cast<IAlphaTarget*>(c.get())) {
                faded_ = c.get();
                fadedAlpha_ = a;
                break;
            }
    return fadedAlpha_;
}

void Animator::update(float dt) {
    if (!playing_) return;
    elapsed_ += (timeMode == TimeMode::Unscaled ? Time::unscaledDeltaTime() : dt) * speed;
    if (current_.duration > 0.f && elapsed_ < current_.duration) {
        apply(elapsed_ / current_.duration);
        return;
    }
    // Lands exactly on the end pose even when the step overshoots, as with 0.35 s elapsed of 0.3.
    apply(1.f);
    playing_ = false;
    // Moved out first: the completion may play another state.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

void Animator::setBool(const std::string& name, bool value) {
    for (auto& [key, v] : bools_)
        if (key == name) {
            v = value;
            return;
        }
    bools_.emplace_back(name, value);
}

bool Animator::getBool(const std::string& name) const {
    for (const auto& [key, v] : bools_)
        if (key == name) return v;
    // A name never set reads as false.
    return false;
}

} // namespace Keldo::Engine
