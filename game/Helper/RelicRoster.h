#pragma once
#include "AssetData/BattleEnums.h"
#include "AssetData/RelicAsset.h"
#include "Game/Core/Buff/BuffHolder.h"
#include "Helper/FormationSlots.h"
#include "Helper/LevelStore.h"
#include "Helper/PrefKey.h"
#include "Helper/ReservedCards.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"
#include "ZorvFoundation/Utility/ValueIncrement.h"

#include <string>
#include <vector>

namespace Keldo {

// The player's relics: levels 1 to 20 (0 = not owned), spare relic cards, and one formation of 6
// equipped relics, all under the RelicHelper key family; plus upgrade costs, effect texts, the
// relics' buffs and a random relic for rewards.
//
// lateInit sets up the three stores and publishes them class-wide (relicLevelStore, reservedCards,
// relicFormation); they must not be used before, and that object must outlive their use (the
// game's is instance(), never freed). A freshly constructed object stands for a new process
// (tests). Every write is saved at once.
class RelicRoster : public IHelperInit, public LazySingleton<RelicRoster> {
public:
    static constexpr int kMaxRelicLevel = 20;
    static constexpr int kFormationSlots = 6;
    static constexpr int kFormationCount = 1;
    static constexpr const char* kMaxLevelToast = "This relic has reached its maximum level";

    RelicRoster();
    ~RelicRoster() override;
    RelicRoster(const RelicRoster&) = delete;
    RelicRoster& operator=(const RelicRoster&) = delete;

    void init() override {}
    // First start: relics 1 and 2 owned at level 1 and equipped as the formation's defaults.
    void lateInit() override;

    PrefKey mPrefKey;
    LevelStore mLevel;
    ReservedCards<RelicRoster> mReserveCard;
    FormationSlots<RelicRoster, RelicAsset> mFormation;

    // Whether lateInit has published the stores.
    static bool isPublished() { return published_ != nullptr; }
    // Forgets the published stores, as a new process starts: their formation points into the
    // data registry of the world that published them (the test world's fresh start).
    static void unpublish() { published_ = nullptr; }
    static LevelStore& relicLevelStore();
    static ReservedCards<RelicRoster>& reservedCards();
    static FormationSlots<RelicRoster, RelicAsset>& relicFormation();
    static const std::vector<int>& defaultRelicIds();

    // nullptr for an unknown id; also the formation's asset getter.
    static RelicAsset* getRelicAsset(int id);
    static int getRelicLevel(const RelicAsset& relic);
    // 0, without a draw, when the registry holds no relic.
    static int getRandomRelicId();

    static int getUpgradeGoldCostByLevel(int currentLevel);
    // Upgrading from level L spends L spare cards.
    static int getUpgradeCardCost(const RelicAsset& relic);
    static int getUpgradeGoldCost(Grade grade, int currentLevel);
    // Whether the upgrade button offers the upgrade: owned, below the cap, enough spare cards.
    static bool canUpgrade(const RelicAsset& relic);
    // The relic popup's upgrade press. At the cap: a toast, false. Not owned or short of cards:
    // false. Short of gold: the coin counter's toast, false. Otherwise pays gold and cards, raises
    // the level by one, counts the enhancement quest and the upgrade achievement, raises
    // OnRelicDataChanged and returns true.
    static bool upgradeRelic(RelicAsset& relic);

    // One line per buff at upgraded level `level` - 1, without growth or highlight.
    static std::string getStringRelicEffect(const RelicAsset& relic, int level);
    // The buffs of every owned relic at its level, in registry order.
    static BuffHolder buildOutterBuff();
    // (v.value + v.incrementValue x k) x multiplier, k = (level - 1) / v.incrementInterval (0 for an
    // interval of 0).
    static float getValueIncrement(const ValueIncrement& v, int level, float multiplier);

private:
    static inline RelicRoster* published_ = nullptr;
};

} // namespace Keldo
