/*
 * Offers the player a choice of heroes as cells in a grid and hands the chosen one to the run
 * player. showPopupSelectSummonMercenary opens the popup, then setData filters the assets through
 * offerable and builds one cell for each that remains. A cell's onSummon leads to choose, which
 * lets a single pick through and closes the popup; the Closed step then runs the caller's
 * call-back. The look registered at the end supplies both the cell template and the container, and
 * setData builds no cells without them.
 */
#include "Popup/PopupSelectSummonMercenary.h"

#include <utility>

#include "AssetData/HeroAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "Popup/ILvHeroSummon.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "Popup/PopupLook.h"
#include <cmath>
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

// Nulls are dropped here, which is why setData can read asset->id unchecked. A hero held at 2
// stars stays in, one at 3 is left out; with no run player every non-null asset passes. Order and
// duplicates are kept.
std::vector<const HeroAsset*> PopupSelectSummonMercenary::offerable(std::vector<const HeroAsset*> list) {
    PlayerMain* player = PlayerMain::instance();
    std::vector<const HeroAsset*> out;
    for (const HeroAsset* asset : list) {
        if (!asset) continue;
        RHero* held = player ? player->findHero(asset->id) : nullptr;
        if (held && held->star() > 2) continue;
        out.push_back(asset);
    }
    return out;
}

void PopupSelectSummonMercenary::setData(std::vector<const HeroAsset*> listHeroAsset_, std::function<void()> callback_) {
    // Stored before the early return below, so the call-back still runs at closing when no cell
    // could be built.
    callback = std::move(callback_);
    listHeroAsset = offerable(std::move(listHeroAsset_));
    PlayerMain* player = PlayerMain::instance();
    if (!container || !Templates::has(kCellTemplate)) {
        Log::warning("PopupSelectSummonMercenary: no cell container or template");
        return;
    }
    // From the last to the first, as the list is made.
    for (auto it = listHeroAsset.rbegin(); it != listHeroAsset.rend(); ++it) {
        const HeroAsset* asset = *it;
        // A held hero's cell shares the very object in the player's list.
        std::shared_ptr<RHero> hero;
        if (player)
            for (auto& h : player->listHero)
                if (h->heroAsset && h->heroAsset->id == asset->id) hero = h;
        // A hero not held yet gets an object of its own, which setData does not add to the
        // player's list; that is left to choose.
        if (!hero) {
            hero = std::make_shared<RHero>();
            hero->setData(player, asset, 1);
        }
        GameObject* g = Templates::instantiate(kCellTemplate, container.get());
        g->transform()->setLocalScale({1, 1, 1});
        if (auto* cell = g->getComponent<ILvHeroSummon>()) {
            cell->setData(hero);
            // The handler lives in the cell, so it holds a Ref and tests it at each call instead
            // of trusting a bare this.
            Ref<PopupSelectSummonMercenary> self(this);
            cell->onSummon = [self](ILvHeroSummon& chosen) {
                if (self) self->choose(chosen);
            };
        }
    }
}

// Follows the container's child order and skips children without the component. The pointers are
// not owned by the caller.
std::vector<ILvHeroSummon*> PopupSelectSummonMercenary::cells() const {
    std::vector<ILvHeroSummon*> out;
    if (!container) return out;
    for (int i = 0; i < container->childCount(); ++i)
        if (auto* c = container->child(i)->gameObject()->getComponent<ILvHeroSummon>()) out.push_back(c);
    return out;
}

// The flag is set before the hero is handed over, so a second tap, on this cell or another, does
// nothing. Without a player or a hero the popup still closes.
void PopupSelectSummonMercenary::choose(ILvHeroSummon& cell) {
    if (chosen_ || isClosing()) return;
    chosen_ = true;
    std::shared_ptr<RHero> hero = cell.hero();
    if (PlayerMain* player = PlayerMain::instance(); player && hero) player->checkToAddToListHero(hero, false);
    close();
}

// Other steps are ignored. An empty call-back is allowed and simply skipped.
void PopupSelectSummonMercenary::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback, nullptr)) run();
}

void PopupSelectSummonMercenary::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    container = map.map(container);
}

void registerPopupSelectSummonMercenaryLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    // The key is the one setData looks up in Templates; the ids in the spec are the names the bind
    // part asks for.
    UiCatalogue::add(PopupSelectSummonMercenary::kCellTemplate, {.spec = [] {
        return Ui::image({.id = "cell", .rect = UiRect::center({260, 360}), .color = kCell,
                          .children = {Ui::image({.id = "portrait", .rect = UiRect::center({150, 150}, {0, 50}), .sprite = "hero figure",
                                                  .raycastTarget = false}),
                                       label("textName", "", UiRect::top(50, 10), "heading", 30),
                                       label("textStar", "", UiRect::center({200, 40}, {0, -50}), "heading", 30),
                                       button("buttonSummon", "Take", UiRect::at({0.5f, 0}, {0, 50}, {200, 80}))}});
    },
    .bind = [](UiBindings& ui) {
        auto* c = ui.root().addComponent<ILvHeroSummon>();
        c->textName = ref<Text>(ui, "textName");
        c->textStar = ref<Text>(ui, "textStar");
        ui.onClick("buttonSummon", c, &ILvHeroSummon::onClickSummon);
    }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupSelectSummonMercenary>(), {.spec = [] {
        // Three columns take 3 x 260 + 2 x 20 = 820 of the frame's 1000 width, and two rows 2 x
        // 360 + 20 = 740 of its 900 height.
        return frame("Choose a Mercenary", {1000, 900},
                     {Ui::grid({.id = "container", .rect = UiRect::fill(60), .cellSize = {260, 360}, .spacing = {20, 20},
                                .align = TextAnchor::MiddleCenter, .columns = 3})});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupSelectSummonMercenary>();
        animate(ui);
        p->container = Ref<Transform>(ui.object("container").transform());
    }});
}

Popup* showPopupSelectSummonMercenary(CanvasGlobal& canvas, std::vector<const HeroAsset*> listHeroAsset, std::function<void()> action) {
    auto* popup = canvas.open<PopupSelectSummonMercenary>();
    // The cells are made only after opening. If nothing opened, the action is dropped without
    // being run and the caller gets null.
    if (popup) popup->setData(std::move(listHeroAsset), std::move(action));
    return popup;
}

} // namespace Keldo
