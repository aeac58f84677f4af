/*
 * Reveals a set of hero cards and adds the heroes to the player when claimed. setData builds the
 * cards, slides their row in and opens them after a delay; the last card to open brings up the
 * Claim button. heroes_ is what gets paid and listCard is only what is shown. The caller's action
 * waits in callback_ until the popup reports that it has closed.
 */
#include "Popup/PopupClaimCardReward.h"

#include <utility>

#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/PlayerMain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupClaimCardReward::setData(std::vector<std::shared_ptr<RHero>> heroes, std::function<void()> action) {
    callback_ = std::move(action);
    // Cards from an earlier showing are destroyed first, as clear() drops only the Refs and would
    // leave the objects in the row.
    for (const auto& c : listCard)
        if (ILvHeroCard* card = c.get()) destroy(card->gameObject());
    listCard.clear();
    // Hidden until the cards are open, so the heroes cannot be claimed unseen.
    if (GameObject* b = buttonClaim.get()) b->setActive(false);
    heroes_ = std::move(heroes);
    if (Templates::has(cardTemplate))
        for (const auto& hero : heroes_) {
            ILvHeroCard* card = Templates::instantiate(cardTemplate, layout.get())->getComponent<ILvHeroCard>();
            // A hero whose card cannot be made is not shown, but stays in heroes_ and is still
            // paid.
            if (!card) continue;
            card->setData(hero, false);
            listCard.emplace_back(card);
        }
    if (RectTransform* l = layout.get()) {
        Ref<RectTransform> target(l);
        const float from = 2000.f; // in from the right
        l->setAnchoredPosition({from, l->anchoredPosition().y});
        // Slides x from 2000 to 0 in half a second and keeps the y of the moment. The link ties
        // the tween to this popup, and the Ref covers a layout that goes first.
        Tween::floatTo([from] { return from; },
                       [target](float x) {
                           if (RectTransform* r = target.get()) r->setAnchoredPosition({x, r->anchoredPosition().y});
                       },
                       0.f, 0.5f)
            .setLink(this);
    }
    // One second is longer than the half-second slide, so the cards open after the row has
    // arrived.
    invoke(
        [this] {
            // With no cards there is no open to report back, and the button would stay hidden.
            if (listCard.empty()) {
                onLastOpen();
                return;
            }
            // The cards are opened in one pass and only the last gets the callback: with three
            // cards that is index 2.
            for (size_t i = 0; i < listCard.size(); ++i)
                if (ILvHeroCard* c = listCard[i].get())
                    c->open(i + 1 == listCard.size() ? std::function<void()>([this] { onLastOpen(); }) : nullptr);
        },
        1.f);
}

void PopupClaimCardReward::onLastOpen() {
    if (GameObject* b = buttonClaim.get()) b->setActive(true);
}

void PopupClaimCardReward::onClickClaim() {
    if (!canGrant()) return;
    takeGrant();
    if (GameObject* b = buttonClaim.get()) b->setActive(false);
    for (const auto& c : listCard)
        if (ILvHeroCard* card = c.get()) card->gameObject()->setActive(false);
    // Pays from heroes_ and not from the cards, which were hidden just above.
    if (PlayerMain* player = PlayerMain::instance())
        for (const auto& hero : heroes_) player->checkToAddToListHero(hero, false);
    close();
}

void PopupClaimCardReward::onPopupAction(PopupAction step) {
    // The callback is emptied before it runs, so it runs at most once, and a callback that calls
    // setData again keeps the new action it sets.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback_, nullptr)) run();
}

void PopupClaimCardReward::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    layout = map.map(layout);
    buttonClaim = map.map(buttonClaim);
    for (auto& r : listCard) r = map.map(r);
}

void registerPopupClaimCardRewardLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupClaimCardReward>(), {.spec = [] {
        return frame("New Heroes", {1000, 900},
                     {cardRow("layout", {0, 60}),
                      button("buttonClaim", "Claim", UiRect::at({0.5f, 0}, {0, 50}, {340, 130}))});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupClaimCardReward>();
        animate(ui);
        fitCardRow(ui, "layout");
        popup->layout = Ref<RectTransform>(dynamic_cast<RectTransform*>(ui.object("layout").transform()));
        popup->buttonClaim = Ref<GameObject>(&ui.object("buttonClaim"));
        // Only the path is stored; setData checks that the template exists before making cards
        // from it.
        popup->cardTemplate = AssetLoader::pathHeroCardPrefab();
        ui.onClick("buttonClaim", popup, &PopupClaimCardReward::onClickClaim);
    }});
}

Popup* showPopupClaimCardReward(CanvasGlobal& canvas, std::vector<std::shared_ptr<RHero>> listHero, std::function<void()> action) {
    auto* popup = canvas.open<PopupClaimCardReward>();
    if (popup) popup->setData(std::move(listHero), std::move(action));
    return popup;
}

} // namespace Keldo
