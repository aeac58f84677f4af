/*
 * Keeps a list of heroes in step with trigger contacts and picks the one furthest along x. Enter
 * and exit go through the same filter, so a hero let in by one can be taken out by the other.
 */
#include "Game/Core/Enemys/EnemyAttackRange.h"

#include "Game/Core/FightersInRange.h"
#include "Game/Core/FighterTags.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

namespace {
HeroBattleToon* heroOf(Engine::Collider2D* collider) {
    if (!collider || collider->gameObject()->tag() != FighterTags::kHero) return nullptr;
    // The collider may sit on a child object, so the hero is sought up through its parents; a
    // tagged object without one gives null and is ignored.
    return collider->gameObject()->getComponentInParent<HeroBattleToon>();
}
} // namespace

void EnemyAttackRange::onTriggerEnter2D(Engine::Collider2D* other) {
    if (HeroBattleToon* hero = heroOf(other)) FightersInRange::add(listTarget, hero);
}

void EnemyAttackRange::onTriggerExit2D(Engine::Collider2D* other) {
    if (HeroBattleToon* hero = heroOf(other)) FightersInRange::remove(listTarget, hero);
}

HeroBattleToon* EnemyAttackRange::findHeroTargetNearestInRange() {
    return FightersInRange::largestX(listTarget, [](const HeroBattleToon&) { return true; });
}

} // namespace Keldo
