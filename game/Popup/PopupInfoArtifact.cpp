/*
 * Shows one relic and lets the player upgrade it. initUI writes the parts that do not depend on
 * the level, then refresh reads level, cards and prices from RelicRoster; an upgrade click ends in
 * refresh again, so the display follows the stores and does not count by itself. The spec and bind
 * functions at the end supply the widgets, matched by string id.
 */
#include "Popup/PopupInfoArtifact.h"

#include <string>

#include "AssetData/RelicAsset.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/TextFormat.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/LobbyLook.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
// Skips a label that was not bound, so callers need no test of their own.
void set(const Ref<Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
} // namespace

// Publishes this popup through instance(); a popup created later replaces it there.
void PopupInfoArtifact::onCreate() {
    Popup::onCreate();
    instance_ = Ref<PopupInfoArtifact>(this);
}

// The asset pointer is kept, not copied, so the asset must outlive its display here. A null asset
// ends the call and also makes refresh and the upgrade click do nothing.
void PopupInfoArtifact::initUI(const RelicAsset* relicAsset_) {
    relicAsset = relicAsset_;
    if (!relicAsset) return;
    if (icon) icon->setSprite(relicAsset->icon);
    set(textName, relicAsset->displayName);
    set(textDescription, relicAsset->lore);
    refresh();
}

// Can be called again whenever level, cards or ownership may have changed. It also renews
// currentLevel, which the click handler relies on.
void PopupInfoArtifact::refresh() {
    if (!relicAsset) return;
    const int level = RelicRoster::getRelicLevel(*relicAsset);
    currentLevel = level;
    set(textLevel, TextFormat::formatLevel(level, "Level "));
    // The effect the relic gives at its level, as the relic page's preview shows it.
    set(textEffect, RelicRoster::getStringRelicEffect(*relicAsset, std::max(level, 1)));
    // The cards needed and the cards in reserve feed both the slider and the button: with a cost
    // of 5 and 3 spare, the button is visible but cannot be pressed; with 5 spare it can, provided
    // the level is below the maximum.
    const int cost = RelicRoster::getUpgradeCardCost(*relicAsset);
    const int spare = RelicRoster::reservedCards().getReservedCards(relicAsset->id);
    if (sliderReservedCard) sliderReservedCard->setData(cost, spare);
    const bool owned = RelicRoster::relicLevelStore().isOwned(relicAsset->id);
    // An unowned relic has no upgrade button at all, while an owned one that cannot be upgraded
    // keeps a disabled button. Gold is not part of this test.
    if (buttonUpgrade) {
        buttonUpgrade->gameObject()->setActive(owned);
        buttonUpgrade->setInteractable(owned && level < RelicRoster::kMaxRelicLevel && spare >= cost);
    }
    set(textPrice, level >= RelicRoster::kMaxRelicLevel ? "Max level"
                                                         : TextFormat::formatNumber(RelicRoster::getUpgradeGoldCostByLevel(level)) + " gold");
}

// Checks the conditions again instead of trusting the button's state, in the order maximum level,
// ownership, cards, so the player gets the toast for the first obstacle.
void PopupInfoArtifact::onClickButtonUpgrade() {
    if (!relicAsset) return;
    if (currentLevel >= RelicRoster::kMaxRelicLevel) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(RelicRoster::kMaxLevelToast, 1.5f);
        return;
    }
    // The popup holds a const asset but upgradeRelic is given a mutable one, so it is fetched by
    // id. A level of 0 or less means there is nothing to raise yet.
    RelicAsset* relic = RelicRoster::getRelicAsset(relicAsset->id);
    if (!relic || currentLevel <= 0) return;
    if (RelicRoster::reservedCards().getReservedCards(relic->id) < RelicRoster::getUpgradeCardCost(*relic)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kNotEnoughCards, 1.5f);
        return;
    }
    RelicRoster::upgradeRelic(*relic); // short of gold: the coin counter's toast, nothing spent
    // Runs whether or not the upgrade went through; after a refusal it just shows the unchanged
    // values.
    refresh();
}

// Redirects the copied widget references to the clone's own widgets. relicAsset is shared asset
// data and stays as it is.
void PopupInfoArtifact::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    icon = map.map(icon);
    sliderReservedCard = map.map(sliderReservedCard);
    textLevel = map.map(textLevel);
    textName = map.map(textName);
    textDescription = map.map(textDescription);
    textEffect = map.map(textEffect);
    textPrice = map.map(textPrice);
    buttonUpgrade = map.map(buttonUpgrade);
}

namespace {
using namespace PopupLook;

// The upgrade button's own label is empty because it carries two child labels: a fixed caption and
// the price that refresh rewrites.
UiNode infoArtifactSpec() {
    return frame("Relic", {900, 1200},
                 {Ui::image({.id = "icon", .rect = UiRect::at({0.5f, 1}, {0, -150}, {220, 220}), .raycastTarget = false}),
                  label("textName", "", UiRect::at({0.5f, 1}, {0, -390}, {800, 60}), "heading", 44),
                  label("textLevel", "", UiRect::at({0.5f, 1}, {0, -455}, {800, 50}), "body", 34),
                  label("textDescription", "", UiRect::at({0.5f, 1}, {0, -520}, {800, 120}), "caption", 28),
                  label("textEffect", "", UiRect::at({0.5f, 1}, {0, -650}, {800, 160}), "body", 30),
                  LobbyLook::reservedCardSlider("sliderCards", UiRect::at({0.5f, 1}, {0, -830}, {520, 44})),
                  Ui::button({.id = "buttonUpgrade", .rect = UiRect::at({0.5f, 0}, {0, 60}, {440, 150}), .label = "",
                              .children = {label("textUpgrade", "Upgrade", UiRect::at({0.5f, 1}, {0, -10}, {420, 70}), "button", 40),
                                           label("textPrice", "", UiRect::at({0.5f, 0}, {0, 12}, {420, 50}), "button", 30)}}),
                  UiPieces::closeButton()});
}

void bindInfoArtifact(UiBindings& ui) {
    auto* p = ui.root().addComponent<PopupInfoArtifact>();
    animate(ui);
    p->icon = ref<Image>(ui, "icon");
    p->sliderReservedCard = Ref<UiSliderReservedCard>(LobbyLook::bindReservedCardSlider(ui, "sliderCards"));
    p->textLevel = ref<Text>(ui, "textLevel");
    p->textName = ref<Text>(ui, "textName");
    p->textDescription = ref<Text>(ui, "textDescription");
    p->textEffect = ref<Text>(ui, "textEffect");
    p->textPrice = ref<Text>(ui, "textPrice");
    p->buttonUpgrade = buttonRef(ui, "buttonUpgrade");
    ui.onClick("buttonUpgrade", p, &PopupInfoArtifact::onClickButtonUpgrade);
    // The cast to Popup makes the object's type agree with the inherited member function; closing
    // needs no extra work here.
    ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
}
} // namespace

void registerPopupInfoArtifactLook() { PopupLook::add<PopupInfoArtifact>(&infoArtifactSpec, &bindInfoArtifact); }

// The relic is passed in after opening, so the widgets are already bound when initUI writes to
// them. Null is returned if the popup did not open.
Popup* showPopupInfoArtifact(CanvasGlobal& canvas, const RelicAsset* relicAsset) {
    auto* popup = canvas.open<PopupInfoArtifact>();
    if (popup) popup->initUI(relicAsset);
    return popup;
}

} // namespace Keldo
