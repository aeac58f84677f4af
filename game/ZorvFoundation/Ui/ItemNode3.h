#pragma once
#include "Helper/StageInfo.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// A three-state switch: one of three objects is shown. Unset items are wired when the component
// first comes alive: its own object, then the next two siblings.
class ItemNode3 : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemNode3)
    ItemNode3() = default;

    Engine::Ref<Engine::GameObject> item1;
    Engine::Ref<Engine::GameObject> item2;
    Engine::Ref<Engine::GameObject> item3;

    void onCreate() override;
    void setState(TriState state);
    void setInactive();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemNode3(const ItemNode3&) = default;
};

} // namespace Keldo
