/*
 * Shows two membership cards, sells the memberships through the store and pays out the daily
 * claim. A card keeps only its type and its reward cells; what was bought or claimed is read from
 * MembershipTracker on each refresh. onStart builds the cells, and a refresh follows on start, on
 * a later enable, after a purchase event and after a claim. The look code at the end describes
 * both cards with suffixed ids and ties the same ids to the card's fields and click handlers.
 */
#include "Popup/PopupMembership.h"

#include "Helper/MembershipTracker.h"
#include "Helper/PackageRewards.h"
#include "Helper/StorePurchases.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

PackageType ILvMembership::packageType() const { return MembershipTracker::packageTypeOf(membershipType); }

// Yields an empty string when the package has no asset. onClickPurchase passes the result through
// isValidPid before it starts a purchase.
std::string ILvMembership::storeId() const {
    const ProductPackageAsset* asset = PackageRewards::getPackageAsset(packageType());
    return asset ? asset->pid() : std::string();
}

// Builds the reward cells from the tracker's two lists, then draws the first state. The template
// name comes from the open popup, or from the shared constant when there is no instance, so a card
// can also start without its popup.
void ILvMembership::onStart() {
    const PopupMembership* popup = PopupMembership::instance();
    const std::string prefab = popup ? popup->prefabRewardCell : std::string(PopupMembership::kRewardTemplate);
    const MembershipReward reward = MembershipTracker::getMembershipReward(membershipType);
    auto fill = [&prefab](Transform* parent, const std::vector<PackageItem>& items, std::vector<Ref<ILvPackageRewardWithMarker>>& cells) {
        if (!parent) return;
        for (const PackageItem& item : items) {
            // build hands over ownership and may give nothing, in which case that item is left
            // out. The raw pointer is taken before the move, because made is empty once attach has
            // it.
            std::unique_ptr<GameObject> made = UiCatalogue::build(prefab);
            if (!made) continue;
            GameObject* object = made.get();
            GameObject::attach(std::move(made), parent);
            // Only objects with the marker component are remembered, since refresh later toggles
            // the claimed marker through these lists.
            if (auto* cell = object->getComponent<ILvPackageRewardWithMarker>()) {
                cell->setData(item);
                cells.emplace_back(cell);
            }
        }
    };
    fill(layoutRewardOnce.get(), reward.listRewardOnce, onceCells_);
    fill(layoutRewardDaily.get(), reward.listRewardDaily, dailyCells_);
    // Set once the cells exist and before the first refresh. From then on onEnable may refresh by
    // itself.
    built_ = true;
    refresh();
}

// An enable that comes before onStart skips the refresh, as there are no cells to mark yet and
// onStart does its own. Later enables refresh to catch up on purchases and claims made while the
// card was disabled and not listening.
void ILvMembership::onEnable() {
    EventBus::AddListener<PurchaseSuccessEvent>(this);
    if (built_) refresh();
}

