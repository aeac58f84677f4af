/*
 * Sells the black market's offers and closes the popup when the show-up runs out. Each enable
 * leads to refresh(), which reads show-up time, offers and remaining refreshes from
 * BlackMarketStore, fills the cells and restarts the countdown that update() runs down. The store
 * holds what has been bought, by offer index, so cells ask it again instead of keeping a flag. A
 * purchase goes through pay, mark and reward in that order; an advert refresh rolls new offers and
 * then calls refresh() again. The look registered at the end creates the nodes by id and wires
 * them to these components.
 */
#include "Popup/PopupBlackMarket.h"

#include "Helper/AdHelper.h"
#include "Helper/BlackMarketStore.h"
#include "Helper/PackageRewards.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/TextFormat.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

// The offer and its index are stored first because refreshState() reads both. The index is also
// the key under which the store remembers the purchase, so it has to be the offer's position in
// the store's list.
void ILvBlackMarket::setData(const BlackMarketPackageItem& offer_, int itemIndex_) {
    offer = offer_;
    itemIndex = itemIndex_;
    if (ItemNode* node = nodeIconDiamond_Gold.get()) node->setPositive(offer.priceCurrency == int(CurrencyType::Diamond));
    if (ILvPackageReward* icon = itemResourceContainer.get()) icon->setData(offer.toPackageItem());
    refreshState();
}

// Reads the sold state from the store on each call, so the same code serves a freshly filled cell
// and one that has just been bought.
void ILvBlackMarket::refreshState() {
    const bool purchased = BlackMarketStore::isIndexPurchased(itemIndex);
    if (Button* button = buttonPrice.get()) button->setInteractable(!purchased);
    if (GameObject* marker = markerSoldOut.get()) marker->setActive(purchased);
    if (Text* text = textPrice.get()) text->setText(TextFormat::formatNumber(offer.price, "", ""));
}

void ILvBlackMarket::onClick() {
    // A cell that was not filled yet still has index -1 and sells nothing. The grant check comes
    // before the payment, so a refusal there costs the player no currency.
    if (itemIndex < 0 || BlackMarketStore::isIndexPurchased(itemIndex) || !Popup::canGrant(this)) return;
    bool paid = false;
    // Whichever currency is asked, paid stays false when the balance is refused, and the method
    // then ends with the offer still for sale.
    if (offer.priceCurrency == int(CurrencyType::Diamond)) paid = ResourceDiamond::tryToConsume(offer.price);
    else if (offer.priceCurrency == int(CurrencyType::Gold)) paid = ResourceCoin::tryToConsume(offer.price);
    else Log::error(str("Black market: offer ", itemIndex, " is priced in currency ", offer.priceCurrency, ", which it does not take"));
    if (!paid) return;
    BlackMarketStore::setPurchasedIndex(itemIndex);
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, PackageRewards::validateListPackageItem({offer.toPackageItem()}, 1.f), kRewardDescription, true);
    refreshState();
}

// Only the references need to be pointed at the copy's own nodes; offer and itemIndex are plain
// values that the copy constructor has already carried over.
void ILvBlackMarket::remapReferences(const CloneMap& map) {
    nodeIconDiamond_Gold = map.map(nodeIconDiamond_Gold);
    itemResourceContainer = map.map(itemResourceContainer);
    buttonPrice = map.map(buttonPrice);
    textPrice = map.map(textPrice);
    markerSoldOut = map.map(markerSoldOut);
}

// The static instance follows the latest popup created: a second one replaces the first here.
void PopupBlackMarket::onCreate() {
    Popup::onCreate();
    instance = Ref<PopupBlackMarket>(this);
}

// Clearing the flag on each enable keeps an advert that never reported back from locking the
// refresh button for good.
void PopupBlackMarket::onEnable() {
    Popup::onEnable();
    advertShowing_ = false;
    refresh();
}

