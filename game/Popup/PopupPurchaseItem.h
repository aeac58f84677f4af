#pragma once
#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo::Engine {
class Transform;
}

namespace Keldo {

class ButtonPrice;
class ItemResource;

// Sells one reward for a price in a game currency (or an advert). The purchase button pays
// through PackageRewards, then credits the reward and closes; short of the currency the
// currency's own toast shows, nothing is spent and the popup stays open.
class PopupPurchaseItem : public Popup {
public:
    KELDO_POPUP_CLASS(PopupPurchaseItem)
    PopupPurchaseItem() = default;

    Engine::Ref<Engine::Transform> itemResourceContainer;
    Engine::Ref<Engine::Transform> iconCurrencyContainer;
    Engine::Ref<ButtonPrice> buttonPrice;

    PackageItem packageItem{};
    PackagePricing pricing{};

    void setData(PackageItem packageItem_, PackagePricing pricing_);
    void onClickButtonPurchase();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupPurchaseItem(const PopupPurchaseItem&) = default;

private:
    Engine::Ref<ItemResource> icon_;
};

class CanvasGlobal;
Popup* showPopupPurchaseItem(CanvasGlobal& canvas, const PackageItem& packageItem, const PackagePricing& pricing);

} // namespace Keldo
