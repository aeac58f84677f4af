#pragma once
#include <string>
#include <vector>

#include "AssetData/EconomyEnums.h"
#include "Helper/PassEnums.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ItemNode;
class ILvPackageRewardWithMarker;

// One membership card: bought through the store for 30 days, then once a day its reward (the
// once-rewards with the first claim of a period, the daily rewards every day). The purchase grant
// pays the day of purchase. A day's claim is stored before its rewards are credited, so a second
// tap pays nothing.
class ILvMembership : public Engine::Component, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_CLONEABLE(ILvMembership)
    ILvMembership() = default;

    static constexpr const char* kActiveFormat = "{0}: {1} days left";
    static constexpr const char* kInactiveFormat = "{0}: {1} days of rewards";
    static constexpr const char* kRewardDescription = "Membership reward";

    MembershipType membershipType = MembershipType::Standard;
    Engine::Ref<Engine::Transform> layoutRewardOnce, layoutRewardDaily;
    Engine::Ref<ItemNode> nodePurchase;
    Engine::Ref<Engine::Button> buttonClaim;
    Engine::Ref<Engine::Text> textPrice, textStatus;

    PackageType packageType() const;
    std::string storeId() const;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent e) override;
    void refresh();
    void onClickPurchase();
    void onClickClaimReward();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvMembership(const ILvMembership&) = default;

private:
    std::vector<Engine::Ref<ILvPackageRewardWithMarker>> onceCells_, dailyCells_;
    bool built_ = false;
};

// The frame of the two membership cards; it supplies the reward cell they are made of.
class PopupMembership : public PopupSingleton<PopupMembership> {
public:
    KELDO_POPUP_CLASS(PopupMembership)
    PopupMembership() = default;

    static constexpr const char* kRewardTemplate = "Ui/ILvPackageRewardWithMarker";

    std::string prefabRewardCell = kRewardTemplate;

protected:
    PopupMembership(const PopupMembership&) = default;
};

class CanvasGlobal;
Popup* showPopupMembership(CanvasGlobal& canvas);

} // namespace Keldo
