#pragma once
#include "AssetData/MagicCardAsset.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A magic card's asset and star count carried on an object. Its star stops at the cards' cap.
class MagicCardStatus : public Engine::Component {
public:
    KELDO_CLONEABLE(MagicCardStatus)
    MagicCardStatus() = default;
    MagicCardStatus(const MagicCardAsset* asset, int starCount_) : magicCardAsset(asset), starCount(starCount_) {}

    const MagicCardAsset* magicCardAsset = nullptr;
    int starCount = 0;

    void updateStar();
    void updateAllStat() {}

protected:
    MagicCardStatus(const MagicCardStatus&) = default;
};

} // namespace Keldo
