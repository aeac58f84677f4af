#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Keldo {

// The loading screen of the start scene (logo, bar and the LoadingScene that drives them), as
// a root of `scene`; `loaders` are switched on by it one after another.
void addLoadingScreen(Engine::Scene& scene, const std::vector<Engine::GameObject*>& loaders);

} // namespace Keldo
