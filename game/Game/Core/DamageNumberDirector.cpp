/*
 * Turns take-damage events into floating numbers above the fighter that was hit. Both event
 * handlers lead to showDamage, which picks a template by crit, spawns the number from the shared
 * pool at the fighter's anchor and tints it if the hit was normal. Events arrive only between
 * onEnable and onDisable.
 */
#include "Game/Core/DamageNumberDirector.h"

#include "Game/Accessories/DamageCalc.h"
#include "Game/Core/Character.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/core/Log.h"
#include "engine/render/FloatingNumber.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void DamageNumberDirector::onCreate() {
    SingletonBehaviour<DamageNumberDirector>::onCreate();
    Engine::FloatingNumbers::setPoolParent(transform());
}

void DamageNumberDirector::onEnable() {
    EventListenerExtensions::StartEventListener<OnEnemyTakeDamageEvent>(this);
    EventListenerExtensions::StartEventListener<OnHeroTakeDamageEvent>(this);
}

void DamageNumberDirector::onDisable() {
    EventListenerExtensions::StopEventListener<OnEnemyTakeDamageEvent>(this);
    EventListenerExtensions::StopEventListener<OnHeroTakeDamageEvent>(this);
}

void DamageNumberDirector::remapReferences(const Engine::CloneMap& map) {
    normalDamageTemplate = map.map(normalDamageTemplate);
    criticalDamageTemplate = map.map(criticalDamageTemplate);
}

Engine::FloatingNumber* DamageNumberDirector::showDamage(const DamageCalc& damageData, Character* character) {
    if (!character) return nullptr;
    // A fighter without a centre point gets its numbers at its own transform.
    Engine::Transform* anchor = character->centerPoint ? character->centerPoint.get() : character->transform();
    const int64_t number = damageData.damage();
    const bool crit = damageData.isCrit();
    Engine::GameObject* look = crit ? criticalDamageTemplate.get() : normalDamageTemplate.get();
    if (!look) {
        // The two kinds have separate keys, so each missing template is reported once however many
        // hits follow.
        Engine::Log::once(crit ? "damage-number-crit" : "damage-number-normal",
                          std::string("DamageNumberDirector: no ") + (crit ? "critical" : "normal") +
                              " number template; hits show no number");
        return nullptr;
    }
    Engine::FloatingNumber* shown = Engine::FloatingNumbers::spawn(*look, anchor->position(), number, anchor);
    // A critical number keeps the colours of its template.
    if (!shown || crit) return shown;
    auto tint = dmgColor.find(damageData.elemental());
    // White is set outright for an element without a tint, so a reused number does not depend on
    // an earlier colour.
    shown->setColor(tint != dmgColor.end() ? tint->second : Engine::Color::white());
    return shown;
}

void DamageNumberDirector::OnEvent(OnEnemyTakeDamageEvent e) {
    // The event may carry no damage record; such a hit shows nothing.
    if (e.damageData) showDamage(*e.damageData, e.enemy);
}

void DamageNumberDirector::OnEvent(OnHeroTakeDamageEvent e) {
    if (e.damageData) showDamage(*e.damageData, e.hero);
}

} // namespace Keldo
