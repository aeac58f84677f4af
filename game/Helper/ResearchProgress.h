#pragma once
#include "AssetData/EconomyEnums.h"
#include "AssetData/EnumNames.h"
#include "AssetData/ResearchAsset.h"
#include "Game/Core/Buff/BuffHolder.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Keldo {

struct AbilityHolder;

#define KELDO_RESEARCH_TYPE_LIST(X) X(Hero, 0) X(Spell, 1)
KELDO_DATA_ENUM(ResearchType, KELDO_RESEARCH_TYPE_LIST)

#define KELDO_SOUL_RITUAL_TYPE_LIST(X) X(Mage, 0) X(Dragon, 1) X(King, 2) X(Divine, 3)
KELDO_DATA_ENUM(SoulRitualType, KELDO_SOUL_RITUAL_TYPE_LIST)

struct SoulRitualInfo {
    SoulRitualType ritualType = SoulRitualType::Mage;
    int unlockId = 0; // the item of the previous ritual that opens this one
    PackageType packageType = PackageType::None; // the ritual's pass
};

struct ResearchEntry {
    ResearchType type = ResearchType::Hero;
    int id = 0;
    ResearchAsset asset;
    bool flag = false;
};

// The research page's learned abilities (priced by ring in red beans and gold) and their buffs,
// plus trait research and soul rituals. Every value lives in the store, read on each call,
// written and saved at once; flags only ever switch from false to true.
class ResearchProgress : public IHelperInit, public LazySingleton<ResearchProgress> {
public:
    static constexpr const char* kAbilityPrefix = "Research_Ability_";
    static constexpr const char* kTraitPrefix = "Research_Trait_";
    static constexpr const char* kSoulRitualMaxPrefix = "Research_SoulRitualMax_";
    static constexpr const char* kSoulRitualChestPrefix = "Research_SoulRitualChest_";
    static constexpr const char* kSoulRitualPassSuffix = " Pass";
    static constexpr const char* kShortageToast = "Not enough red beans or gold";

    // The soul-ritual rows; none are authored yet.
    inline static std::vector<SoulRitualInfo> listSoulRitualInfo;

    void init() override {}
    void lateInit() override {}

    // The id is the ability's index in the research page's list.
    static bool isAbilityUnlocked(int id);
    static void setAbilityUnlocked(int id);
    static int getAbilityPointPrice(int ringIndex);
    static int getAbilityGoldPrice(int ringIndex);
    // The learn press of the research panel: with both prices of the ability's ring held, pays
    // them and learns the ability; otherwise a toast, nothing paid, false.
    static bool tryLearnAbility(const AbilityHolder& ability);
    // The buffs of the learned abilities of the live research page, else of its template, else
    // of the game data's ability tree.
    static BuffHolder buildResearchBuff();

    static bool isTraitResearchUnlocked(ResearchType type, int id);
    static void setTraitResearchUnlocked(ResearchType type, int id);

    static int getSoulRitualMaxUnlockedId(SoulRitualType type);
    static void setSoulRitualMaxIdUnlocked(SoulRitualType type, int id);
    static bool isSoulRitualItemUnlocked(SoulRitualType type, int id);
    // Mage always; a later ritual once the previous one has reached the unlock id of the later
    // ritual's row; locked while it has no row.
    static bool isSoulRitualUnlocked(SoulRitualType type);
    static std::optional<SoulRitualInfo> getSoulRitualInfo(SoulRitualType type);
    static bool isSoulRitualChestClaimed(SoulRitualType type, int id);
    static void setSoulRitualChestClaimed(SoulRitualType type, int id);
    static std::string getSoulRitualPassName(SoulRitualType type);
    // False for a ritual without a row or whose pass package is not in the registry.
    static bool isRitualPassPurchased(SoulRitualType type);

    static std::string getStringResearchEffect(const ResearchAsset& asset);
    static std::string getStringResearchEffect(const SoulRitualAsset& asset);

private:
    friend class LazySingleton<ResearchProgress>;
    ResearchProgress() = default;
};

} // namespace Keldo
