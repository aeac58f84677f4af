#pragma once

namespace Keldo {

namespace Engine {
class Scene;
}

// The battlegrounds by battle map id.
void registerFightTemplates();

// What the fight scene shows around the fighters: its camera with the centre tracking, the
// battleground, the battle canvas (total-HP bars, countdown, hero cards, menu button), the
// damage numbers and the hit sparks.
void addFightHud(Engine::Scene& scene);

// The board's reward and end-of-run effects: floating run coins and gems, pools by template
// (the broken-tile effect), the win effect.
void addRunEffects(Engine::Scene& scene);

} // namespace Keldo
