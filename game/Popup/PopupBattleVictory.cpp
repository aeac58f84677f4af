/*
 * Shows the coins and diamonds won in a battle and pays them once the popup has closed. Opening
 * works out both amounts from the round reached and keeps the caller's call-back. The claim button
 * only closes; the Closed step does the paying, as a chain in which the coin effect leads to the
 * diamond effect and that one to the call-back.
 */
#include "Popup/PopupBattleVictory.h"

#include <utility>

#include "Helper/RewardOrigin.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupBattleVictory::setData(std::function<void()> callback) {
    callback_ = std::move(callback);
    // Arms the payment again, so a popup given new data can pay for the new battle.
    paid_ = false;
    const int n = RunPopupSupport::reachedRound();
    // Both amounts grow with the round: reaching 4 gives 80 * 5 = 400 coins and 20 * 5 = 100
    // diamonds, and 0 still gives 80 and 20.
    coinReward_ = 80 * (n + 1);
    diamondReward_ = 20 * (n + 1);
    if (Engine::Text* t = textCoin.get()) t->setText("+" + std::to_string(coinReward_));
    if (Engine::Text* t = textDiamond.get()) t->setText("+" + std::to_string(diamondReward_));
}

void PopupBattleVictory::onClick() {
    if (!isClosing()) close();
}

void PopupBattleVictory::onPopupAction(PopupAction step) {
    // The exchange is reached only for the Closed step, so earlier steps do not use up the
    // payment, while a repeated Closed step returns here.
    if (step != PopupAction::Closed || std::exchange(paid_, true)) return;
    std::function<void()> callback = std::exchange(callback_, nullptr);
    // The amount, position and call-back are copied into the lambda, which therefore never touches
    // the popup when it runs later.
    const int diamonds = diamondReward_;
    const Engine::Vec3 from = RewardOrigin::of(transform());
    MetaShowVfxReward::showReward(VfxRewardType::Coin, coinReward_, from, {}, [diamonds, callback, from] {
        MetaShowVfxReward::showReward(VfxRewardType::Diamond, diamonds, from, {}, callback);
    });
    // Sent as soon as the coin effect has been requested, without being tied to the end of the
    // chain.
    EventBus::TriggerEvent(MiniBattleVictoryEvent{});
}

void PopupBattleVictory::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textCoin = map.map(textCoin);
    textDiamond = map.map(textDiamond);
}

void registerPopupBattleVictoryLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBattleVictory>(), {.spec = [] {
        return frame("Victory!", {900, 700},
                     {Ui::image({.id = "coinIcon", .rect = UiRect::center({110, 110}, {-160, 90}), .sprite = "coin", .raycastTarget = false}),
                      label("textCoin", "", UiRect::center({300, 100}, {60, 90}), "value"),
                      Ui::image({.id = "diamondIcon", .rect = UiRect::center({110, 110}, {-160, -40}), .sprite = "gem diamond", .raycastTarget = false}),
                      label("textDiamond", "", UiRect::center({300, 100}, {60, -40}), "value"),
                      button("buttonClaim", "Claim", UiRect::at({0.5f, 0}, {0, 50}, {340, 130}))});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBattleVictory>();
        animate(ui);
        popup->textCoin = Ref<Text>(&ui.get<Text>("textCoin"));
        popup->textDiamond = Ref<Text>(&ui.get<Text>("textDiamond"));
        ui.onClick("buttonClaim", popup, &PopupBattleVictory::onClick);
    }});
}

Popup* showPopupVictory(CanvasGlobal& canvas, std::function<void()> callback) {
    auto* popup = canvas.open<PopupBattleVictory>();
    // If the popup could not be opened, no reward is worked out and the call-back is dropped
    // without running.
    if (popup) popup->setData(std::move(callback));
    return popup;
}

} // namespace Keldo
