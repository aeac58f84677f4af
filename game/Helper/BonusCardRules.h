#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "AssetData/BonusCardAsset.h"
#include "engine/core/Math.h"

namespace Keldo::Engine {
class Camera;
}

namespace Keldo {

// Prices, texts and effect sizes of the board's bonus cards. Stateless.
class BonusCardRules {
public:
    BonusCardRules() = delete;

    // By id 1 to 11: 50, 100, 150, 200, 250, 300, 400, 600, 500, 100, 150; 0 for any other id.
    static int getPrice(BonusCardId cardId);
    static std::string getDescription(const BonusCardAsset& asset);
    // The first value of the first registry card with that id; 0 when none has it.
    static float getFirstValueBuff(BonusCardId cardId);
    // A world point seen by the main camera, as the world point at the same place of the screen
    // for canvasCamera (the camera of the global canvas). Unchanged when either camera is missing.
    static Engine::Vec3 swapPos(Engine::Vec3 position, const Engine::Camera* canvasCamera);
};

} // namespace Keldo
