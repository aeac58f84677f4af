#pragma once
#include "AssetData/BattleEnums.h"
#include "AssetData/HeroAsset.h"
#include "Game/Accessories/StatusEffectType.h"
#include "Game/Core/Buff/BuffHolder.h"
#include "Game/Core/Buff/BuffValue.h"
#include "Game/Core/RHero.h"
#include "Helper/FormationSlots.h"
#include "Helper/LevelStore.h"
#include "Helper/PrefKey.h"
#include "Helper/ReservedCards.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"
#include "ZorvFoundation/Utility/Pair.h"
#include "ZorvFoundation/Utility/WeightedRandomizer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Keldo {

enum class HeroSorting : int { Grade = 0, Level = 1 };

// The player's heroes between runs: levels (0 = not owned, at most 25), spare cards, skins, the
// hero formation, and the formulas for costs, bonuses and power.
//
// Almost everything is class-wide. The level and spare-card stores are those of the object whose
// init ran last, the formation that of the object whose lateInit ran last; they must not be used
// before then, and that object must outlive their use (the game's is instance(), never freed).
// A freshly constructed object stands for a new process (tests). Every write is saved at once.
class HeroRoster : public IHelperInit, public LazySingleton<HeroRoster> {
public:
    static constexpr int kMaxHeroLevel = 25;
    static constexpr int kFormationSlots = 6;
    static constexpr int kFormationCount = 3;

    HeroRoster();

    // Publishes the level store (first start: heroes 1 to 20 at level 1) and the spare-card store.
    void init() override;
    // Sorts the registry's hero list by grade in place, builds listHeroAssetOwned, publishes the
    // formation and on the first start stores the default ids as each formation.
    void lateInit() override;

    ReservedCards<HeroRoster> mReserveCard;
    PrefKey mPrefKey;
    LevelStore mLevel;
    FormationSlots<HeroRoster, HeroAsset> mFormation;

    // Whether init has published the stores (a lobby built without the player's data has none).
    static bool isPublished() { return level_ != nullptr && reserveCard_ != nullptr; }
    // Forgets the published stores and the owned list, as a new process starts: both point into
    // the data registry of the world that built them (the test world's fresh start).
    static void unpublish() {
        level_ = nullptr;
        reserveCard_ = nullptr;
        formation_ = nullptr;
        listHeroAssetOwned.clear();
    }
    static LevelStore& heroLevelStore();
    static ReservedCards<HeroRoster>& reservedCards();
    // Fights and run parties read its listSlottedAsset(), at most kFormationSlots heroes.
    static FormationSlots<HeroRoster, HeroAsset>& heroFormation();
    // Never initialised, so its entries sit under the bare level-store family.
    static LevelStore& skinStore();
    static const std::vector<int>& defaultHeroIds();

    static inline std::vector<HeroAsset*> listHeroAssetOwned;
    static inline HeroSorting sorting = HeroSorting::Grade;
    static inline WeightedRandomizer<Grade> patrolFragmentGradeWeights{std::vector<WeightedObject<Grade>>{
        {Grade::Common, 50.f}, {Grade::Rare, 20.f}, {Grade::Epic, 5.f}}};
    // Grades of the hero cards in a chest.
    static inline const WeightedRandomizer<Grade> normalChestGradeRate{std::vector<WeightedObject<Grade>>{
        {Grade::Common, 18.f}, {Grade::Rare, 2.f}}};
    static inline const WeightedRandomizer<Grade> specialChestGradeRate{std::vector<WeightedObject<Grade>>{
        {Grade::Rare, 18.f}, {Grade::Epic, 6.f}, {Grade::Legendary, 1.6f}}};

    // nullptr for an unknown id.
    static HeroAsset* getHeroAsset(int id);
    static int getHeroLevel(const HeroAsset& hero);
    // 0 without a draw when the registry holds no hero (of that grade).
    static int getRandomPlayerId();
    static int getRandomHeroIdFromGrade(Grade grade);
    static int getRandomHeroProfession();
    // Raises std::out_of_range, naming the hero and the indexes, for an index outside its lists.
    static float getValueHeroSkill(const HeroAsset& hero, int skillIndex, int valueIndex);
    static std::string getStringProfession(Profession profession);
    static std::string getQualityGradeName(Grade grade);
    static bool isHeroDebuffEffect(StatusEffectType effect);
    static void switchSorting();

    // 500 x 2^(level - 1), 0 for a level of 0 or less. From level 24 on the price exceeds what the
    // 32-bit coin counter can hold; it stays exact here (saturating far beyond the level cap).
    static int64_t getLevelUpgradeGoldPrice(int heroLevel);
    // Compared in 64 bits, so a price beyond the coin counter's range is never affordable.
    static bool isLevelUpgradeGoldAffordable(int heroLevel, int64_t coins);
    static int getUpgradeCardCost(int heroId);
    static int getUpgradeCardCost(const HeroAsset& hero);
    static int getUpgradeCardCost(Grade grade, int level);
    static int getUpgradeCardCostByLevel(int level);
    static int getUpgradeGoldCost(Grade grade, int level);
    static int getUpgradeGoldCostByLevel(int level);
    static int getLevelForLevelUpgrade(int upgradeIndex);
    static int getPriceDiamond(Grade grade);
    static int getUnlockLevelForTalent(int talentIndex);
    static BuffValue getBuffValueByLevel(const HeroAsset& hero);
    static int getAttackPowerByLevel(float attack, int level);
    static int getHeroPower(Profession profession, float attack, float defense, float hp);
    static int calculateHeroPower(const RHero& hero);

    static int buildSkinLevelId(int heroId, int skinNumber);
    // (hero id, skin number).
    static Pair<int> extractSkinInfo(int skinId);
    static bool isSkinUnlocked(int heroId, int skinNumber);
    static void setSkinUnlocked(int heroId, int skinNumber);
    static void setSkinUnlocked(int skinId);
    // 1 until another is picked.
    static int getPickedUpSkin(int heroId);
    static void setPickedUpSkin(int heroId, int skinNumber);
    static bool isSkinPickedUp(int heroId, int skinNumber);

    static void setHeroTalentUnlock(int unlockLevel);
    static bool isHeroTalentUnlocked(int unlockLevel);
    static BuffHolder buildHeroTalentBuff();
    static void getHeroTalentBuff(BuffHolder& holder);
    static BuffHolder getPlayerBuff();

    static int getUnusedCardCount(int heroId);
    static void updateUnusedCard(int heroId, int amount);

private:
    static inline LevelStore* level_ = nullptr;
    static inline ReservedCards<HeroRoster>* reserveCard_ = nullptr;
    static inline FormationSlots<HeroRoster, HeroAsset>* formation_ = nullptr;
};

} // namespace Keldo
