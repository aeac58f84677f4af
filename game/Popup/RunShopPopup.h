#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "Game/Core/Inventory.h"
#include "Popup/RunPopupSupport.h"
#include "Popup/RunShopPricing.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Keldo {

// What the mercenary camp and the magic-card shop share: three offers (handed over, or drawn by
// the shop when none are), shown as face-down cards that open a second later, then a buy button
// under each at its grade price (lowered while a Discount card is held, which the purchase then
// uses up). One purchase, then the shop closes; the call-back, if any, runs when it has closed.
// The back key is ignored.
template <typename Offer, typename Cell> class RunShopPopup : public Popup {
public:
    Engine::Ref<Engine::Transform> layoutCard;
    std::vector<Engine::Ref<Engine::Button>> listButtonBuy;
    Engine::Ref<Engine::CanvasGroup> buttonBuyContainer;
    std::string cardTemplate;
    std::vector<Engine::Ref<Cell>> cells;

    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override {
        // Taken out first: it may open this popup again with a new one.
        if (step == PopupAction::Closed)
            if (auto run = std::exchange(onClosedCallback_, nullptr)) run();
    }

    const std::vector<std::shared_ptr<Offer>>& offers() const { return offers_; }
    bool offersDrawnHere() const { return offersDrawnHere_; }
    float priceOf(int index) const {
        if (index < 0 || index >= int(offers_.size())) return 0.f;
        std::optional<Grade> grade = gradeOf(*offers_[size_t(index)]);
        return grade ? RunShopPricing::discountedPrice(*grade) : 0.f;
    }

    void remapReferences(const Engine::CloneMap& map) override {
        Popup::remapReferences(map);
        layoutCard = map.map(layoutCard);
        buttonBuyContainer = map.map(buttonBuyContainer);
        for (auto& r : listButtonBuy) r = map.map(r);
        for (auto& r : cells) r = map.map(r);
    }

protected:
    RunShopPopup() = default;
    RunShopPopup(const RunShopPopup&) = default;

    // The grade that prices an offer; none when the offer has no data asset (priced 0).
    virtual std::optional<Grade> gradeOf(const Offer& offer) const = 0;
    // Whether coins equal to the price are enough (else the price must be below them).
    virtual bool equalCoinsBuy() const = 0;

    // Lays out `offers` face down in place of the last ones and opens them a second later.
    void showOffers(std::vector<std::shared_ptr<Offer>> offers, bool drawnHere, std::function<void()> callback,
                    const std::string& missingTemplateWarning) {
        onClosedCallback_ = std::move(callback);
        offersDrawnHere_ = drawnHere;
        offers_ = std::move(offers);
        for (const auto& cell : cells)
            if (Cell* c = cell.get()) Engine::destroy(c->gameObject());
        cells.clear();
        RunPopupSupport::hideBuyButtons(listButtonBuy, buttonBuyContainer.get());
        if (Engine::Templates::has(cardTemplate))
            for (const auto& offer : offers_) {
                Cell* cell = Engine::Templates::instantiate(cardTemplate, layoutCard.get())->template getComponent<Cell>();
                if (!cell) continue;
                cell->setData(offer, false);
                cells.emplace_back(cell);
            }
        else
            Engine::Log::warning(missingTemplateWarning + " '" + cardTemplate + "'");
        invoke([this] { RunPopupSupport::openCards(cells, [this] { onCardsOpen(); }); }, 1.f);
    }

    // The offer at `index` while nothing has been bought and the shop is open; else null.
    std::shared_ptr<Offer> offerToBuy(int index) const {
        if (!canGrant() || index < 0 || index >= int(offers_.size())) return nullptr;
        return offers_[size_t(index)];
    }

    // Where the bought offer flies from: its cell, else the popup.
    Engine::Transform* offerCell(int index) {
        if (index >= 0 && size_t(index) < cells.size())
            if (Cell* c = cells[size_t(index)].get()) return c->transform();
        return transform();
    }

    // After the coins are paid: the one purchase is made, and a held Discount card used up.
    void markBought(bool discounted) {
        takeGrant();
        if (discounted)
            if (Inventory* inventory = Inventory::instance()) inventory->onDiscountedPurchase();
    }

    void closeShop() {
        for (const auto& b : listButtonBuy)
            if (Engine::Button* button = b.get()) button->setInteractable(false);
        if (!isClosing()) close();
    }

private:
    void onCardsOpen() {
        RunPopupSupport::showBuyButtons(listButtonBuy, cells.size(), [this](int i) { return priceOf(i); }, equalCoinsBuy());
        if (Engine::CanvasGroup* g = buttonBuyContainer.get()) Engine::Tween::fade(g, 1.f, 0.3f).setLink(this);
    }

    std::vector<std::shared_ptr<Offer>> offers_;
    std::function<void()> onClosedCallback_;
    bool offersDrawnHere_ = false;
};

} // namespace Keldo
