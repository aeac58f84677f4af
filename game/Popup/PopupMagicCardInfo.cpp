/*
 * Fills a popup from one magic card: setData rebuilds the card cell, the condition line and the
 * list of matching heroes from the current player. The register function supplies the layout and
 * the row template, and binds the objects by id to the references setData uses.
 * showPopupMagicCardInfo opens the popup first and passes the card second. The player's cards and
 * heroes are read and not written.
 */
#include "Popup/PopupMagicCardInfo.h"

#include <memory>
#include <string>

#include "AssetData/HeroAsset.h"
#include "AssetData/MagicCardAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/ILvHeroCard.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/RHero.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include <cmath>
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

namespace {
// Goes from the last child down, so the indices still to visit stay right even if destroying
// shortens the list.
void clear(Transform* t) {
    if (!t) return;
    for (int i = t->childCount() - 1; i >= 0; --i) destroy(t->child(i)->gameObject());
}
void show(const Ref<Transform>& t, bool on) {
    if (t) t->gameObject()->setActive(on);
}
} // namespace

// The card is kept as a plain pointer and is not owned. A null card, or one without an asset,
// resets the count and returns before the layouts are touched. Repeated calls are fine, since each
// layout is cleared before it is refilled.
void PopupMagicCardInfo::setData(RMagicCard* cardStarHolder_) {
    cardStarHolder = cardStarHolder_;
    targetCount_ = 0;
    if (!cardStarHolder || !cardStarHolder->magicCardAsset) return;
    const MagicCardAsset& asset = *cardStarHolder->magicCardAsset;
    PlayerMain* player = PlayerMain::instance();

    clear(layoutMagicCard.get());
    if (layoutMagicCard && Templates::has(AssetLoader::pathMagicCardPrefab())) {
        GameObject* g = Templates::instantiate(AssetLoader::pathMagicCardPrefab(), layoutMagicCard.get());
        g->transform()->setLocalScale({1.2f, 1.2f, 1});
        // The cell takes a shared pointer, and wrapping the raw one would give the card a second
        // owner and a double delete. So the player's own pointer to this very object is looked up
        // by address; for a card the player does not hold, a new one is built from the same asset
        // and star count.
        std::shared_ptr<RMagicCard> shown;
        if (player)
            for (auto& c : player->listCardStarHolder)
                if (c.get() == cardStarHolder) shown = c;
        if (!shown) shown = std::make_shared<RMagicCard>(&asset, cardStarHolder->starCount);
        if (auto* cell = g->getComponent<ILvMagicCard>()) cell->setData(shown, true);
    }

    // None as the element means the card works on all heroes. Exactly one of the two condition
    // texts is shown.
    const bool hasCondition = asset.elemental != ElementType::None;
    show(condition, hasCondition);
    show(textNoCondition, !hasCondition);
    // An element missing from the map leaves the icon's sprite as it was.
    if (hasCondition && iconCondition)
        if (const std::string* s = PersistenceAsset::instance().mapElemental.find(asset.elemental)) iconCondition->setSprite(*s);

    clear(layoutTarget.get());
    if (player)
        for (const auto& hero : player->listHero) {
            // With a condition, a hero must share the card's element. Three heroes of which two
            // match give a count of 2 and two rows.
            if (!hero->heroAsset || (hasCondition && hero->heroAsset->elemental != asset.elemental)) continue;
            // Counted before the template check, so the count and the "no target" text stay right
            // even when no row can be built.
            ++targetCount_;
            if (!layoutTarget || !Templates::has(kTargetRowTemplate)) continue;
            GameObject* row = Templates::instantiate(kTargetRowTemplate, layoutTarget.get());
            // Stars become asterisks and health loses its fraction: 3 stars with 57.9 of 100 read
            // "***  HP 57/100". The star count must not be negative, as the cast would turn it
            // into a huge length.
            if (auto* text = row->getComponentInChildren<Text>())
                text->setText(hero->heroAsset->displayName + "  " + std::string(size_t(hero->star()), '*') + "  HP " +
                              std::to_string(int(hero->hp())) + "/" + std::to_string(int(hero->maxHp())));
        }
    // Also shown when there is no player, because the count is then still 0.
    show(textNoTarget, targetCount_ == 0);
}

