/*
 * Offers three hidden gifts, grants the one picked and makes sure the tile's action is run
 * afterwards. The opener passes that action to setData, which also deals the gifts out to the
 * cells. The action lives in onClosedCallback_, and whoever runs it first moves it out:
 * onClickClaim hands it to the chosen reward's flow, and onPopupAction runs it at the close if it
 * is still there. The second half registers the looks of the discount card and of this popup.
 */
#include "Popup/PopupStatueOfFortune.h"

#include <memory>
#include <utility>

#include "Helper/RewardOrigin.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/RunPopups.h"
#include "Helper/TileTexts.h"
#include "Popup/ILvItemStateOfFortune.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/ListExtensions.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/ui/Button.h"
#include "Game/Accessories/VfxReward.h"
#include "Popup/PopupLook.h"
#include "Game/Accessories/MetaDiscountCard.h"
#include "Popup/PopupTreasure1.h"

namespace Keldo {

using namespace Engine;

void PopupStatueOfFortune::setData(std::function<void()> action_) {
    onClosedCallback_ = std::move(action_);
    std::vector<TileEventType> offers = TileTexts::getTileEventCanInStatueOfFortune();
    // Once the offers run out, the remaining cells are left as they were.
    for (const auto& cell : listIlvItemStateOfFortune)
        if (ILvItemStateOfFortune* c = cell.get(); c && !offers.empty()) c->setData(ListExtensions::takeOne(offers));
    // Undoes the disabling done by onClickClaim, so a popup that is filled again can be used
    // again.
    for (const auto& b : listButtonClaim)
        if (Button* button = b.get()) button->setInteractable(true);
}

// The grant is taken only after index and cell have been checked, so a call that cannot pay out
// does not use it up. From then on all the claim buttons are off, not just the one pressed.
void PopupStatueOfFortune::onClickClaim(int index) {
    if (!canGrant() || index < 0 || index >= int(listIlvItemStateOfFortune.size())) return;
    ILvItemStateOfFortune* cell = listIlvItemStateOfFortune[size_t(index)].get();
    if (!cell) return;
    takeGrant();
    for (const auto& b : listButtonClaim)
        if (Button* button = b.get()) button->setInteractable(false);
    // The reward's own flow runs the action when it ends, so the die comes back only then.
    std::function<void()> done = std::exchange(onClosedCallback_, nullptr);
    // The member is empty by now, so the close at the end of this method does not run the action a
    // second time. The lambda holds its own copy and can outlive the popup; an empty action is
    // tolerated.
    auto runDone = [done] {
        if (done) done();
    };
    switch (cell->tileEvent()) {
    case TileEventType::Crock: {
        UiInGameHole* hole = UiInGameHole::instance();
        std::vector<const BonusCardAsset*> candidates;
        // Iterating by reference matters: the stored addresses must be those of the entries in the
        // asset list, not of a loop copy. Cards already held are left out.
        for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCardAsset)
            if (!hole || !hole->hasBonusCard(card.cardId)) candidates.push_back(&card);
        if (!hole || candidates.empty()) {
            // Nothing can take a card: the flow ends here.
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast("Every bonus card is already held", 1.5f);
            // No reward flow starts on this path, so the action has to be run directly.
            runDone();
            break;
        }
        const BonusCardAsset* card = ListExtensions::sampleOne(candidates);
        // The event takes a non-const card, hence the cast. runDone travels along as the
        // continuation of the purchase flow.
        OnPurchaseBonusCard::trigger(const_cast<BonusCardAsset*>(card), runDone, true, RewardOrigin::of(transform()));
        break;
    }
    case TileEventType::Treasure1:
        // The treasure opens from the queue, possibly after this popup has closed, so the lambda
        // captures only runDone and asks for the canvas again. If nothing could be opened, it runs
        // the action itself, since no popup exists to do it.
        RunPopups::queue([runDone]() -> Popup* {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            Popup* treasure = canvas ? showPopupTreasure1(*canvas, runDone, 1) : nullptr;
            if (!treasure) runDone();
            return treasure;
        });
        break;
    case TileEventType::Coin:
        MetaShowVfxReward::showReward(VfxRewardType::Coin, kCoinReward, RewardOrigin::of(transform()), {}, runDone);
        break;
    // A tile event without a gift here grants nothing, but the run still gets its action.
    default:
        runDone();
        break;
    }
    // Closing comes after the switch because the card and coin branches read their origin from
    // this popup's transform.
    close();
}

