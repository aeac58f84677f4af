#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/RHero.h"
#include "Popup/RunShopPopup.h"

namespace Keldo {

// The mercenary camp: three hero offers (a shop of RunShopPopup). A hero is buyable when its
// price is strictly below the coins held. Offers drawn here (from a barrack tile) fly to the
// board before they join; the village's own offers join at once.
class PopupMercenaryCamp : public RunShopPopup<RHero, ILvHeroCard> {
public:
    KELDO_POPUP_CLASS(PopupMercenaryCamp)
    PopupMercenaryCamp() = default;

    void setData(std::vector<std::shared_ptr<RHero>> listHero_, std::function<void()> callback_);
    void onClickButtonBuy(int index);
    void closeExit();
    void activeDiscountButton(bool) {}

    const std::vector<std::shared_ptr<RHero>>& heroOffers() const { return offers(); }

protected:
    PopupMercenaryCamp(const PopupMercenaryCamp&) = default;
    std::optional<Grade> gradeOf(const RHero& hero) const override;
    bool equalCoinsBuy() const override { return false; }
};

class CanvasGlobal;
Popup* showPopupMercenaryCamp(CanvasGlobal& canvas, std::vector<std::shared_ptr<RHero>> listHeroAvailable, std::function<void()> callback);

} // namespace Keldo