void ILvMembership::onDisable() { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

void ILvMembership::OnEvent(PurchaseSuccessEvent) { refresh(); }

// Redraws the whole card from the tracker. It adds nothing and keeps no result, so it can be
// called repeatedly.
void ILvMembership::refresh() {
    const bool claimedToday = MembershipTracker::isClaimedRewardMembershipToday(membershipType);
    const bool onceClaimed = MembershipTracker::isClaimedListPackageRewardOnce(membershipType);
    for (auto& cell : dailyCells_)
        if (ILvPackageRewardWithMarker* c = cell.get()) c->setActivateMarkerClaimed(claimedToday);
    // The once-rewards also count as claimed when today's claim is made. With onceClaimed false
    // and claimedToday true they are marked along with the daily ones; on a later day with
    // onceClaimed true they stay marked while the daily cells open again.
    for (auto& cell : onceCells_)
        if (ILvPackageRewardWithMarker* c = cell.get()) c->setActivateMarkerClaimed(onceClaimed || claimedToday);
    const std::string name = MembershipTracker::getDisplayNameMembership(membershipType);
    const bool active = MembershipTracker::isPurchasedMembership(membershipType);
    // The positive side of the node is the buy button and the other side is the claim button, in
    // the order bindCard gives them. An active membership therefore swaps buying for claiming.
    if (ItemNode* node = nodePurchase.get()) node->setPositive(!active);
    if (active) {
        if (Text* text = textStatus.get())
            text->setText(StringUtils::FormatString(kActiveFormat, name, MembershipTracker::getDaysRemainActiveMembership(membershipType)));
        // The button stays visible after a claim but cannot be pressed until a refresh finds the
        // day unclaimed.
        if (Button* button = buttonClaim.get()) button->setInteractable(!claimedToday);
    } else {
        // The inactive text states the full length of a membership, where the active one states
        // the days left. The price is written only here, because the buy button that carries it is
        // not the side shown during an active membership.
        if (Text* text = textStatus.get()) text->setText(StringUtils::FormatString(kInactiveFormat, name, MembershipTracker::kDurationDays));
        if (Text* text = textPrice.get()) text->setText(StorePurchases::getFormattedLocalizedPrice(packageType()));
    }
}

// Refuses a product id the store does not accept and a membership that is still active, so a
// running period is not bought a second time.
void ILvMembership::onClickPurchase() {
    if (!StorePurchases::isValidPid(storeId()) || MembershipTracker::isPurchasedMembership(membershipType)) return;
    // Nothing is redrawn here. The card changes when PurchaseSuccessEvent arrives and OnEvent
    // refreshes it.
    StorePurchases::buyProduct(packageType());
}

void ILvMembership::onClickClaimReward() {
    // Asks the tracker again instead of relying on the button, whose state dates from the last
    // refresh.
    if (!MembershipTracker::isPurchasedMembership(membershipType) || MembershipTracker::isClaimedRewardMembershipToday(membershipType))
        return;
    // The list is built while today still counts as unclaimed. Keep this ahead of the next call,
    // which changes the claim state the tracker works from.
    const std::vector<PackageItem> rewards = MembershipTracker::buildListPackageItemRewardToday(membershipType);
    MembershipTracker::setClaimedRewardMembershipToday(membershipType);
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, PackageRewards::validateListPackageItem(rewards, 1.f), kRewardDescription, true);
    refresh();
    // Sent after the claim is stored, so a listener that checks for open claims sees the new
    // state.
    EventBus::TriggerEvent(CheckNotificationEvent{});
}

// Points a cloned card at its own nodes. The two cell lists need the same treatment as the single
// references, or refresh on the clone would mark the cells of the card it was copied from.
void ILvMembership::remapReferences(const CloneMap& map) {
    layoutRewardOnce = map.map(layoutRewardOnce);
    layoutRewardDaily = map.map(layoutRewardDaily);
    nodePurchase = map.map(nodePurchase);
    buttonClaim = map.map(buttonClaim);
    textPrice = map.map(textPrice);
    textStatus = map.map(textStatus);
    for (auto& cell : onceCells_) cell = map.map(cell);
    for (auto& cell : dailyCells_) cell = map.map(cell);
}

