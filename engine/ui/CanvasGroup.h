#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenTargets.h"

namespace Keldo::Engine {

// Settings for everything below its object: alpha multiplies into what is drawn; with
// interactable off the buttons and sliders below ignore the pointer; with blocksRaycasts off the
// graphics below are not hit at all, so the pointer reaches what lies behind them. A group with
// ignoreParentGroups stops the effect of the groups above it.
class CanvasGroup : public Component, public IAlphaTarget {
public:
    KELDO_CLONEABLE(CanvasGroup)
    CanvasGroup() { addTraits(kTraitCanvasGroup); }

    float alpha() const override { return alpha_; }
    void setAlpha(float a) override {
        a = Mathf::clamp01(a);
        if (a == alpha_) return;
        alpha_ = a;
        markDrawChanged();
    }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) {
        if (on == interactable_) return;
        interactable_ = on;
        ++interactionGeneration_;
    }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) {
        ignoreParentGroups_ = on;
        ++interactionGeneration_;
        markDrawChanged();
    }
    void onEnable() override { ++interactionGeneration_; }
    void onDisable() override { ++interactionGeneration_; }

    // What the enabled groups on `object` and above it allow.
    static bool allowsInteraction(const GameObject* object);
    // Moves on whenever a group's say on interaction may have changed (its setting, switched on
    // or off, added or destroyed); with GameObject::hierarchyGeneration it tells a selectable
    // when to ask allowsInteraction again.
    static uint64_t interactionGeneration() { return interactionGeneration_; }
    static bool allowsRaycasts(const GameObject* object);
    static float combinedAlpha(const GameObject* object);

protected:
    CanvasGroup(const CanvasGroup&) = default;

private:
    static inline uint64_t interactionGeneration_ = 1;
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace Keldo::Engine
