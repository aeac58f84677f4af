#pragma once

namespace Keldo::Engine {
class Scene;
}

namespace Keldo {

// The dungeon tickets' recovery, kept across scene loads so tickets refill wherever the
// player is; added to the start scene.
void addDungeonTicketRecovery(Engine::Scene& scene);

} // namespace Keldo
