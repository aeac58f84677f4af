#pragma once
#include <array>
#include <map>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Keldo {

class Character;
class DamageCalc;
namespace Engine {
class FloatingNumber;
class GameObject;
}

// Floats a number over every fighter hit in a fight: the critical template for critical hits,
// else the normal one tinted by the hit's element (white for an element without a tint). The
// numbers follow the fighter's centre point. On creation it becomes the singleton and the parent
// of the shared pool of floating numbers; it hears both take-damage events while enabled.
class DamageNumberDirector : public SingletonBehaviour<DamageNumberDirector>,
                             public IEventListener<OnEnemyTakeDamageEvent>,
                             public IEventListener<OnHeroTakeDamageEvent> {
public:
    KELDO_CLONEABLE(DamageNumberDirector)
    DamageNumberDirector() = default;

    Engine::Ref<Engine::GameObject> normalDamageTemplate;
    Engine::Ref<Engine::GameObject> criticalDamageTemplate;
    std::map<ElementType, Engine::Color> dmgColor;
    // Four-corner gradients of critical numbers, kept for the scene; the numbers do not read them.
    std::map<ElementType, std::array<Engine::Color, 4>> dmgCritColor;

    // Null when the template is missing.
    Engine::FloatingNumber* showDamage(const DamageCalc& damageData, Character* character);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnEnemyTakeDamageEvent e) override;
    void OnEvent(OnHeroTakeDamageEvent e) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    DamageNumberDirector(const DamageNumberDirector&) = default;
};

} // namespace Keldo
