#pragma once

namespace Keldo {

// Registers the lobby scene (SceneSwitcher::kSceneLobby): its local canvas with the raycast
// blocker, and the lobby popup queue with its start-up feeders.
void registerLobbyScene();

} // namespace Keldo
