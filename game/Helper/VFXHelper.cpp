/*
 * Passes a start colour straight on to the given particle system.
 */
#include "Helper/VFXHelper.h"

#include "engine/render/ParticleStandIn.h"

namespace Keldo {

void VFXHelper::setStartColor(Engine::ParticleStandIn& particles, Engine::Color color) { particles.setStartColor(color); }

} // namespace Keldo
