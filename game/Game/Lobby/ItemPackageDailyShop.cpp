/*
 * Runs one daily shop slot from drawing its offer to selling it. setData resolves the shop entry,
 * draws a new key when a reload is asked for or nothing is stored, then reads the packed value
 * back and builds the icons and texts from it. initData has to come first, because reset and load
 * both read the records it finds. A click passes through the inherited price check with giveReward
 * as its callback; giveReward grants slotItems_ and ends in onRewarded, which takes one buy off,
 * saves and redraws.
 */
#include "Game/Lobby/ItemPackageDailyShop.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/PanelDailyShop.h"
#include "Helper/HeroRoster.h"
#include "Helper/PackageRewards.h"
#include "Helper/TextFormat.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

namespace {

bool isStoneSlot(PackageType type) {
    return type == PackageType::EquipmentEnhancementStone20 || type == PackageType::EquipmentEnhancementStone50;
}
bool isHeroSlot(PackageType type) { return type == PackageType::HeroFragment1 || type == PackageType::HeroFragment2; }

// Linear search by id. The result points into the shared hero list and is null for an id the list
// lacks, key 0 of an undrawn slot included unless a hero has that id, so callers test it.
const HeroAsset* heroOf(int id) {
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
        if (hero.id == id) return &hero;
    return nullptr;
}

Engine::Color frameColour(Grade grade) {
    switch (grade) {
    case Grade::Rare: return Engine::Color::rgba8(60, 110, 200);
    case Grade::Epic: return Engine::Color::rgba8(140, 70, 190);
    case Grade::Legendary: return Engine::Color::rgba8(220, 150, 40);
    default: return Engine::Color::rgba8(70, 84, 104);
    }
}

} // namespace

// Slot 2 gives "DailyShop_2_" followed by the package name. Both parts matter: a slot that changes
// its index or its package reads a different entry, which is why setData assigns slotIndex before
// it asks for the key.
std::string ItemPackageDailyShop::prefKey() const {
    return StringUtils::FormatString(kPrefKeyFormat, slotIndex, std::string(enumName(packageType)));
}

void ItemPackageDailyShop::setData(PanelDailyShop& panelDailyShop, int index, bool isReloadData) {
    panel = Engine::Ref<PanelDailyShop>(&panelDailyShop);
    slotIndex = index;
    initData();
    // A slot the store holds nothing for is drawn now: read as its bare step limit it would be
    // key 0 with no buy left, a sold-out slot on a fresh profile.
    if (isReloadData || !Engine::PreferenceStore::hasKey(prefKey())) resetSlot();
    // The load also follows a fresh draw, since resetSlot only writes the store: remainingCount,
    // flag and slotItems_ are filled here.
    loadPrefKeyInt();
    buildIcons();
    updateUi();
}

// Takes the first entry whose package has this cell's type; a later duplicate is ignored. The
// pointers kept refer to the shared records, which this cell does not own. The inherited
// checkToBuyProduct calls this again before charging, so the price is looked up anew while the
// drawn key and slotItems_ stay as they are.
void ItemPackageDailyShop::initData() {
    dailyShopAsset = nullptr;
    for (const DailyShopAsset& asset : PersistenceAsset::instance().listDailyShopAsset)
        if (asset.productPackageAsset && asset.productPackageAsset->packageType == packageType) {
            dailyShopAsset = &asset;
            break;
        }
    if (!dailyShopAsset) {
        Engine::Log::error(Engine::str("ItemPackageDailyShop: no daily shop entry for package ", enumName(packageType)));
        // Clearing the package makes loadPrefKeyInt leave slotItems_ empty and hasNotification
        // answer false. The pricing keeps its last value.
        packageAsset = nullptr;
        return;
    }
    packageAsset = dailyShopAsset->productPackageAsset;
    pricing = overridePricing ? newPricing : packageAsset->packagePricing;
}

void ItemPackageDailyShop::resetSlot() {
    if (!dailyShopAsset) return;
    drawKey();
    savePrefKeyInt(dailyShopAsset->stepLimit, true);
}

