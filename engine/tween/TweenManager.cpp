#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenCore.h"

namespace Keldo::Engine {

using TweenDetail::SequenceItem;
using TweenDetail::TweenCore;

namespace {

// Lives as long as the engine's tween system: when that engine is torn down, its tweens go with it.
struct EngineBinding {
    ~EngineBinding();
};

struct Slot {
    uint32_t generation = 1;
    std::unique_ptr<TweenCore> core;
};

struct State {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<TweenCore*> active; // top-level records, in the order they were made
    std::vector<uint32_t> pendingFree;
    // Live records by the object they are linked to (a list through linkPrev/linkNext), so a
    // deactivation finds its tweens without looking at the others.
    std::unordered_map<const Object*, TweenCore*> linked;
    int updating = 0;
    EngineBinding* binding = nullptr;
    int tweenCapacity = 200;
    int sequenceCapacity = 50;
};

// Frame times are summed in double from float steps; the tolerance keeps a tween of exactly N
// frames' worth of time from slipping one frame on rounding, as the sequence waits do.
constexpr double kTimeEpsilon = 1e-6;

State& state() {
    static State s;
    return s;
}

void unlink(TweenCore& c) {
    if (!c.linkKey) return;
    if (c.linkPrev) {
        c.linkPrev->linkNext = c.linkNext;
    } else {
        auto& linked = state().linked;
        if (c.linkNext) linked[c.linkKey] = c.linkNext;
        else linked.erase(c.linkKey);
    }
    if (c.linkNext) c.linkNext->linkPrev = c.linkPrev;
    c.linkKey = nullptr;
    c.linkPrev = c.linkNext = nullptr;
}

void call(const std::function<void()>& fn) {
    if (!fn) return;
    // A copy: the callback may replace or destroy the function it was called through.
    std::function<void()> copy = fn;
    try {
        copy();
    } catch (const std::exception& e) {
        Log::error(str("a tween callback threw: ", e.what()));
    } catch (...) {
        Log::error("a tween callback threw");
    }
}

void dropAll() {
    State& s = state();
    std::vector<std::unique_ptr<TweenCore>> doomed;
    s.freeSlots.clear();
    for (uint32_t i = 0; i < s.slots.size(); ++i) {
        Slot& slot = s.slots[i];
        if (slot.core) {
            ++slot.generation;
            doomed.push_back(std::move(slot.core));
        }
        s.freeSlots.push_back(i);
    }
    s.active.clear();
    s.pendingFree.clear();
    s.linked.clear();
    doomed.clear();
}

EngineBinding::~EngineBinding() {
    state().binding = nullptr;
    dropAll();
}

// A killed tween is only marked: kill() is reached from the tween's own callbacks, from the
// sequence that owns it and from updateAll walking `active`, and freeing the record there would
// destroy the closure that is running. Its generation is bumped at once, so every handle reads it
// as gone; the record is freed here, at the end of the tween phase, when nothing of the library
// is on the call stack. The records are moved out before they are destroyed, because destroying
// a closure may run a destructor that makes or kills tweens and so changes the slots.
void freePending() {
    State& s = state();
    std::erase_if(s.active, [](TweenCore* c) { return !c->alive || c->parent; });
    if (s.pendingFree.empty()) return;
    std::vector<std::unique_ptr<TweenCore>> doomed;
    std::vector<uint32_t> slots = std::move(s.pendingFree);
    s.pendingFree.clear();
    for (uint32_t slot : slots) {
        doomed.push_back(std::move(s.slots[slot].core));
        s.freeSlots.push_back(slot);
    }
    doomed.clear();
}

// The onUpdate callback, called through a moved-out copy (it may replace or clear itself, or
// kill its tween) without copying it every frame.
void callUpdate(TweenCore& c) {
    if (!c.onUpdate) return;
    std::function<void()> fn = std::move(c.onUpdate);
    c.onUpdate = nullptr;
    uint32_t serial = c.onUpdateSerial;
    call(fn);
    // Records are freed only at the end of the tween phase, so `c` is still there.
    if (c.onUpdateSerial == serial) c.onUpdate = std::move(fn);
}

bool linkBroken(const TweenCore& c) {
    if (c.link.assigned()) {
        if (!c.link.get()) return true;
        if (c.linkObject && c.linkObject->isDestroyed()) return true;
        if (c.linkComponent && (c.linkComponent->isDestroyed() || c.linkComponent->gameObject()->isDestroyed()))
            return true;
    }
    return c.target.assigned() && !c.target.get();
}

void startCore(TweenCore& c) {
    c.started = true;
    if (c.plugin) c.plugin->start(c.relative);
    call(c.onStart);
}

void resetTimeline(TweenCore& c) {
    c.innerPosition = -1;
    for (SequenceItem& item : c.items) {
        item.completed = false;
        if (item.tween) resetTimeline(*item.tween);
    }
}

void goTo(TweenCore& c, double pos);

// Draws a child at `local` seconds of its own span (delay included). False when the
// sequence died meanwhile.
bool drawChild(TweenCore& seq, SequenceItem& item, double local) {
    TweenCore& c = *item.tween;
    double afterDelay = local - c.delay;
    if (afterDelay < -kTimeEpsilon) {
        if (c.started && c.position != 0) goTo(c, 0);
        item.completed = false;
        return seq.alive;
    }
    afterDelay = std::max(0.0, afterDelay);
    if (!c.started) {
        c.delayElapsed = c.delay;
        startCore(c);
        if (!seq.alive) return false;
        c.position = -1; // forces the first draw
    }
    double total = c.total();
    bool atEnd = afterDelay >= total - kTimeEpsilon;
    if (atEnd) afterDelay = total;
    if (afterDelay != c.position) {
        goTo(c, afterDelay);
        if (!seq.alive) return false;
        callUpdate(c);
        if (!seq.alive) return false;
    }
    if (atEnd && !item.completed) {
        item.completed = true;
        call(c.onComplete);
    } else if (!atEnd) {
        item.completed = false;
    }
    return seq.alive;
}

void drawTimeline(TweenCore& s, double inner) {
    double prev = s.innerPosition;
    bool forward = inner >= prev;
    s.innerPosition = inner;
    if (forward) {
        for (size_t i = 0; i < s.items.size(); ++i) {
            SequenceItem& item = s.items[i];
            if (!item.tween) {
                bool passedBefore = item.start <= prev + kTimeEpsilon;
                if (!passedBefore && item.start <= inner + kTimeEpsilon) {
                    call(item.callback);
                    if (!s.alive) return;
                }
                continue;
            }
            if (inner + kTimeEpsilon < item.start) continue;
            if (!drawChild(s, item, std::max(0.0, inner - item.start))) return;
        }
    } else {
        for (size_t i = s.items.size(); i-- > 0;) {
            SequenceItem& item = s.items[i];
            if (!item.tween || !item.tween->started) continue;
            if (!drawChild(s, item, std::max(0.0, inner - item.start))) return;
        }
    }
}

void drawLoop(TweenCore& c, int loop, double local) {
    double t = c.duration > 0 ? local / c.duration : 1.0;
    if (c.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
    float eased = evaluateEase(c.ease, static_cast<float>(t));
    if (c.isSequence) drawTimeline(c, static_cast<double>(eased) * c.duration);
    else if (c.plugin) c.plugin->apply(eased);
}

// The loop and the time within it at `pos`; the very end of a finite tween is the end of its
// last loop, not the start of one more.
void split(const TweenCore& c, double pos, int& loop, double& local) {
    if (!c.endless() && pos >= c.total()) {
        loop = std::max(c.loops - 1, 0);
        local = c.duration;
        return;
    }
    if (c.duration <= 0) {
        loop = 0;
        local = 0;
        return;
    }
    loop = static_cast<int>(std::floor(pos / c.duration));
    local = pos - loop * c.duration;
}

void beginLoop(TweenCore& s, int loop) {
    if (s.loopType == LoopType::Restart) {
        for (size_t i = s.items.size(); i-- > 0;) {
            SequenceItem& item = s.items[i];
            if (item.tween && item.tween->started && item.tween->position != 0) {
                goTo(*item.tween, 0);
                if (!s.alive) return;
            }
        }
        resetTimeline(s);
    } else if (loop % 2 == 0) {
        resetTimeline(s);
    }
}

void goTo(TweenCore& c, double pos) {
    if (!c.isSequence || c.duration <= 0 || pos < c.position) {
        int loop;
        double local;
        split(c, pos, loop, local);
        drawLoop(c, loop, local);
        c.position = pos;
        return;
    }
    int loop, target;
    double local, targetLocal;
    split(c, std::max(c.position, 0.0), loop, local);
    split(c, pos, target, targetLocal);
    while (loop < target) {
        drawLoop(c, loop, c.duration);
        if (!c.alive) return;
        ++loop;
        beginLoop(c, loop);
        if (!c.alive) return;
    }
    drawLoop(c, target, targetLocal);
    c.position = pos;
}

void finish(TweenCore& c) {
    c.finished = true;
    call(c.onComplete);
    TweenDetail::kill(c);
}

void advance(TweenCore& c, double pos) {
    bool finishing = !c.endless() && pos >= c.total() - kTimeEpsilon;
    if (finishing) {
        pos = c.total();
        c.finished = true; // the last update's callbacks cannot complete it a second time
    }
    goTo(c, pos);
    if (!c.alive) return;
    callUpdate(c);
    if (!c.alive) return;
    if (finishing) finish(c);
}

void step(TweenCore& c, double dt) {
    if (c.delayElapsed < c.delay) {
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay - kTimeEpsilon) return;
        dt = std::max(0.0, c.delayElapsed - c.delay);
        c.delayElapsed = c.delay;
    }
    if (!c.started) {
        startCore(c);
        if (!c.alive) return;
    }
    advance(c, c.position + dt);
}

void updateAll() {
    State& s = state();
    ++s.updating;
    const int64_t frame = Time::frameIndex();
    const double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Records made during this pass are appended; they are skipped as made this frame.
    for (size_t i = 0; i < s.active.size(); ++i) {
        TweenCore* c = s.active[i];
        if (!c->alive || c->parent || !c->playing || c->createdFrame == frame) continue;
        if (linkBroken(*c)) {
            TweenDetail::kill(*c);
            continue;
        }
        step(*c, c->unscaled ? unscaled : scaled);
    }
    --s.updating;
    if (s.updating == 0) freePending();
}

void killLinkedTo(const Object* o, bool destroyed) {
    State& s = state();
    auto it = s.linked.find(o);
    if (it == s.linked.end()) return;
    // Kill callbacks may kill, link or make other records: the list is read first.
    std::vector<TweenCore*> doomed;
    for (TweenCore* c = it->second; c; c = c->linkNext)
        if (!c->parent && (destroyed || c->linkBehaviour == LinkBehaviour::KillOnDisable)) doomed.push_back(c);
    for (TweenCore* c : doomed)
        if (c->alive && c->linkKey == o) TweenDetail::kill(*c);
}

void onDeactivated(const Object* o, bool destroyed) {
    State& s = state();
    if (s.linked.empty()) return;
    killLinkedTo(o, destroyed);
    if (!destroyed) return;
    // A destroyed object takes the tweens of everything below it, switched on or not.
    if (auto* root = dynamic_cast<const GameObject*>(o))
        const_cast<GameObject*>(root)->forEach([](GameObject* g) {
            if (state().linked.empty()) return;
            killLinkedTo(g, true);
            for (const auto& c : g->components()) killLinkedTo(c.get(), true);
        });
}

EngineService<EngineBinding> gBinding;

void ensureBound() {
    State& s = state();
    if (s.binding) return;
    KELDO_ASSERT(Engine::exists(), "tweens need a running engine");
    auto make = [] {
        Engine::instance().addDeactivationListener([](const Object* o, bool destroyed) { onDeactivated(o, destroyed); });
        return std::make_shared<EngineBinding>();
    };
    s.binding = &gBinding.getOrMake(Engine::Phase::Tweens, Engine::Order::Tweens, make,
                                    [](EngineBinding&, float) { updateAll(); });
}

} // namespace

namespace TweenDetail {

TweenCore* create(bool sequence) {
    ensureBound();
    State& s = state();
    uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    auto core = std::make_unique<TweenCore>();
    core->slot = slot;
    core->generation = s.slots[slot].generation;
    core->isSequence = sequence;
    if (sequence) core->ease = Ease::Linear;
    core->createdFrame = Time::frameIndex();
    TweenCore* raw = core.get();
    s.slots[slot].core = std::move(core);
    s.active.push_back(raw);
    return raw;
}

TweenCore* resolve(uint32_t slot, uint32_t generation) {
    State& s = state();
    if (slot >= s.slots.size()) return nullptr;
    Slot& entry = s.slots[slot];
    if (entry.generation != generation || !entry.core || !entry.core->alive) return nullptr;
    return entry.core.get();
}

void complete(TweenCore& c) {
    if (!c.alive || c.finished || c.parent) return;
    if (!c.started) {
        c.delayElapsed = c.delay;
        startCore(c);
        if (!c.alive) return;
    }
    c.finished = true;
    if (c.endless()) {
        drawLoop(c, 0, c.duration);
    } else {
        goTo(c, c.total());
    }
    if (!c.alive) return;
    callUpdate(c);
    if (!c.alive) return;
    finish(c);
}

void setLink(TweenCore& c, Object* object, LinkBehaviour behaviour) {
    unlink(c);
    c.link = object;
    c.linkBehaviour = behaviour;
    c.linkObject = dynamic_cast<const GameObject*>(object);
    c.linkComponent = c.linkObject ? nullptr : dynamic_cast<const Component*>(object);
    if (!object || !c.alive) return;
    TweenCore*& head = state().linked[object];
    c.linkKey = object;
    c.linkNext = head;
    if (head) head->linkPrev = &c;
    head = &c;
}

void kill(TweenCore& c) {
    if (!c.alive) return;
    State& s = state();
    c.alive = false;
    unlink(c);
    ++s.slots[c.slot].generation;
    s.pendingFree.push_back(c.slot);
    for (SequenceItem& item : c.items)
        if (item.tween) kill(*item.tween);
    std::function<void()> onKill = std::move(c.onKill);
    c.onKill = nullptr;
    call(onKill);
}

void rewind(TweenCore& c) {
    if (!c.alive || c.finished || c.parent) return;
    if (c.started && c.position != 0) goTo(c, 0);
    if (!c.alive) return;
    c.position = 0;
    c.delayElapsed = 0;
    c.playing = false;
    resetTimeline(c);
}

} // namespace TweenDetail

void TweenManager::setCapacity(int tweens, int sequences) {
    state().tweenCapacity = tweens;
    state().sequenceCapacity = sequences;
}

int TweenManager::tweenCapacity() { return state().tweenCapacity; }
int TweenManager::sequenceCapacity() { return state().sequenceCapacity; }

namespace {
template <typename Match> int killMatching(Match match, bool complete) {
    State& s = state();
    int count = 0;
    for (size_t i = 0; i < s.active.size(); ++i) {
        TweenCore* c = s.active[i];
        if (!c->alive || c->parent || !match(*c)) continue;
        ++count;
        if (complete) TweenDetail::complete(*c);
        TweenDetail::kill(*c);
    }
    return count;
}
} // namespace

int TweenManager::kill(const TweenId& id, bool complete) {
    if (id.empty()) return 0;
    return killMatching([&id](const TweenCore& c) { return c.id == id; }, complete);
}

int TweenManager::killTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return killMatching([target](const TweenCore& c) { return c.target.assigned() && c.target.get() == target; },
                        complete);
}

int TweenManager::activeCount() {
    int count = 0;
    for (TweenCore* c : state().active)
        if (c->alive && !c->parent) ++count;
    return count;
}

} // namespace Keldo::Engine
