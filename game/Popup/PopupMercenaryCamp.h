#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class CanvasGroup;
} // namespace Keldo::Engine

namespace Keldo {

class ILvHeroCard;
class RHero;

// The mercenary camp: three hero offers for run coins at their grade price (lowered while a
// Discount card is held, which the purchase then uses up). A hero is buyable when its price is
// strictly below the coins held. Offers drawn here (from a barrack tile) fly to the board before
// they join; the village's own offers join at once. One purchase, then the camp closes; the
// call-back, if any, runs when it has closed. The back key is ignored.
class PopupMercenaryCamp : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMercenaryCamp)
    PopupMercenaryCamp() = default;

    Engine::Ref<Engine::Transform> layoutCard;
    std::vector<Engine::Ref<Engine::Button>> listButtonBuy;
    Engine::Ref<Engine::CanvasGroup> buttonBuyContainer;
    std::string cardTemplate;
    std::vector<Engine::Ref<ILvHeroCard>> heroCards;

    void setData(std::vector<std::shared_ptr<RHero>> listHero_, std::function<void()> callback_);
    void onClickButtonBuy(int index);
    void closeExit();
    void activeDiscountButton(bool) {}
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    const std::vector<std::shared_ptr<RHero>>& heroOffers() const { return heroOffers_; }
    bool offersDrawnHere() const { return offersDrawnHere_; }
    float priceOf(int index) const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupMercenaryCamp(const PopupMercenaryCamp&) = default;

private:
    void onCardsOpen();

    std::vector<std::shared_ptr<RHero>> heroOffers_;
    std::function<void()> onClosedCallback_;
    bool offersDrawnHere_ = false;
};

} // namespace Keldo