void PopupBlackMarket::refresh() {
    // Asked first: with no show-up stored, this starts one and rolls its offers.
    const DateTime shownUp = BlackMarketStore::getLastShowUpTime();
    const std::vector<BlackMarketPackageItem> offers = BlackMarketStore::getListPackageFromCache();
    // Cells and offers are paired by position. Cells without an offer are hidden: with 4 offers in
    // 6 cells, cells 4 and 5 are switched off and keep their old data.
    for (size_t i = 0; i < listItem.size(); ++i)
        if (ILvBlackMarket* cell = listItem[i].get()) {
            cell->gameObject()->setActive(i < offers.size());
            if (i < offers.size()) cell->setData(offers[i], int(i));
        }
    // The time left is worked out from the stored show-up time, so reopening the popup does not
    // restart it. The division drops part seconds: 90,500 ms since the show-up count as 90 s. A
    // show-up that is already over gives a negative value, and the next update() closes the popup.
    const int64_t duration = BlackMarketStore::kShowSeconds - (DeviceClock::now().milliseconds() - shownUp.milliseconds()) / 1000;
    startCountdown(duration);
    // With 2 of 3 refreshes left the line reads "Refreshes left: 2/3"; at none it reads "No
    // refreshes left: 0/3" and the button is locked.
    const int left = BlackMarketStore::getRefreshCountLeft();
    if (Button* button = buttonRefresh.get()) button->setInteractable(left > 0);
    if (Text* text = textRefreshSecondary.get())
        text->setText(StringUtils::FormatString(kRefreshFormat, left > 0 ? kRefreshesLeftText : kNoRefreshLeftText, left,
                                                BlackMarketStore::kRefreshesPerShowUp));
}

// Counted in the frame's update rather than a sequence of the popup: opening a popup stops the
// sequences it runs, and this one starts as the popup is switched on.
void PopupBlackMarket::startCountdown(int64_t duration) {
    // Dropping the old fraction gives the new countdown a full first second. The text is written
    // at once, as update() would first write it a second later.
    countdownLeft_ = duration;
    countdownTick_ = 0.0;
    showTimeLeft();
}

void PopupBlackMarket::showTimeLeft() {
    if (Text* text = textTimeLeft.get()) text->setText(StringUtils::formatTimerHours(countdownLeft_, kTimeLeftFormat));
}

// Zero is still shown for a whole second, and closing waits for the value below it. Starting from
// 2, the label shows 2, 1 and 0, the third second takes the counter to -1 without a redraw, and
// the following frame closes. The isClosing() test keeps later frames from closing again.
void PopupBlackMarket::update(float dt) {
    if (countdownLeft_ < 0) {
        if (!isClosing()) close();
        return;
    }
    countdownTick_ += dt;
    // A loop, as one slow frame can span several seconds: a dt of 2.5 takes off two and carries
    // 0.5 into the next frame.
    while (countdownTick_ >= 1.0 && countdownLeft_ >= 0) {
        countdownTick_ -= 1.0;
        --countdownLeft_;
        if (countdownLeft_ >= 0) showTimeLeft();
    }
}

void PopupBlackMarket::onClickButtonRefresh() {
    // One advert at a time: a second tap while it shows would roll twice for one watch.
    if (advertShowing_ || isClosing() || BlackMarketStore::getRefreshCountLeft() <= 0) return;
    // Set before the advert is requested, so a callback that arrives during the call itself can
    // still clear it.
    advertShowing_ = true;
    // The callbacks can run after the popup is gone, so they hold a reference they can test
    // instead of a bare this.
    Ref<PopupBlackMarket> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemId,
        [self] {
            PopupBlackMarket* popup = self.get();
            if (!popup) return;
            popup->advertShowing_ = false;
            // The count is asked again because it was last read before the advert started. The
            // roll and the spent refresh must both precede popup->refresh(), which redraws from
            // the store.
            if (BlackMarketStore::getRefreshCountLeft() <= 0) return;
            BlackMarketStore::refreshListPackage();
            BlackMarketStore::decreaseRefreshCountLeft();
            popup->refresh();
        },
        [self] {
            // Without a reward nothing is rolled and no refresh is spent; the button just becomes
            // usable again.
            if (PopupBlackMarket* popup = self.get()) popup->advertShowing_ = false;
        });
}

void PopupBlackMarket::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textTimeLeft = map.map(textTimeLeft);
    buttonRefresh = map.map(buttonRefresh);
    textRefreshSecondary = map.map(textRefreshSecondary);
    // Each entry is remapped in place, so the copy fills its own cells and the order that pairs
    // them with offers is kept.
    for (auto& cell : listItem) cell = map.map(cell);
}

