/*
 * Makes a cloned marker holder point at the clone's own pooler.
 */
#include "Game/Core/Enemys/EnemyTarget.h"

#include "ZorvFoundation/Utility/ObjectPooler.h"

namespace Keldo {

void EnemyTarget::remapReferences(const Engine::CloneMap& map) { targetPooler = map.map(targetPooler); }

} // namespace Keldo
