#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/RMagicCard.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Button;
class CanvasGroup;
} // namespace Keldo::Engine

namespace Keldo {

class ILvMagicCard;

// The magic-card shop: three card offers for run coins at their grade price (lowered while a
// Discount card is held, which the purchase then uses up). A card is buyable when its price is
// at most the coins held. One purchase, then the shop closes; the call-back, if any, runs when it
// has closed. The back key is ignored.
class PopupMagicCardShop : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMagicCardShop)
    PopupMagicCardShop() = default;

    Engine::Ref<Engine::Transform> layoutCard;
    std::vector<Engine::Ref<Engine::Button>> listButtonBuy;
    Engine::Ref<Engine::CanvasGroup> buttonBuyContainer;
    std::string cardTemplate;
    std::vector<Engine::Ref<ILvMagicCard>> cardCells;

    void setData(std::vector<RMagicCard> listCardStarHolder_, std::function<void()> action_);
    void onClickButtonBuy(int index);
    void onClickButtonClose();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    const std::vector<std::shared_ptr<RMagicCard>>& cardOffers() const { return cardOffers_; }
    bool offersDrawnHere() const { return offersDrawnHere_; }
    float priceOf(int index) const;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupMagicCardShop(const PopupMagicCardShop&) = default;

private:
    void onCardsOpen();

    std::vector<std::shared_ptr<RMagicCard>> cardOffers_;
    std::function<void()> onClosedCallback_;
    bool offersDrawnHere_ = false;
};

} // namespace Keldo
