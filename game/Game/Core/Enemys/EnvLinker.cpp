/*
 * Redirects the scene links to their cloned counterparts; a link left out here would still point
 * at the original's object.
 */
#include "Game/Core/Enemys/EnvLinker.h"

#include "ZorvFoundation/Ui/SliderText.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void EnvLinker::remapReferences(const Engine::CloneMap& map) {
    enemyContainer = map.map(enemyContainer);
    spellContainer = map.map(spellContainer);
    mainPlayerHpBar = map.map(mainPlayerHpBar);
    enemyExplosionPooler = map.map(enemyExplosionPooler);
}

} // namespace Keldo
