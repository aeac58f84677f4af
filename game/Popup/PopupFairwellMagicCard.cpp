/*
 * Lets the player give up one magic card, either a held one or the new one, and pays diamonds for
 * it. setData takes a snapshot of the held cards and spawns a cell for each, and the click
 * handlers use that snapshot by index. A click records the card in released_, changes the player's
 * cards or cancels the purchase, and closes the popup. The reward follows in onPopupAction, so
 * released_ has to survive until the Closed step.
 */
#include "Popup/PopupFairwellMagicCard.h"

#include "Helper/RewardOrigin.h"
#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/Inventory.h"
#include "Game/Core/PlayerMain.h"
#include "Popup/MetaShowVfxReward.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

int PopupFairwellMagicCard::getPriceDiamond(Grade grade) {
    switch (grade) {
    case Grade::Common: return 10;
    case Grade::Rare: return 20;
    case Grade::Epic: return 40;
    case Grade::Legendary: return 80;
    default: return 500;
    }
}

void PopupFairwellMagicCard::setData(RMagicCard* newCardStarHolder_) {
    // A copy: the caller's record may not outlive the choice.
    newCard_ = newCardStarHolder_ ? std::make_shared<RMagicCard>(*newCardStarHolder_) : nullptr;
    released_.reset();
    // Cells spawned by an earlier call are destroyed first, so a second setData doesn't stack
    // cards on top of the old ones.
    for (const auto& c : cells_)
        if (ILvMagicCard* cell = c.get()) destroy(cell->gameObject());
    cells_.clear();
    PlayerMain* player = PlayerMain::instance();
    // held_ is the popup's own list, so button indexes keep their meaning even after the player's
    // list changes. Without a player it stays empty and the release buttons are hidden.
    held_ = player ? player->listCardStarHolder : decltype(held_){};
    // A missing card template skips the cell and nothing else: the buttons work from held_, not
    // from cells_.
    auto spawn = [this](std::shared_ptr<RMagicCard> card, Transform* under, float scale) {
        if (!Templates::has(cardTemplate)) return;
        ILvMagicCard* cell = Templates::instantiate(cardTemplate, under)->getComponent<ILvMagicCard>();
        if (!cell) return;
        cell->transform()->setLocalScale({scale, scale, 1});
        cell->setData(std::move(card), true);
        cells_.emplace_back(cell);
    };
    for (const auto& card : held_) spawn(card, layoutSpawnListCurrentMagicCard.get(), 0.9f);
    if (newCard_) spawn(newCard_, layoutSpawnPurchasingMagicCard.get(), 0.7f);
    // This hides the button inside its slot, not the slot, so the grid keeps its places. With five
    // cards held, button 5 disappears and the rest stay put.
    for (size_t i = 0; i < listButton.size(); ++i)
        if (Button* b = listButton[i].get()) b->gameObject()->setActive(i < held_.size());
}

// A set released_ blocks a second choice while the popup closes. It also shares ownership, so the
// card outlives its removal from the player and its grade can still be read for the reward.
void PopupFairwellMagicCard::onClickButtonRelease(int index) {
    if (isClosing() || released_ || index < 0 || index >= int(held_.size())) return;
    released_ = held_[size_t(index)];
    if (PlayerMain* player = PlayerMain::instance()) {
        // Removing first makes room before the new card is added. With no new card, the release
        // just removes.
        player->removeMagicCard(*released_);
        if (newCard_) player->addMagicCard(newCard_);
    }
    close();
}

void PopupFairwellMagicCard::onClickButtonReleasePurchasingHero() {
    if (isClosing() || released_ || !newCard_) return;
    released_ = newCard_;
    if (Inventory* inventory = Inventory::instance()) inventory->cancelDiscountedPurchase();
    close();
}

// Clearing released_ after paying keeps a repeated Closed step from paying twice. A card without
// an asset has no grade to price and brings no reward.
void PopupFairwellMagicCard::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed || !released_ || !released_->magicCardAsset) return;
    MetaShowVfxReward::showReward(VfxRewardType::Diamond, getPriceDiamond(released_->magicCardAsset->grade), RewardOrigin::of(transform()), {}, {});
    released_.reset();
}

void PopupFairwellMagicCard::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    layoutSpawnListCurrentMagicCard = map.map(layoutSpawnListCurrentMagicCard);
    layoutSpawnPurchasingMagicCard = map.map(layoutSpawnPurchasingMagicCard);
    for (auto& r : listButton) r = map.map(r);
}

void registerPopupFairwellMagicCardLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupFairwellMagicCard>(), {.spec = [] {
        std::vector<UiNode> releases;
        for (int i = 0; i < 6; ++i)
            releases.push_back(Ui::panel({.id = "slot" + std::to_string(i),
                                          .children = {button("release" + std::to_string(i), "Release",
                                                              UiRect::at({0.5f, 0}, {0, -10}, {220, 80}), "danger")}}));
        // Both grids share rectangle, cell size, spacing and columns, so release button i lies
        // over card i; change them together. The numbers fill the area exactly: 3 x 290 + 2 x 15 =
        // 900 wide and 2 x 430 = 860 high.
        return frame("Too Many Cards", {1000, 1500},
                     {label("hint", "Release one card to make room", UiRect::at({0.5f, 1}, {0, -140}, {900, 60}), "caption"),
                      Ui::grid({.id = "listCurrent", .rect = UiRect::at({0.5f, 1}, {0, -200}, {900, 860}), .cellSize = {290, 430},
                                .spacing = {15, 0}, .columns = 3}),
                      Ui::grid({.id = "listRelease", .rect = UiRect::at({0.5f, 1}, {0, -200}, {900, 860}), .cellSize = {290, 430},
                                .spacing = {15, 0}, .columns = 3, .children = std::move(releases)}),
                      Ui::panel({.id = "purchasing", .rect = UiRect::at({0.5f, 0}, {-180, 130}, {270, 380})}),
                      button("releaseNew", "Release new", UiRect::at({0.5f, 0}, {200, 160}, {320, 110}), "secondary"),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupFairwellMagicCard>();
        animate(ui);
        popup->layoutSpawnListCurrentMagicCard = Ref<Transform>(ui.object("listCurrent").transform());
        popup->layoutSpawnPurchasingMagicCard = Ref<Transform>(ui.object("purchasing").transform());
        popup->cardTemplate = AssetLoader::pathMagicCardPrefab();
        for (int i = 0; i < 6; ++i) {
            popup->listButton.push_back(buttonRef(ui, "release" + std::to_string(i)));
            // The index bound here must match the button's position in listButton, because setData
            // shows and hides by that position.
            clickIndex(ui, "release" + std::to_string(i), popup, &PopupFairwellMagicCard::onClickButtonRelease, i);
        }
        ui.onClick("releaseNew", popup, &PopupFairwellMagicCard::onClickButtonReleasePurchasingHero);
        // Closing keeps the held cards: the new one is the card let go.
        ui.onClick("close", popup, &PopupFairwellMagicCard::onClickButtonReleasePurchasingHero);
    }});
}

// The pointer has to be valid during this call alone, since setData copies the card.
Popup* showPopupFairwellMagicCard(CanvasGlobal& canvas, RMagicCard* cardStarHolder) {
    auto* popup = canvas.open<PopupFairwellMagicCard>();
    if (popup) popup->setData(cardStarHolder);
    return popup;
}

} // namespace Keldo
