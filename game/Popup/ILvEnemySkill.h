#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class GameObject;
class Image;
} // namespace Keldo::Engine

namespace Keldo {

struct EnemySkillAsset;

// One skill of the boss in the boss information: its icon, and a marker while it is the one
// described. A tap selects it in the popup it sits in.
class ILvEnemySkill : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvEnemySkill)
    ILvEnemySkill() = default;

    static constexpr const char* kTemplate = "Popups/ILvEnemySkill";

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::GameObject> markerSelected;
    const EnemySkillAsset* skill = nullptr;

    void setData(const EnemySkillAsset* skill_);
    void setSelected(bool selected);
    void onClick();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvEnemySkill(const ILvEnemySkill&) = default;
};

} // namespace Keldo