namespace {

// Describes one card. The suffix n is added to the ids so that two cards can share a popup without
// clashing, and bindCard must be called with the same suffix.
UiNode membershipCard(const std::string& n, const std::string& title, float y, Color tint) {
    using namespace PopupLook;
    // The buy and claim buttons share this rectangle. Claim starts inactive, and refresh shows one
    // or the other in the same place.
    const UiRect action = UiRect::at({0.5f, 0}, {0, 70}, {440, 120});
    return Ui::image(
        {.id = "card" + n, .rect = UiRect::at({0.5f, 1}, {0, y}, {920, 690}), .color = tint, .raycastTarget = false,
         .children = {label("cardTitle" + n, title, UiRect::top(70, 14), "heading", 44.f),
                      label("cardStatus" + n, "", UiRect::top(50, 86), "body"),
                      Ui::text({.id = "cardOnce" + n, .rect = UiRect::at({0, 1}, {30, -200}, {210, 50}), .text = "Once", .style = "caption", .align = TextAnchor::MiddleLeft}),
                      Ui::hbox({.id = "cardOnceRewards" + n, .rect = {{0, 1}, {0, 1}, {0, 1}, {250, -150}, {1200, 240}}, .spacing = 10,
                                .align = TextAnchor::MiddleLeft}),
                      Ui::text({.id = "cardDaily" + n, .rect = UiRect::at({0, 1}, {30, -400}, {210, 50}), .text = "Every day", .style = "caption", .align = TextAnchor::MiddleLeft}),
                      Ui::hbox({.id = "cardDailyRewards" + n, .rect = {{0, 1}, {0, 1}, {0, 1}, {250, -350}, {1200, 240}}, .spacing = 10,
                                .align = TextAnchor::MiddleLeft}),
                      Ui::button({.id = "cardBuy" + n, .rect = action, .label = "", .fontSize = 40.f}),
                      Ui::button({.id = "cardClaim" + n, .rect = action, .active = false, .label = "Claim today", .fontSize = 40.f})}});
}

void bindCard(UiBindings& ui, const std::string& n, MembershipType type) {
    using namespace PopupLook;
    auto* card = ui.object("card" + n).addComponent<ILvMembership>();
    // The type decides which package, rewards and price the card asks for, so it has to be set
    // before onStart or a click uses it.
    card->membershipType = type;
    for (const char* part : {"cardOnceRewards", "cardDailyRewards"}) sizeNow(ui, part + n, 0.6f); // two rows of reward cells per card
    card->layoutRewardOnce = Ref<Transform>(ui.object("cardOnceRewards" + n).transform());
    card->layoutRewardDaily = Ref<Transform>(ui.object("cardDailyRewards" + n).transform());
    // The order of the two ids matters: refresh sets the node positive while the membership is not
    // active, which must select the buy button.
    card->nodePurchase = Ref<ItemNode>(itemNode(ui, ("cardBuy" + n).c_str(), ("cardClaim" + n).c_str()));
    card->buttonClaim = buttonRef(ui, "cardClaim" + n);
    card->textPrice = Ref<Text>(labelOf(ui, ("cardBuy" + n).c_str()));
    card->textStatus = ref<Text>(ui, "cardStatus" + n);
    ui.onClick("cardBuy" + n, card, &ILvMembership::onClickPurchase);
    ui.onClick("cardClaim" + n, card, &ILvMembership::onClickClaimReward);
}

} // namespace

void registerPopupMembershipLook() {
    using namespace PopupLook;
    // The reward cell is registered under its own name because onStart builds it by that name,
    // apart from the popup's own look.
    UiCatalogue::add(PopupMembership::kRewardTemplate,
                     {.spec = [] {
                          return Ui::image({.id = "frame", .rect = UiRect::center({200, 240}), .color = kRewardCell, .raycastTarget = false,
                                            .children = {Ui::panel({.id = "iconHolder", .rect = UiRect::at({0.5f, 1}, {0, -10}, {160, 160})}),
                                                         Ui::text({.id = "name", .rect = UiRect::bottom(56, 8), .text = "", .style = "caption"}),
                                                         Ui::image({.id = "markerClaimed", .rect = UiRect::fill(), .active = false,
                                                                    .color = Color::rgba8(10, 12, 18, 180), .raycastTarget = false,
                                                                    .children = {Ui::text({.id = "markerClaimedText", .rect = UiRect::center({200, 60}),
                                                                                           .text = "Claimed", .style = "body", .fontSize = 34.f})}})}});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* cell = ui.root().addComponent<ILvPackageRewardWithMarker>();
                          cell->frame = &ui.get<Image>("frame");
                          cell->iconHolder = ui.object("iconHolder").transform();
                          cell->textName = &ui.get<Text>("name");
                          // The marker is inactive in the spec and is switched by
                          // setActivateMarkerClaimed during refresh.
                          cell->markerClaimed = Ref<GameObject>(&ui.object("markerClaimed"));
                      }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupMembership>(), {.spec = [] {
        std::vector<UiNode> body;
        // The cards are 690 high and stand 710 apart, at -140 and -850, which leaves a gap of 20
        // between them.
        body.push_back(membershipCard("0", "Standard", -140, Color::rgba8(44, 60, 84)));
        body.push_back(membershipCard("1", "Premium", -850, Color::rgba8(74, 52, 92)));
        body.push_back(UiPieces::closeButton());
        return frame("Membership", {980, 1580}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupMembership>();
        animate(ui);
        // Suffix and type belong together: "0" is the card titled Standard and "1" the one titled
        // Premium. Swapping the types here would sell one membership under the other's title.
        bindCard(ui, "0", MembershipType::Standard);
        bindCard(ui, "1", MembershipType::Premium);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupMembership(CanvasGlobal& canvas) { return canvas.open<PopupMembership>(); }

} // namespace Keldo