void ItemPackageDailyShop::drawKey() {
    // Cleared first, so a lost panel or an empty pool leaves key 0 instead of the previous draw.
    entityAffectedKey_ = 0;
    PanelDailyShop* owner = panel.get();
    if (!owner) return;
    if (isStoneSlot(packageType)) {
        const std::vector<int> exclude = owner->getListAffectedKeyExclusive(packageType);
        entityAffectedKey_ = int(owner->getRandomProfessionWithFilter(exclude));
    } else if (isHeroSlot(packageType)) {
        const std::vector<int> exclude = owner->getListAffectedKeyExclusive(packageType);
        // The candidates are collected before drawing, so one draw is enough and no retry can loop
        // forever. With heroes 1, 2, 3 and 2 excluded, the pick is between 1 and 3.
        std::vector<int> free;
        for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
            if (std::find(exclude.begin(), exclude.end(), hero.id) == exclude.end()) free.push_back(hero.id);
        if (!free.empty()) entityAffectedKey_ = free[size_t(Engine::Random::range(0, int(free.size())))];
    }
}

// Key 7 with two buys left and the flag set is stored as 721. The count has a single decimal
// digit, so it must stay within 0 to 9: 12 buys would carry into the key, and 7 would read back as
// 8 with two left. The current key is written each time, so it has to be set before this call.
void ItemPackageDailyShop::savePrefKeyInt(int remaining, bool flagValue) {
    Engine::PreferenceStore::setInt(prefKey(), packValue(entityAffectedKey_, remaining, flagValue));
    Engine::PreferenceStore::save();
}

void ItemPackageDailyShop::loadPrefKeyInt() {
    const int stepLimit = dailyShopAsset ? dailyShopAsset->stepLimit : 0;
    const SlotValue value = unpackValue(Engine::PreferenceStore::getInt(prefKey(), stepLimit));
    entityAffectedKey_ = value.key;
    remainingCount = value.remaining;
    flag = value.flag;
    slotItems_.clear();
    if (!packageAsset) return;
    // This is a copy, so writing the key into the first item leaves the package record untouched
    // for its other users.
    slotItems_ = packageAsset->listPackage;
    if (!slotItems_.empty()) slotItems_.front().itemId = entityAffectedKey_;
}

void ItemPackageDailyShop::buildIcons() {
    // setData may run again on the same cell, so the icons of the previous run are destroyed
    // before new ones are added to the containers.
    for (const Engine::Ref<ItemResource>& icon : listItemResource)
        if (ItemResource* resource = icon.get()) Engine::destroy(resource->gameObject());
    listItemResource.clear();
    for (size_t i = 0; i < slotItems_.size(); ++i) {
        const PackageItem& item = slotItems_[i];
        if (useItemResource && i < listIconContainer.size()) {
            Engine::Transform* container = listIconContainer[i].get();
            // An item whose reward type has no prefab, or whose container is gone, gets no icon,
            // but its amount text below is still written.
            if (ItemResource* prefab = AssetLoader::getPrefabItemResource(item.rewardType); prefab && container) {
                Engine::GameObject* made = Engine::GameObject::instantiate(*prefab->gameObject(), container);
                if (auto* resource = made->getComponent<ItemResource>()) {
                    resource->setData(item);
                    listItemResource.emplace_back(resource);
                }
            }
        }
        if (i < listTextAmount.size() && listTextAmount[i]) {
            setText(listTextAmount[i], TextFormat::formatNumber(item.amount, amountPrefix, kAmountSuffix));
            // The cell's own text already shows the amount, so the one on the icon is hidden.
            if (i < listItemResource.size())
                if (ItemResource* resource = listItemResource[i].get()) resource->hideTextAmount();
        }
    }
}

void ItemPackageDailyShop::updateUi() {
    updatePrice();
    updateName();
    if (ItemNode* sale = nodeSaleOff.get()) sale->setPositive(false);
    if (Engine::GameObject* soldOut = frameSoldOut.get()) soldOut->setActive(remainingCount <= 0);
}

