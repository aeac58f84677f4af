#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/RMagicCard.h"
#include "Popup/RunShopPopup.h"

namespace Keldo {

// The magic-card shop: three card offers (a shop of RunShopPopup). A card is buyable when its
// price is at most the coins held.
class PopupMagicCardShop : public RunShopPopup<RMagicCard, ILvMagicCard> {
public:
    KELDO_POPUP_CLASS(PopupMagicCardShop)
    PopupMagicCardShop() = default;

    void setData(std::vector<RMagicCard> listCardStarHolder_, std::function<void()> action_);
    void onClickButtonBuy(int index);
    void onClickButtonClose();

    const std::vector<std::shared_ptr<RMagicCard>>& cardOffers() const { return offers(); }

protected:
    PopupMagicCardShop(const PopupMagicCardShop&) = default;
    std::optional<Grade> gradeOf(const RMagicCard& card) const override;
    bool equalCoinsBuy() const override { return true; }
};

class CanvasGlobal;
Popup* showPopupMagicCard(CanvasGlobal& canvas, std::vector<RMagicCard> listCardStarHolderAvailable, std::function<void()> callback);

} // namespace Keldo
