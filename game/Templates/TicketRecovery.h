#pragma once

namespace Keldo::Engine {
class Scene;
}

namespace Keldo {

// The dungeon tickets' recovery, kept across scene loads so tickets refill wherever the
// player is; added to the start scene.
void addDungeonTicketRecovery(Engine::Scene& scene);
// Stamina and raid tickets refilled for as long as the game runs, and today's online time kept.
void addResourceRecovery(Engine::Scene& scene);

} // namespace Keldo
