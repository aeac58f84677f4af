#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

// A stage card of the stage carousel: the stage's round count, its island and a lock.
class ItemStageInfo : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemStageInfo)
    ItemStageInfo() = default;

    static constexpr const char* kRoundsFormat = "{0} rounds";

    Engine::Ref<Engine::Text> textContent;
    Engine::Ref<Engine::Transform> islandContainer;
    Engine::Ref<Engine::GameObject> markerLocked;

    // A stage without data shows 0 rounds and no island.
    void setStage(int stageIndex, bool isLocked);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemStageInfo(const ItemStageInfo&) = default;
};

} // namespace Keldo
