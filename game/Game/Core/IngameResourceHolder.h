#pragma once
#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Keldo {

// The run's resource holder on the board scene: where the board is placed and the shared
// per-grade looks. `rootName` lists the board's top-level objects that the fight set-up hides
// and the return from the fight shows again (empty: all of them).
class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
public:
    KELDO_CLONEABLE(IngameResourceHolder)
    IngameResourceHolder() = default;

    std::vector<std::string> rootName;
    Engine::Ref<Engine::Transform> gameplayContainer;
    // Only its height is read: the board is placed at (0, its y, 0).
    Engine::Ref<Engine::Transform> mapSpawnPoint;
    // Height over normalised flight time of arcing projectiles; a parabola peaking at 1.
    std::function<float(float)> bulletJumpingCurve = [](float t) { return 4.f * t * (1.f - t); };
    std::map<Grade, std::string> mapGradeMagicCardInventory; // sprite names
    std::map<Grade, Engine::Color> mapGradeColor;
    std::map<Grade, std::string> mapFrameGradeCardBattle; // sprite names
    std::map<Grade, std::string> mapFrameHeroPreview;     // sprite names

protected:
    IngameResourceHolder(const IngameResourceHolder&) = default;
};

} // namespace Keldo