// Points a clone's references at its own objects. The card pointer is left out, so a clone refers
// to the same card.
void PopupMagicCardInfo::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    layoutMagicCard = map.map(layoutMagicCard);
    layoutCondition = map.map(layoutCondition);
    layoutTarget = map.map(layoutTarget);
    textNoCondition = map.map(textNoCondition);
    textNoTarget = map.map(textNoTarget);
    condition = map.map(condition);
    iconCondition = map.map(iconCondition);
}

void registerPopupMagicCardInfoLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    // setData writes to the first Text it finds in the row, so a further text in this template
    // could receive the hero's line instead.
    UiCatalogue::add(PopupMagicCardInfo::kTargetRowTemplate, {.spec = [] {
        return Ui::image({.id = "row", .rect = UiRect::center({760, 60}), .color = kCell, .raycastTarget = false,
                          .children = {label("rowText", "", UiRect::fill(6), "body", 28)}});
    }});
    // condition and textNoCondition fill the same panel, which works because setData shows one and
    // hides the other.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupMagicCardInfo>(), {.spec = [] {
        return frame("Magic Card", {900, 1400},
                     {Ui::panel({.id = "layoutMagicCard", .rect = UiRect::at({0.5f, 1}, {0, -380}, {300, 400})}),
                      Ui::panel({.id = "layoutCondition", .rect = UiRect::at({0.5f, 1}, {0, -640}, {760, 80}),
                                 .children = {Ui::panel({.id = "condition", .rect = UiRect::fill(),
                                                         .children = {label("conditionText", "Works on heroes of", UiRect::at({0, 0.5f}, {230, 0}, {440, 60}), "body", 30),
                                                                      Ui::image({.id = "iconCondition", .rect = UiRect::at({1, 0.5f}, {-80, 0}, {70, 70}),
                                                                                 .raycastTarget = false})}}),
                                              label("textNoCondition", "Works on every hero", UiRect::fill(), "body", 30)}}),
                      Ui::vbox({.id = "layoutTarget", .rect = UiRect::at({0.5f, 1}, {0, -1000}, {760, 560}), .spacing = 8,
                                .align = TextAnchor::UpperCenter}),
                      label("textNoTarget", "No hero of the run is affected", UiRect::at({0.5f, 1}, {0, -760}, {760, 60}), "body", 30),
                      UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* p = ui.root().addComponent<PopupMagicCardInfo>();
        animate(ui);
        // The last branch takes whatever id is left, now just "condition". A new id needs its own
        // branch, or it would overwrite that reference.
        for (const char* id : {"layoutMagicCard", "layoutCondition", "layoutTarget", "textNoCondition", "textNoTarget", "condition"}) {
            Ref<Transform> t(ui.object(id).transform());
            const std::string s = id;
            if (s == "layoutMagicCard") p->layoutMagicCard = t;
            else if (s == "layoutCondition") p->layoutCondition = t;
            else if (s == "layoutTarget") p->layoutTarget = t;
            else if (s == "textNoCondition") p->textNoCondition = t;
            else if (s == "textNoTarget") p->textNoTarget = t;
            else p->condition = t;
        }
        p->iconCondition = ref<Image>(ui, "iconCondition");
        // The back key is ignored, so this button is the player's way out.
        ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
    }});
}

Popup* showPopupMagicCardInfo(CanvasGlobal& canvas, RMagicCard* cardStarHolder) {
    auto* popup = canvas.open<PopupMagicCardInfo>();
    if (popup) popup->setData(cardStarHolder);
    return popup;
}

} // namespace Keldo
