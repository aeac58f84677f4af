#include "Game/Lobby/IslandWaterTiling.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace Keldo {

void IslandWaterTiling::onStart() { offsetSpeed = offsetSpeed * Engine::Random::range(0.9f, 1.1f); }

void IslandWaterTiling::update(float dt) {
    Engine::Image* water = meshRenderer.get();
    if (!water) return;
    Engine::Vec2 o = water->textureOffset() + offsetSpeed * dt;
    // The picture repeats every whole offset: kept below 1 so that a long stay keeps its precision.
    o = {o.x - std::floor(o.x), o.y - std::floor(o.y)};
    water->setTextureOffset(o);
}

void IslandWaterTiling::remapReferences(const Engine::CloneMap& map) { meshRenderer = map.map(meshRenderer); }

} // namespace Keldo