// After a claim the callback is already empty and nothing happens here. The exchange clears the
// member before the call, so a repeated Closed step finds nothing to run.
void PopupStatueOfFortune::onPopupAction(PopupAction step) {
    // Closed without a choice: the tile's action still runs, once.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(onClosedCallback_, nullptr)) run();
}

// The callback is no scene reference and needs no mapping.
void PopupStatueOfFortune::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& r : listButtonClaim) r = map.map(r);
    for (auto& r : listIlvItemStateOfFortune) r = map.map(r);
}

void registerPopupStatueOfFortuneLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(MetaDiscountCard::kTemplate, {.spec = [] {
                                                       return Ui::image({.id = "discountCard", .rect = UiRect::center({420, 200}),
                                                                         .color = Color::rgba8(240, 190, 60), .raycastTarget = false,
                                                                         .children = {label("discountText", "Discount!", UiRect::fill(), "title")}});
                                                   },
                                                   .bind = [](UiBindings& ui) {
                                                       auto* vfx = ui.root().addComponent<VfxBonusDiscountCard>();
                                                       // The root is itself the card that the component
                                                       // refers to.
                                                       vfx->cardDiscount = Ref<GameObject>(&ui.root());
                                                   }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupStatueOfFortune>(), {.spec = [] {
        std::vector<UiNode> body{label("hint", "Choose one gift of fortune", UiRect::at({0.5f, 1}, {0, -150}, {800, 60}))};
        // The offsets are -280, 0 and 280. At 250 wide, the options leave gaps of 30 and span 810
        // of the frame's 950.
        for (int i = 0; i < 3; ++i)
            body.push_back(Ui::image({.id = "option" + std::to_string(i),
                                      .rect = UiRect::center({250, 420}, {(float(i) - 1.f) * 280.f, -20}),
                                      .color = kCell,
                                      .children = {Ui::panel({.id = "container" + std::to_string(i), .rect = UiRect::center({160, 160}, {0, 70})}),
                                                   label("name" + std::to_string(i), "", UiRect::at({0.5f, 1}, {0, -20}, {240, 50}), "caption"),
                                                   button("claim" + std::to_string(i), "Pick", UiRect::at({0.5f, 0}, {0, 20}, {200, 100}))}}));
        body.push_back(UiPieces::closeButton());
        return frame("Statue of Fortune", {950, 800}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupStatueOfFortune>();
        animate(ui);
        // Cell i, button i and the index given to the click must agree, because onClickClaim uses
        // that index to look up the cell. Both lists are therefore filled in the same pass.
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            auto* cell = ui.object("option" + n).addComponent<ILvItemStateOfFortune>();
            cell->container = Ref<Transform>(ui.object("container" + n).transform());
            cell->textName = Ref<Text>(&ui.get<Text>("name" + n));
            popup->listIlvItemStateOfFortune.emplace_back(cell);
            popup->listButtonClaim.push_back(buttonRef(ui, "claim" + n));
            clickIndex(ui, "claim" + n, popup, &PopupStatueOfFortune::onClickClaim, i);
        }
        // Leaving this way makes no choice, so the action runs from onPopupAction.
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

// When the popup cannot be opened, the action is not run here; the null result tells the caller to
// carry on by itself.
Popup* showPopupStatueFortune(CanvasGlobal& canvas, std::function<void()> action) {
    auto* popup = canvas.open<PopupStatueOfFortune>();
    if (popup) popup->setData(std::move(action));
    return popup;
}

} // namespace Keldo
