#pragma once
#include <vector>

#include "AssetData/EconomyEnums.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/ui/Text.h"

namespace Keldo {

// A store pack offer: its package's contents and the store's price on the buy button; it closes
// itself once a purchase of its package is reported. One class for the starter pack and the
// remove-adverts pack templates. It credits nothing: the purchase grant does, whatever sold it.
class PopupBuyIapPackage : public Popup, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_POPUP_CLASS(PopupBuyIapPackage)
    PopupBuyIapPackage() = default;

    PackageType packageType = PackageType::None;
    Engine::Ref<Engine::Text> textPrice;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent e) override;
    void onClickButtonPurchase();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupBuyIapPackage(const PopupBuyIapPackage&) = default;
};

class CanvasGlobal;
Popup* showPopupBuyStarterPack(CanvasGlobal& canvas);
Popup* showPopupBuyRemoveAdPack(CanvasGlobal& canvas);

} // namespace Keldo
