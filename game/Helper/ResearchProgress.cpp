/*
 * Keeps research progress as separate entries in the preference store, with keys built from a
 * prefix, a type name and an id where needed. Learning an ability checks both currencies, pays,
 * and hands over to the ability itself; buildResearchBuff later turns the unlocked ids into buffs.
 * Traits and ritual chests have a flag each, while a ritual stores only its highest unlocked id.
 * Rituals open in enum order, each depending on the one before it.
 */
#include "Helper/ResearchProgress.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/UiListItemAbility.h"
#include "Helper/BuffText.h"
#include "Helper/PackageRewards.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceRedBean.h"
#include "Helper/StorePurchases.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

namespace {

std::string typedKey(const char* prefix, std::string_view typeName) { return std::string(prefix) + std::string(typeName); }

// Prefix "Research_Trait_", type name "Hero" and id 3 give "Research_Trait_Hero_3". These texts
// are the stored format, so changing one loses the progress saved under it.
std::string typedIdKey(const char* prefix, std::string_view typeName, int id) {
    return typedKey(prefix, typeName) + "_" + std::to_string(id);
}

void setFlag(const std::string& key) {
    PreferenceStore::setBool(key, true);
    PreferenceStore::save();
}

} // namespace

bool ResearchProgress::isAbilityUnlocked(int id) {
    return PreferenceStore::getBool(kAbilityPrefix + std::to_string(id), false);
}

void ResearchProgress::setAbilityUnlocked(int id) { setFlag(kAbilityPrefix + std::to_string(id)); }

// Integer division makes two neighbouring rings share a price: rings 0 and 1 cost 10, rings 2 and
// 3 cost 20.
int ResearchProgress::getAbilityPointPrice(int ringIndex) { return (ringIndex / 2) * 10 + 10; }

// Rises by 8500 per ring: 1500 for ring 0, 10000 for ring 1, 18500 for ring 2.
int ResearchProgress::getAbilityGoldPrice(int ringIndex) { return ringIndex * 8500 + 1500; }

bool ResearchProgress::tryLearnAbility(const AbilityHolder& ability) {
    const int beans = getAbilityPointPrice(ability.ringIndex);
    const int gold = getAbilityGoldPrice(ability.ringIndex);
    // Both balances are checked before either is touched, so a player short of gold does not lose
    // the beans.
    if (ResourceRedBean::value() < beans || ResourceCoin::value() < gold) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kShortageToast, 1.5f);
        return false;
    }
    ResourceRedBean::tryToConsume(beans);
    ResourceCoin::tryToConsume(gold);
    ability.learnAbility();
    return true;
}

BuffHolder ResearchProgress::buildResearchBuff() {
    BuffHolder holder;
    const UiListItemAbility* page = UiListItemAbility::instance();
    // A live page with an empty list counts as no page, so the template is tried before the game
    // data.
    if (!page || page->listHolder.empty()) page = AssetLoader::getPrefabUiListItemAbility();
    if (page && !page->listHolder.empty()) {
        // The list index is the stored ability id, so reordering the list would give the player's
        // unlocks to other abilities.
        for (size_t i = 0; i < page->listHolder.size(); ++i)
            if (isAbilityUnlocked(int(i))) BuffText::addBuffTo(holder, page->listHolder[i].buffFormation);
        return holder;
    }
    // Away from the lobby the tree is the game data's, whose order gives the same ids.
    const auto& tree = PersistenceAsset::instance().listAbilityNodeAsset;
    for (size_t i = 0; i < tree.size(); ++i)
        if (isAbilityUnlocked(int(i))) BuffText::addBuffTo(holder, tree[i].buffFormation);
    return holder;
}

bool ResearchProgress::isTraitResearchUnlocked(ResearchType type, int id) {
    return PreferenceStore::getBool(typedIdKey(kTraitPrefix, enumName(type), id), false);
}

void ResearchProgress::setTraitResearchUnlocked(ResearchType type, int id) {
    setFlag(typedIdKey(kTraitPrefix, enumName(type), id));
}

int ResearchProgress::getSoulRitualMaxUnlockedId(SoulRitualType type) {
    return PreferenceStore::getInt(typedKey(kSoulRitualMaxPrefix, enumName(type)), 0);
}

void ResearchProgress::setSoulRitualMaxIdUnlocked(SoulRitualType type, int id) {
    // The id replaces the stored one without a comparison, so callers pass the new maximum.
    PreferenceStore::setInt(typedKey(kSoulRitualMaxPrefix, enumName(type)), id);
    PreferenceStore::save();
}

bool ResearchProgress::isSoulRitualItemUnlocked(SoulRitualType type, int id) {
    // One number covers all lower ids: a stored 3 unlocks items 0 to 3. Nothing stored reads as 0,
    // so item 0 is unlocked from the start.
    return getSoulRitualMaxUnlockedId(type) >= id;
}

bool ResearchProgress::isSoulRitualUnlocked(SoulRitualType type) {
    // The first ritual has no predecessor; handling it here keeps the subtraction below from
    // reaching -1.
    if (type == SoulRitualType::Mage) return true;
    auto row = getSoulRitualInfo(type);
    if (!row) return false;
    // Dragon (1) looks at Mage (0): with an unlockId of 5 it opens once Mage's highest id is 5 or
    // more.
    return isSoulRitualItemUnlocked(SoulRitualType(int(type) - 1), row->unlockId);
}

std::optional<SoulRitualInfo> ResearchProgress::getSoulRitualInfo(SoulRitualType type) {
    // The first row of a type wins, and the caller gets a copy, so changing it does not alter the
    // list.
    for (const SoulRitualInfo& row : listSoulRitualInfo)
        if (row.ritualType == type) return row;
    return std::nullopt;
}

bool ResearchProgress::isSoulRitualChestClaimed(SoulRitualType type, int id) {
    return PreferenceStore::getBool(typedIdKey(kSoulRitualChestPrefix, enumName(type), id), false);
}

void ResearchProgress::setSoulRitualChestClaimed(SoulRitualType type, int id) {
    setFlag(typedIdKey(kSoulRitualChestPrefix, enumName(type), id));
}

std::string ResearchProgress::getSoulRitualPassName(SoulRitualType type) {
    return std::string(enumName(type)) + kSoulRitualPassSuffix;
}

bool ResearchProgress::isRitualPassPurchased(SoulRitualType type) {
    auto row = getSoulRitualInfo(type);
    if (!row) return false;
    // Ownership is looked up by the pass's product id, so it comes from the store purchases and
    // not from a research key.
    const ProductPackageAsset* pass = PackageRewards::getPackageAsset(row->packageType);
    return pass && StorePurchases::isOneTimeProductPurchased(pass->pid());
}

std::string ResearchProgress::getStringResearchEffect(const ResearchAsset& asset) {
    return BuffText::getStringBuffEffect(asset.buffFormation, "");
}

std::string ResearchProgress::getStringResearchEffect(const SoulRitualAsset& asset) {
    return BuffText::getStringBuffEffect(asset.buffFormation, "");
}

} // namespace Keldo
