#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Helper/BlackMarketPackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

class ItemNode;
class ILvPackageReward;

// One offer of the black market, bought once for diamonds or gold. The purchase is stored as soon
// as it is paid, so a second tap finds it sold out; an offer in any other currency is refused
// (logged) and grants nothing.
class ILvBlackMarket : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvBlackMarket)
    ILvBlackMarket() = default;

    static constexpr const char* kRewardDescription = "Bought at the black market";

    Engine::Ref<ItemNode> nodeIconDiamond_Gold;
    Engine::Ref<ILvPackageReward> itemResourceContainer;
    Engine::Ref<Engine::Button> buttonPrice;
    Engine::Ref<Engine::Text> textPrice;
    Engine::Ref<Engine::GameObject> markerSoldOut;

    BlackMarketPackageItem offer;
    int itemIndex = -1;

    void setData(const BlackMarketPackageItem& offer, int itemIndex);
    void refreshState();
    void onClick();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvBlackMarket(const ILvBlackMarket&) = default;
};

// The six offers of the current show-up, its time left (the popup closes when it runs out) and
// three advert refreshes that roll six new offers.
class PopupBlackMarket : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBlackMarket)
    PopupBlackMarket() = default;

    static constexpr const char* kTimeLeftFormat = "Closes in {0:00}:{1:00}:{2:00}";
    static constexpr const char* kRefreshFormat = "{0}: {1}/{2}";
    static constexpr const char* kRefreshesLeftText = "Refreshes left";
    static constexpr const char* kNoRefreshLeftText = "No refreshes left";
    static constexpr const char* kAdItemId = "black_market_refresh";

    static inline Engine::Ref<PopupBlackMarket> instance;

    Engine::Ref<Engine::Text> textTimeLeft;
    Engine::Ref<Engine::Button> buttonRefresh;
    Engine::Ref<Engine::Text> textRefreshSecondary;
    std::vector<Engine::Ref<ILvBlackMarket>> listItem;

    void onCreate() override;
    void onEnable() override;
    void refresh();
    void onClickButtonRefresh();
    void update(float dt) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupBlackMarket(const PopupBlackMarket&) = default;

private:
    void startCountdown(int64_t duration);
    void showTimeLeft();
    int64_t countdownLeft_ = 0;
    double countdownTick_ = 0.0;
    bool advertShowing_ = false;
};

class CanvasGlobal;
Popup* showPopupBlackMarket(CanvasGlobal& canvas);

} // namespace Keldo
