/*
 * Presents two store offers through one class, told apart by packageType. The spec step lays out
 * one empty holder per item and the bind step puts a reward cell in each, finding holders by
 * index, so both steps must get the same list from packItems. A click only hands the package to
 * StorePurchases; the outcome comes back later as a PurchaseSuccessEvent, which closes the popup.
 */
#include "Popup/PopupBuyIapPackage.h"

#include "Helper/PackageRewards.h"
#include "Helper/StorePurchases.h"
#include "Helper/TextFormat.h"
#include "Meta/IapMeta.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Keldo {

using namespace Engine;

void PopupBuyIapPackage::onEnable() {
    Popup::onEnable();
    EventBus::AddListener<PurchaseSuccessEvent>(this);
    // Read at each enable and not once at binding, so a reopened popup asks the store for its
    // price again.
    if (Text* text = textPrice.get()) text->setText(StorePurchases::getFormattedLocalizedPrice(packageType));
}

void PopupBuyIapPackage::onDisable() {
    EventBus::RemoveListener<PurchaseSuccessEvent>(this);
    Popup::onDisable();
}

// A purchase of another package leaves this popup open, and one already closing is not closed
// twice.
void PopupBuyIapPackage::OnEvent(PurchaseSuccessEvent e) {
    if (e.packageType == packageType && !isClosing()) close();
}

// The popup shown is a copy of its template: without this its price went to the template's button.
void PopupBuyIapPackage::remapReferences(const CloneMap& map) {
    // packageType is a plain value that the copy constructor carries over, so only the Ref needs
    // mapping.
    Popup::remapReferences(map);
    textPrice = map.map(textPrice);
}

void PopupBuyIapPackage::onClickButtonPurchase() {
    // A package with no asset or an empty product id cannot be bought, so the click does nothing.
    const ProductPackageAsset* asset = PackageRewards::getPackageAsset(packageType);
    if (!asset || asset->pid().empty() || isClosing()) return;
    StorePurchases::buyProduct(packageType);
}

namespace {

// The pack's contents as the reward list shows them, then its buy button.
UiNode packSpec(const std::string& title, const std::vector<PackageItem>& items, const std::string& note) {
    using namespace PopupLook;
    std::vector<UiNode> body;
    body.push_back(label("packNote", note, UiRect::top(60, 140), "body"));
    // Centres the row whatever its length: three items sit at x -190, 0 and 190, four at -285,
    // -95, 95 and 285. With no items the loop is skipped, so the unsigned size() - 1 is not
    // reached at zero.
    for (size_t i = 0; i < items.size(); ++i)
        body.push_back(Ui::panel({.id = "packItem" + std::to_string(i),
                                  .rect = UiRect::at({0.5f, 1}, {(float(i) - float(items.size() - 1) / 2.f) * 190.f, -230}, {200, 230})}));
    body.push_back(Ui::button({.id = "buttonPurchase", .rect = UiRect::at({0.5f, 0}, {0, 60}, {420, 130}), .label = ""}));
    body.push_back(UiPieces::closeButton());
    return frame(title, {960, 700}, std::move(body));
}

void bindPack(UiBindings& ui, PackageType type, const std::vector<PackageItem>& items) {
    using namespace PopupLook;
    auto* popup = ui.root().addComponent<PopupBuyIapPackage>();
    animate(ui);
    popup->packageType = type;
    popup->textPrice = Ref<Text>(labelOf(ui, "buttonPurchase"));
    for (size_t i = 0; i < items.size(); ++i) {
        std::unique_ptr<GameObject> made = UiCatalogue::build(ILvPackageReward::kTemplate);
        // The owning pointer is moved away by attach below, so the cell is reached through this
        // raw pointer afterwards.
        GameObject* cell = made.get();
        Transform* holder = ui.object("packItem" + std::to_string(i)).transform();
        // A holder 200 wide is drawn 180 wide, which is less than the 190 step between centres, so
        // neighbours do not overlap.
        holder->setLocalScale({0.9f, 0.9f, 1}); // four cells side by side inside the screen
        GameObject::attach(std::move(made), holder);
        if (auto* reward = cell->getComponent<ILvPackageReward>()) reward->setData(items[i]);
        // The template does not pop: its copies would keep the pop's first, larger size.
        TweenManager::killTarget(cell->transform());
        // Set after the tween is killed, since a running one would overwrite the scale.
        cell->transform()->setLocalScale({1, 1, 1});
    }
    ui.onClick("buttonPurchase", popup, &PopupBuyIapPackage::onClickButtonPurchase);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

// What a pack pays: its package, and for the remove-adverts pack the bonus the grant adds.
std::vector<PackageItem> packItems(PackageType type) {
    // A package without an asset gives an empty list, or just the bonus for AdFree.
    std::vector<PackageItem> items;
    if (const ProductPackageAsset* asset = PackageRewards::getPackageAsset(type)) items = asset->listPackage;
    if (type == PackageType::AdFree) items.insert(items.end(), IapMeta::removeAdBonus().begin(), IapMeta::removeAdBonus().end());
    // The bonus was appended last, so the cut takes from it first: three package items and two
    // bonus items show the three and one bonus. This shortens only the display.
    if (items.size() > 4) items.resize(4);
    return items;
}

} // namespace

void registerPopupBuyStarterPackLook() {
    // Both offers share the class, so the name makes the path distinct; the show function below
    // must open the same name.
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBuyIapPackage>("PopupBuyStarterPack"),
                     {.spec = [] { return packSpec("Starter Pack", packItems(PackageType::StarterPack), "A head start, once a week"); },
                      .bind = [](UiBindings& ui) { bindPack(ui, PackageType::StarterPack, packItems(PackageType::StarterPack)); }});
}

void registerPopupBuyRemoveAdPackLook() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBuyIapPackage>("PopupBuyRemoveAdPack"),
                     {.spec = [] { return packSpec("Remove Adverts", packItems(PackageType::AdFree), "No more adverts, and a gift"); },
                      .bind = [](UiBindings& ui) { bindPack(ui, PackageType::AdFree, packItems(PackageType::AdFree)); }});
}

Popup* showPopupBuyStarterPack(CanvasGlobal& canvas) { return canvas.open<PopupBuyIapPackage>(std::string("PopupBuyStarterPack")); }

Popup* showPopupBuyRemoveAdPack(CanvasGlobal& canvas) { return canvas.open<PopupBuyIapPackage>(std::string("PopupBuyRemoveAdPack")); }

} // namespace Keldo
