#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A flying reward icon: three levels, so that the root moves in a straight line to the target
// while the jump layer rises and falls beneath it and the icon layer carries the picture.
// Unset layers are wired when the component first comes alive: jumpLayer = the root's first
// child, iconLayer = that child's first child.
class ItemCurveTransition : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemCurveTransition)
    ItemCurveTransition() = default;

    Engine::Ref<Engine::Transform> jumpLayer;
    Engine::Ref<Engine::Transform> iconLayer;

    void onCreate() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemCurveTransition(const ItemCurveTransition&) = default;
};

class ItemMilestoneQuestCurveTransition : public ItemCurveTransition {
public:
    KELDO_CLONEABLE(ItemMilestoneQuestCurveTransition)
    ItemMilestoneQuestCurveTransition() = default;

protected:
    ItemMilestoneQuestCurveTransition(const ItemMilestoneQuestCurveTransition&) = default;
};

} // namespace Keldo
