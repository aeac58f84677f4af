#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Button;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

// One row of the free-ad ticket popup: the tickets it gives, its condition (a free claim) or
// none (a diamond pack), and its button with the price or the claim.
class ILvFreeAdTicket : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvFreeAdTicket)
    ILvFreeAdTicket() = default;

    Engine::Ref<Engine::Text> textAmount, textCondition, textPrice;
    Engine::Ref<Engine::Button> button;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvFreeAdTicket(const ILvFreeAdTicket&) = default;
};

// Free-ad tickets for diamonds (the packs of ResourceFreeAdTicket::offers, in order) and three
// daily free claims: after three adverts watched today, after 30 minutes of play today, and after
// a diamond purchase today. Each claim is taken once a day; its button is off while it cannot be.
// The rows are drawn each time the popup opens.
class PopupFreeAdTicket : public Popup {
public:
    KELDO_POPUP_CLASS(PopupFreeAdTicket)
    PopupFreeAdTicket() = default;

    static constexpr int kRewardAd = 2, kReward30Mins = 2, kRewardBuyGem = 3;
    static constexpr int kAdvertsForClaim = 3;
    static constexpr int kMinutesForClaim = 30;
    static constexpr const char* kShortText = "Not enough diamonds";

    Engine::Ref<Engine::Text> textAmount, textRewardAmountAd, textRewardAmount30Mins, textRewardAmountBuyGem;
    Engine::Ref<ILvFreeAdTicket> itemAd, item30Mins, itemBuyGem;
    std::vector<Engine::Ref<ILvFreeAdTicket>> listItemPack;

    void onEnable() override;
    void setUp();
    void onClickButtonBuyWithDiamond(int index);
    void onClickButtonClaimAd();
    void onClickButtonClaim30Mins();
    void onClickButtonClaimBuyGem();

    static bool canClaimAd();
    static bool canClaim30Mins();
    static bool canClaimBuyGem();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupFreeAdTicket(const PopupFreeAdTicket&) = default;

private:
    void claim(ILvFreeAdTicket* item, bool claimable, int timedRewardId, int tickets);
    void showAmount();
};

class CanvasGlobal;
void showPopupFreeAdTicket(CanvasGlobal& canvas);

} // namespace Keldo