// Free and Ad only switch the price node and return, leaving the price text as it was. Any other
// currency shows a number, with the currency node positive for Diamond and negative for the rest.
void ItemPackageDailyShop::updatePrice() {
    ItemNode3* price = nodePrice.get();
    switch (pricing.priceCurrency) {
    case CurrencyType::Free:
        if (price) price->setState(TriState::State1);
        return;
    case CurrencyType::Ad:
        if (price) price->setState(TriState::State2);
        return;
    default:
        if (price) price->setState(TriState::State3);
        if (ItemNode* currency = nodeCurrency.get()) currency->setPositive(pricing.priceCurrency == CurrencyType::Diamond);
        setText(textPrice, TextFormat::formatNumber(pricing.price, kPricePrefix, kPriceSuffix));
    }
}

// The first item's reward type names the slot. Stone and hero slots put the profession or hero
// name of the key before it, so this must run after the load. A hero slot whose id is not found
// keeps its current frame colour.
void ItemPackageDailyShop::updateName() {
    if (slotItems_.empty()) return;
    const std::string typeText = PackageRewards::getStringPackageRewardType(slotItems_.front().rewardType);
    std::string name = typeText;
    Engine::Image* frame = frameItemPack.get();
    if (isStoneSlot(packageType)) {
        if (frame) frame->setColor(frameColour(Grade::Rare));
        name = StringUtils::FormatString(kNameFormat, HeroRoster::getStringProfession(Profession(entityAffectedKey_)), typeText);
    } else if (isHeroSlot(packageType)) {
        const HeroAsset* hero = heroOf(entityAffectedKey_);
        if (frame && hero) frame->setColor(frameColour(hero->grade));
        name = StringUtils::FormatString(kNameFormat, hero ? hero->displayName : std::string(), typeText);
    } else if (packageType == PackageType::EquipmentAdvancementStoneAdFree) {
        if (frame) frame->setColor(frameColour(Grade::Rare));
    }
    for (const Engine::Ref<Engine::Text>& text : listTextName) setText(text, name);
}

// A sold-out slot ignores the click before any price is asked.
void ItemPackageDailyShop::onClick() {
    if (remainingCount <= 0) return;
    checkToBuyProduct(giveRewardAction());
}

// Grants from slotItems_, not from the package type as the base does, so the drawn key is what the
// player gets. Two items with stackCount 3 make six entries.
void ItemPackageDailyShop::giveReward() {
    std::vector<PackageItem> definitions;
    for (int i = 0; i < stackCount; ++i) definitions.insert(definitions.end(), slotItems_.begin(), slotItems_.end());
    showRewardList(PackageRewards::validateListPackageItem(definitions, 1.f));
    onRewarded();
}

// A stored 311 becomes 301: key 3 stays, no buy is left, and updateUi turns the sold-out frame on.
// The clamp keeps a negative count out of the packed value.
void ItemPackageDailyShop::onRewarded() {
    ItemPackageNonIap::onRewarded();
    remainingCount = std::max(0, remainingCount - 1);
    savePrefKeyInt(remainingCount, true);
    updateUi();
}

void ItemPackageDailyShop::refreshNotification() {
    if (packageAsset) updateUi();
}

// Only offers that cost no currency call for attention, and only while a buy is left.
bool ItemPackageDailyShop::hasNotification() const {
    return packageAsset && (pricing.priceCurrency == CurrencyType::Free || pricing.priceCurrency == CurrencyType::Ad) &&
           remainingCount > 0;
}

// Each Ref this class adds goes through the map after the base has handled its own; a new Ref
// field needs a line here too.
void ItemPackageDailyShop::remapReferences(const Engine::CloneMap& map) {
    ItemPackageNonIap::remapReferences(map);
    frameItemPack = map.map(frameItemPack);
    for (auto& text : listTextName) text = map.map(text);
    nodeSaleOff = map.map(nodeSaleOff);
    nodePrice = map.map(nodePrice);
    nodeCurrency = map.map(nodeCurrency);
    frameSoldOut = map.map(frameSoldOut);
    panel = map.map(panel);
}

} // namespace Keldo
