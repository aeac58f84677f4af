#pragma once
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/MagicCardAsset.h"
#include "Game/Core/Buff/MagicCardBuff.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"

namespace Keldo {

// Magic-card rules of the run. A scene singleton whose operations are class-wide; they read the
// run's player through PlayerMain.
class MagicCardHelper : public SingletonBehaviour<MagicCardHelper> {
public:
    KELDO_CLONEABLE(MagicCardHelper)
    MagicCardHelper() = default;

    // The grade odds of an offered card: Common 75, Rare 20, Epic 5.
    static inline WeightedRandomizer<Grade> spawningRateMagicCard{std::vector<WeightedObject<Grade>>{
        {Grade::Common, 75.f}, {Grade::Rare, 20.f}, {Grade::Epic, 5.f}}};

    // Entity, stat, card id and element names joined, e.g. HeroAtkAttackTwiceRareFire.
    static std::string buildTargetKey(const MagicCardAsset& card);
    // Each card's first value at the card's star level in the run (0 when not held, or without a
    // run player), under the card's key. A card without values adds nothing.
    static MagicCardBuff buildBuff(const std::vector<const MagicCardAsset*>& cards);
    // The asset of the first held card with that id; nullptr when none is held or no run exists.
    static const MagicCardAsset* getMagicCardAsset(MagicCardId magicCardId);
    // Common 50, Rare 250, Epic 2500; 0 for any other grade.
    static int getPrice(Grade gemGrade);

protected:
    MagicCardHelper(const MagicCardHelper&) = default;
};

} // namespace Keldo
