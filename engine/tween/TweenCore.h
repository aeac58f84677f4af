#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

// The tween records behind the handles; used by the tween library's own sources only.
namespace Keldo::Engine::TweenDetail {

// Drives one value: reads the start value when the tween starts, then takes each eased
// progress (0 gives the start value, 1 the end value exactly).
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    virtual void start(bool relative) = 0;
    virtual void apply(float eased) = 0;
};

struct TweenCore;

// One entry of a sequence's timeline: a tween, or a callback when `tween` is null.
struct SequenceItem {
    TweenCore* tween = nullptr; // kept alive by the sequence: it dies only with it
    std::function<void()> callback;
    double start = 0;
    bool completed = false; // the tween's end has been reached in the current pass
};

struct TweenCore {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool alive = true;
    bool finished = false; // reached its end; onComplete is running or has run
    bool isSequence = false;
    TweenCore* parent = nullptr; // the sequence that drives this tween
    bool playing = true;
    bool started = false;
    int64_t createdFrame = -1;

    double duration = 0; // one loop; for a sequence, its timeline
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    bool unscaled = false;
    bool relative = false;
    TweenId id;
    Ref<Object> target;
    Ref<Object> link; // set through setLink only
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    // What `link` is, found once when it is set, and this record's place in the list of the
    // records linked to that object (the manager's index).
    const class GameObject* linkObject = nullptr;
    const class Component* linkComponent = nullptr;
    const Object* linkKey = nullptr;
    TweenCore* linkPrev = nullptr;
    TweenCore* linkNext = nullptr;

    std::function<void()> onStart, onUpdate, onComplete, onKill;
    uint32_t onUpdateSerial = 0; // grows with every onUpdate set
    std::unique_ptr<TweenPlugin> plugin;

    double delayElapsed = 0;
    double position = 0; // after the delay, over all loops

    std::vector<SequenceItem> items;
    double lastItemStart = 0;
    double innerPosition = -1; // timeline time last drawn in this pass; -1 before the pass

    bool endless() const { return loops < 0; }
    double total() const { return duration * loops; } // finite loops only
    double span() const { return delay + duration * (loops < 0 ? 1 : loops); }
};

// A new top-level record, advanced from the next frame.
TweenCore* create(bool sequence);
TweenCore* resolve(uint32_t slot, uint32_t generation);
void complete(TweenCore& core);
void kill(TweenCore& core);
void rewind(TweenCore& core);
// Links the record to `object` (null: no link), so that it dies with it.
void setLink(TweenCore& core, Object* object, LinkBehaviour behaviour);

} // namespace Keldo::Engine::TweenDetail
