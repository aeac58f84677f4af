#pragma once
#include <vector>

#include "Game/Core/FightersInRange.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// What a fighter knows of the other side: the foes inside its attack range (each once, in the
// order they came) and the one it walks to or strikes. Heroes track enemies and enemies heroes
// the same way; a foe is a collider of the foe's tag whose fighter is found upward from it.
// Everything is held by Ref, so a foe freed meanwhile reads as absent.
template <typename Foe> class FoeTracker {
public:
    explicit FoeTracker(const char* foeTag) : foeTag_(foeTag) {}

    // The fighter behind a collider of the foe's tag; none for any other collider.
    Foe* foeOf(Engine::Collider2D* collider) const {
        if (!collider || collider->gameObject()->tag() != foeTag_) return nullptr;
        return collider->gameObject()->template getComponentInParent<Foe>();
    }
    // A living foe entering range joins the list once.
    void enter(Engine::Collider2D* collider) {
        Foe* foe = foeOf(collider);
        if (foe && foe->isAlive()) FightersInRange::add(inRange_, foe);
    }
    void exit(Engine::Collider2D* collider) {
        if (Foe* foe = foeOf(collider)) FightersInRange::remove(inRange_, foe);
    }
    // A foe that died leaves the list and, when it was the target, the target.
    void fallen(const Foe* foe) {
        FightersInRange::removeFallen(inRange_, foe);
        if (target_.get() == foe) target_ = {};
    }
    // The foe in range with the greatest x that `keep` accepts; the rest are dropped.
    template <typename Keep> Foe* nearestInRange(Keep keep) { return FightersInRange::largestX(inRange_, keep); }
    Foe* nearestInRange() {
        return nearestInRange([](const Foe&) { return true; });
    }

    bool noneInRange() const { return inRange_.empty(); }
    const std::vector<Engine::Ref<Foe>>& inRange() const { return inRange_; }
    Foe* target() const { return target_.get(); }
    void setTarget(Foe* foe) { target_ = Engine::Ref<Foe>(foe); }
    void clearTarget() { target_ = {}; }
    void clear() {
        inRange_.clear();
        target_ = {};
    }

private:
    const char* foeTag_;
    std::vector<Engine::Ref<Foe>> inRange_;
    Engine::Ref<Foe> target_;
};

} // namespace Keldo
