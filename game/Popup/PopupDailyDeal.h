#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

// The daily deal's contents and how many of today's one deal are bought. It sells nothing
// itself: its buy button is a store cell of the DailyDeal package on the DailyDeal allowance, the
// same kind of cell the shop page shows, which uses the day's step.
class ItemPackageIapDailyLimit;

class PanelDailyDeal : public Engine::Component, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_CLONEABLE(PanelDailyDeal)
    PanelDailyDeal() = default;

    static constexpr int kDiamonds = 1800;
    static constexpr int kHearts = 25;
    static constexpr int kFreeAdTickets = 5;
    static constexpr const char* kAmountFormat = "x{0}";
    static constexpr const char* kBuyCountFormat = "Bought today: {0}/1";

    Engine::Ref<Engine::Text> textDiamondAmount, textHeartAmount, textFreeAdTicketAmount;
    Engine::Ref<Engine::Button> buttonBuy;
    Engine::Ref<Engine::Text> textPrice;
    Engine::Ref<Engine::Text> textBuyCount; // may be absent
    Engine::Ref<ItemPackageIapDailyLimit> cellSelling; // counted first, so the step reads as it stands

    void onEnable() override;
    void onDisable() override;
    // The buy button follows the day's step after a purchase too.
    void OnEvent(PurchaseSuccessEvent e) override;
    void setUp();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelDailyDeal(const PanelDailyDeal&) = default;
};

class PopupDailyDeal : public Popup {
public:
    KELDO_POPUP_CLASS(PopupDailyDeal)
    PopupDailyDeal() = default;

    Engine::Ref<PanelDailyDeal> panelDailyDeal;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupDailyDeal(const PopupDailyDeal&) = default;
};

class CanvasGlobal;
Popup* showPopupDailyDeal(CanvasGlobal& canvas);

} // namespace Keldo
