/*
 * Switches a component on and off, running its call-ins and keeping the engine's call lists in
 * step, and ties sequences to that state. The live flag changes first, then the engine is told,
 * then the call-in runs. Both invoke overloads end in startSequence, so a delayed call obeys the
 * same activity check and is stopped with the rest.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace Keldo::Engine {

Component::~Component() {
    // A component may be freed when no engine exists, and instance() asserts in that case.
    if (Engine::exists()) {
        Engine::instance().sequences().stopAll(this);
        Engine::instance().unregisterComponent(this);
    }
}

const std::string& Component::name() const {
    static const std::string none = "(detached)";
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const { return live_; }

void Component::markDrawChanged() {
    if (gameObject_) gameObject_->markDrawChanged();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_ || destroyed_) return;
    enabled_ = enabled;
    if (gameObject_) gameObject_->markDrawChanged();
    // Under an inactive object only the flag is stored; no call-in runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        if (!created_) {
            created_ = true;
            onCreate();
        }
        live_ = true;
        // noteLive reads live_, so it has to follow the assignment.
        if (Engine::exists()) Engine::instance().noteLive(this);
        onEnable();
        // If onEnable switches the component off again, it stays queued; runStarts skips it and a
        // later enabling queues it anew.
        if (!started_ && Engine::exists()) Engine::instance().queueStart(this);
    } else if (live_) {
        live_ = false;
        if (Engine::exists()) Engine::instance().noteLive(this);
        onDisable();
        if (Engine::exists()) {
            Engine::instance().sequences().stopAll(this);
            Engine::instance().notifyDeactivated(this, false);
        }
    }
}

void Component::setUpdating(bool on) {
    if (on == updating_) return;
    updating_ = on;
    if (Engine::exists()) Engine::instance().noteLive(this);
}

SequenceId Component::startSequence(Sequence sequence, SourceLocation where) {
    // Allowed from onCreate too: the object is active even though onEnable has not run yet.
    if (destroyed_ || !enabled_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::warning(str("sequence not started: the component on '", name(), "' is not active (", where.file_name(),
                         ":", where.line(), ")"));
        return 0;
    }
    return Engine::instance().sequences().start(this, std::move(sequence), where);
}

void Component::stopSequence(SequenceId id) {
    // Id 0 is what startSequence returns on refusal, so it is ignored.
    if (id && Engine::exists()) Engine::instance().sequences().stop(id);
}

void Component::stopAllSequences() {
    if (Engine::exists()) Engine::instance().sequences().stopAll(this);
}

namespace {
// Taking the action by value lets the coroutine frame own it after invoke has returned.
Sequence delayedCall(std::function<void()> action, double seconds, const Clock* clock) {
    co_await waitSeconds(seconds, *clock);
    action();
}
} // namespace

SequenceId Component::invoke(std::function<void()> action, float seconds, TimeMode mode) {
    return invoke(std::move(action), seconds, Time::clock(mode));
}

SequenceId Component::invoke(std::function<void()> action, float seconds, const Clock& clock) {
    return startSequence(delayedCall(std::move(action), seconds, &clock));
}

} // namespace Keldo::Engine
