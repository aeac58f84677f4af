/*
 * Sells one reward from a popup: setData stores the item and its price and draws both, and a tap
 * on the price button pays and then credits the item. The payment runs through PackageRewards with
 * a callback, so granting and closing happen only once that callback is called. The look
 * registered at the bottom builds the nodes and wires the button to the popup.
 */
#include "Popup/PopupPurchaseItem.h"

#include <utility>

#include "Helper/PackageRewards.h"
#include "ZorvFoundation/Ui/ButtonPrice.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "Popup/PopupLook.h"
#include "engine/ui/Slider.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

// Fields copied from the source popup still refer to the source's objects, so each is swapped for
// its counterpart in the clone. A new reference field needs a line here too.
void PopupPurchaseItem::remapReferences(const CloneMap& map) {
    itemResourceContainer = map.map(itemResourceContainer);
    iconCurrencyContainer = map.map(iconCurrencyContainer);
    buttonPrice = map.map(buttonPrice);
    icon_ = map.map(icon_);
}

void PopupPurchaseItem::setData(PackageItem packageItem_, PackagePricing pricing_) {
    packageItem = std::move(packageItem_);
    pricing = std::move(pricing_);
    // The popup may be filled more than once, so the previous icon goes first. Clearing icon_ as
    // well keeps it from naming the old icon when no prefab is found below.
    if (ItemResource* old = icon_.get()) destroy(old->gameObject());
    icon_ = {};
    if (ItemResource* prefab = AssetLoader::getPrefabItemResource(packageItem.rewardType)) {
        Transform* parent = itemResourceContainer ? itemResourceContainer.get() : transform();
        ItemResource* icon = GameObject::instantiate(*prefab->gameObject(), parent)->getComponent<ItemResource>();
        icon->setData(packageItem);
        // A single item shows just its picture; an amount of 5 keeps its number.
        if (packageItem.amount <= 1) icon->hideTextAmount();
        icon_ = Ref<ItemResource>(icon);
    } else {
        // The path is part of the key, so a missing icon is logged once per path and not on each
        // opening.
        Log::once("reward-icon:" + AssetLoader::pathPrefabItemResource(packageItem.rewardType),
                  "PopupPurchaseItem: no reward icon at '" + AssetLoader::pathPrefabItemResource(packageItem.rewardType) + "'");
    }
    if (ButtonPrice* button = buttonPrice.get()) button->setupPrice(pricing);
}

void PopupPurchaseItem::onClickButtonPurchase() {
    // Only a paid purchase takes the tap: a refused one leaves the button for another try.
    if (!canGrant()) return;
    // The callback holds a reference and its own copy of the item, because it may run after the
    // popup has gone. In that case the paid reward is still saved; with the popup alive, takeGrant
    // must succeed first, and a refusal saves nothing.
    Ref<PopupPurchaseItem> self(this);
    const PackageItem item = packageItem;
    PackageRewards::checkToBuyWithPricingNonIap(pricing, [self, item] {
        PopupPurchaseItem* popup = self.get();
        if (popup && !popup->takeGrant()) return;
        PackageRewards::saveReward(item);
        if (popup) popup->close();
    });
}

void registerPopupPurchaseItemLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    // The ids in spec and bind have to match, since bind looks the nodes up by name.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupPurchaseItem>(),
                     {.spec = [] {
                          return frame("Purchase", {800, 820},
                                       {Ui::panel({.id = "itemResourceContainer", .rect = UiRect::center({200, 200}, {0, 60})}),
                                        labelledButton("buttonPrice", "", UiRect::at({0.5f, 0}, {0, 60}, {360, 130}), Color::rgba8(67, 160, 71),
                                                       {Ui::panel({.id = "iconCurrency", .rect = UiRect::at({0, 0.5f}, {10, 0}, {100, 100})})}),
                                        UiPieces::closeButton()});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupPurchaseItem>();
                          animate(ui);
                          popup->itemResourceContainer = ui.object("itemResourceContainer").transform();
                          auto* price = bindLabelledButton<ButtonPrice>(ui, "buttonPrice");
                          price->iconCurrencyContainer = ui.object("iconCurrency").transform();
                          // The popup and its price button share one currency icon container.
                          popup->iconCurrencyContainer = price->iconCurrencyContainer;
                          popup->buttonPrice = price;
                          price->onClick.addListener(popup, &PopupPurchaseItem::onClickButtonPurchase);
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

Popup* showPopupPurchaseItem(CanvasGlobal& canvas, const PackageItem& packageItem, const PackagePricing& pricing) {
    auto* popup = canvas.open<PopupPurchaseItem>();
    // open can give null, which is passed on to the caller unfilled.
    if (popup) popup->setData(packageItem, pricing);
    return popup;
}

} // namespace Keldo
