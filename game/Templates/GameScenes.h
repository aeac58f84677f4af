#pragma once

namespace Keldo {

// Registers every scene and template of the game with the engine. Safe to call more than once.
void registerGameScenes();

// The scene the game starts in.
inline constexpr const char* kStartSceneName = "Start";

} // namespace Keldo