namespace {

// Describes one cell. Its ids end in the index, and the bind step below finds the nodes by the
// same names, so a renamed id must change in both places.
UiNode offerCell(int i) {
    using namespace PopupLook;
    const std::string n = std::to_string(i);
    // Three cells to a row, with the middle column centred: offer 4 is row 1, column 1 and lands
    // at x 0, y -800; offer 2 is row 0, column 2 at x 275, y -330.
    const int row = i / 3, column = i % 3;
    const UiRect price = UiRect::at({0.5f, 0}, {0, 24}, {240, 96});
    return Ui::image(
        {.id = "offer" + n, .rect = UiRect::at({0.5f, 1}, {float(column - 1) * 275.f, -330.f - float(row) * 470.f}, {262, 450}), .color = kCell,
         .raycastTarget = false,
         .children = {Ui::panel({.id = "offerHolder" + n, .rect = UiRect::at({0.5f, 1}, {0, -30}, {200, 240})}),
                      Ui::button({.id = "offerBuy" + n, .rect = price, .label = "", .fontSize = 38.f,
                                  .children = {Ui::image({.id = "offerDiamond" + n, .rect = UiRect::at({0, 0.5f}, {14, 0}, {52, 52}), .sprite = "diamond icon", .raycastTarget = false}),
                                               Ui::image({.id = "offerGold" + n, .rect = UiRect::at({0, 0.5f}, {14, 0}, {52, 52}), .sprite = "coin icon", .raycastTarget = false})}}),
                      Ui::image({.id = "offerSoldOut" + n, .rect = UiRect::fill(), .active = false, .color = Color::rgba8(10, 10, 14, 200),
                                 .children = {Ui::text({.id = "offerSoldOutText" + n, .rect = UiRect::center({260, 80}), .text = "Sold out", .style = "title", .fontSize = 44.f})}})}});
}

} // namespace

void registerPopupBlackMarketLook() {
    using namespace PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBlackMarket>(), {.spec = [] {
        std::vector<UiNode> body;
        body.push_back(label("marketTimeLeft", "", UiRect::top(60, 150), "heading"));
        body.push_back(label("marketNote", "Rare heroes and relics, each sold once", UiRect::top(50, 215), "caption"));
        for (int i = 0; i < BlackMarketStore::kOfferCount; ++i) body.push_back(offerCell(i));
        body.push_back(Ui::button({.id = "buttonRefresh", .rect = UiRect::at({0.5f, 0}, {0, 110}, {560, 130}), .label = "Watch advert: new offers",
                                   .skin = "secondary", .fontSize = 36.f}));
        body.push_back(label("refreshLeft", "", UiRect::at({0.5f, 0}, {0, 50}, {600, 50}), "caption"));
        body.push_back(UiPieces::closeButton());
        return frame("Black Market", {980, 1560}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBlackMarket>();
        animate(ui);
        popup->textTimeLeft = ref<Text>(ui, "marketTimeLeft");
        popup->buttonRefresh = buttonRef(ui, "buttonRefresh");
        popup->textRefreshSecondary = ref<Text>(ui, "refreshLeft");
        for (int i = 0; i < BlackMarketStore::kOfferCount; ++i) {
            const std::string n = std::to_string(i);
            auto* cell = ui.object("offer" + n).addComponent<ILvBlackMarket>();
            GameObject& holder = ui.object("offerHolder" + n);
            // The reward icon is a template of its own, built here and hung into the empty holder.
            // The raw pointer is taken before the move, which leaves made empty. If the build
            // fails the reference stays empty and setData() skips the icon.
            if (std::unique_ptr<GameObject> made = UiCatalogue::build(ILvPackageReward::kTemplate)) {
                GameObject* reward = made.get();
                GameObject::attach(std::move(made), holder.transform());
                cell->itemResourceContainer = Ref<ILvPackageReward>(reward->getComponent<ILvPackageReward>());
            }
            cell->nodeIconDiamond_Gold = Ref<ItemNode>(itemNode(ui, ("offerDiamond" + n).c_str(), ("offerGold" + n).c_str()));
            cell->buttonPrice = buttonRef(ui, "offerBuy" + n);
            if (Text* price = labelOf(ui, ("offerBuy" + n).c_str())) {
                // The price sits right of its currency's icon.
                if (auto* rect = dynamic_cast<RectTransform*>(price->gameObject()->transform()))
                    rect->setOffsetMin({rect->offsetMin().x + 60.f, rect->offsetMin().y});
                cell->textPrice = Ref<Text>(price);
            }
            cell->markerSoldOut = Ref<GameObject>(&ui.object("offerSoldOut" + n));
            ui.onClick("offerBuy" + n, cell, &ILvBlackMarket::onClick);
            // Added in index order, which refresh() relies on when it gives offer i to
            // listItem[i].
            popup->listItem.emplace_back(cell);
        }
        ui.onClick("buttonRefresh", popup, &PopupBlackMarket::onClickButtonRefresh);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

// Needs no data from the caller: the popup fills itself from the store when it is enabled.
Popup* showPopupBlackMarket(CanvasGlobal& canvas) { return canvas.open<PopupBlackMarket>(); }

} // namespace Keldo
