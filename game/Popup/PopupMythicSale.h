#pragma once
#include <cstdint>
#include <vector>

#include "AssetData/PackageItem.h"
#include "AssetData/ProductPackageAsset.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ItemNode;
class ILvPackageReward;

// One day of the mythic sale: once the sale is bought, day d can be claimed from the (d - 1)th
// midnight after the purchase, once. Day 1 is the purchase's own package, paid by the purchase,
// so it is claimed from the start. The claim is stored before its rewards are credited.
class ILvMythicSale : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvMythicSale)
    ILvMythicSale() = default;

    static constexpr const char* kDayFormat = "Day {0}";
    static constexpr const char* kLaterDayToast = "Come back on day {0} for this reward";
    static constexpr float kToastLifeTime = 1.5f;
    static constexpr const char* kRewardDescription = "Mythic sale: day {0}";

    PackageType packageType = PackageType::MythicSale;
    Engine::Ref<Engine::GameObject> markerReadyClaim, markerClaimed;
    Engine::Ref<Engine::Text> textDay;
    std::vector<Engine::Ref<ILvPackageReward>> listRewardHolder;
    int day = 0;
    bool claimed = false;
    bool ready = false;

    void setData(int day);
    void onClick();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvMythicSale(const ILvMythicSale&) = default;
};

// The one-time offer of the MythicSale product: bought through the store, then paid out day by
// day; bought, it shows its marker in place of the buy button.
class PopupMythicSale : public PopupSingleton<PopupMythicSale>, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_POPUP_CLASS(PopupMythicSale)
    PopupMythicSale() = default;

    static constexpr int kDays = 7;
    static constexpr const char* kCountdownFormat = "No adverts for {0:00}:{1:00}:{2:00}";

    Engine::Ref<Engine::Button> buttonPurchase;
    Engine::Ref<Engine::Text> textPrice;
    Engine::Ref<Engine::GameObject> markerPurchased;
    std::vector<Engine::Ref<ILvMythicSale>> listItem;
    Engine::Ref<Engine::GameObject> groupCountdownAd24;
    Engine::Ref<ItemNode> nodeCountdown_Expired;
    Engine::Ref<Engine::Text> textCountdownTime;
    const ProductPackageAsset* packageAsset = nullptr;

    // One list per day, day 1 first: day 1 is the product's package, which its purchase pays.
    static std::vector<std::vector<PackageItem>> listReward();
    static bool isBought();
    // A bought day that can be claimed now.
    static bool hasClaimableDay();

    void init();
    void refreshCountdown();
    void onClickButtonPurchase();

    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    void OnEvent(PurchaseSuccessEvent e) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupMythicSale(const PopupMythicSale&) = default;

private:
    bool refreshNextFrame_ = false;
    int64_t countdownLeft_ = -1;
    double countdownTick_ = 0.0;
};

class CanvasGlobal;
Popup* showPopupMythicSale(CanvasGlobal& canvas);

} // namespace Keldo
