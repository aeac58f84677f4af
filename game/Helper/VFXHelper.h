/*
 * A stateless, never instantiated holder for a call that recolours a particle effect.
 */
#pragma once
#include "engine/core/Math.h"

namespace Keldo::Engine {
class ParticleStandIn;
}

namespace Keldo {

class VFXHelper {
public:
    VFXHelper() = delete;

    static void setStartColor(Engine::ParticleStandIn& particles, Engine::Color color);
};

} // namespace Keldo
