#pragma once
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"
#include "AssetData/ProductPackageAsset.h"
#include "Game/Lobby/ItemPackageNonIap.h"
#include "engine/ui/Image.h"

namespace Keldo {

class ItemNode;
class ItemNode3;
class PanelDailyShop;

// One slot of the daily shop: a non-store offer whose state is one packed int in the preference
// store, key x 100 + buys left x 10 + flag (311: key 3, one buy left, flag set). The key is the
// profession of a stone slot, the hero id of a hero-fragment slot, 0 otherwise; it is drawn at the
// daily redraw (or when the store holds no value for the slot) and kept until the next one, so
// what the slot shows is what it grants. The slot grants from its own copy of the package, with
// the key as the first item's id; the shared package record is never written.
class ItemPackageDailyShop : public ItemPackageNonIap, public NotificationSource {
public:
    KELDO_CLONEABLE(ItemPackageDailyShop)
    ItemPackageDailyShop() = default;

    static constexpr const char* kNameFormat = "{0} {1}";
    static constexpr const char* kPrefKeyFormat = "DailyShop_{0}_{1}";

    struct SlotValue {
        int key = 0;
        int remaining = 0;
        bool flag = false;
    };
    static int packValue(int key, int remaining, bool flag) { return key * 100 + remaining * 10 + (flag ? 1 : 0); }
    static SlotValue unpackValue(int value) { return {value / 100, (value % 100) / 10, value % 10 != 0}; }

    Engine::Ref<Engine::Image> frameItemPack;
    std::vector<Engine::Ref<Engine::Text>> listTextName;
    Engine::Ref<ItemNode> nodeSaleOff;
    Engine::Ref<ItemNode3> nodePrice;
    Engine::Ref<ItemNode> nodeCurrency;
    Engine::Ref<Engine::GameObject> frameSoldOut;

    const DailyShopAsset* dailyShopAsset = nullptr;
    Engine::Ref<PanelDailyShop> panel;
    int slotIndex = 0;
    int remainingCount = 0;
    bool flag = false;

    int entityAffectedKey() const { return entityAffectedKey_; }
    // The items one buy grants: the package's, the first one naming the slot's key.
    const std::vector<PackageItem>& slotItems() const { return slotItems_; }
    std::string prefKey() const;

    void setData(PanelDailyShop& panelDailyShop, int index, bool isReloadData);
    void resetSlot();
    void loadPrefKeyInt();
    void buildIcons();

    void updateUi() override;
    void initData() override;
    void updatePrice() override;
    void onStart() override {}
    void onRewarded() override;
    void onClick() override;
    void giveReward() override;
    void refreshNotification() override;
    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return true; }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackageDailyShop(const ItemPackageDailyShop&) = default;

private:
    void savePrefKeyInt(int remaining, bool flagValue);
    void drawKey();
    void updateName();

    int entityAffectedKey_ = 0;
    std::vector<PackageItem> slotItems_;
};

} // namespace Keldo
