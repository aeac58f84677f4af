/*
 * Passes fxPooler through the clone map, so that a cloned component refers to the pool the map
 * gives.
 */
#include "Meta/MetaVfxFloatingCoin.h"

#include "ZorvFoundation/Utility/ObjectPooler.h"

namespace Keldo {

void MetaVfxFloatingCoin::remapReferences(const Engine::CloneMap& map) { fxPooler = map.map(fxPooler); }

} // namespace Keldo
