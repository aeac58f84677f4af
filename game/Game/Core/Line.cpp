/*
 * Logs whether a hero or an enemy entered the trigger, going by the object's tag; other tags are
 * ignored.
 */
#include "Game/Core/Line.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

void Line::onTriggerEnter2D(Engine::Collider2D* other) {
    if (!other) return;
    const std::string& tag = other->gameObject()->tag();
    if (tag == kHeroTag)
        Engine::Log::info("line: a hero crossed");
    else if (tag == kEnemyTag)
        Engine::Log::info("line: an enemy crossed");
}

} // namespace Keldo
