/*
 * Sells a package once and then hands out a reward per day from a fixed table. PackageDayRewards
 * holds which days are claimed or ready; init copies that state into the day cells, the purchase
 * button and the price, and a tapped cell claims its own day. A successful purchase only raises a
 * flag, and update runs init on a following frame. A separate countdown for the advert-free day is
 * read from the season schedule and then counted down in update.
 */
#include "Popup/PopupMythicSale.h"

#include "Helper/PackageRewards.h"
#include "Helper/StorePurchases.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/PackageDayRewards.h"
#include "ZorvFoundation/Utility/SeasonStarts.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

namespace {
void setActive(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->setActive(on);
}
} // namespace

// Fills the cell for one day, counted from 1. The claim state is read afresh, so calling it again
// after a purchase or claim brings the cell up to date.
void ILvMythicSale::setData(int day_) {
    day = day_;
    claimed = PackageDayRewards::isClaimedDayReward(day, packageType);
    ready = PackageDayRewards::isReadyToClaimDayReward(day, packageType);
    setActive(markerClaimed, claimed);
    setActive(markerReadyClaim, ready);
    if (Text* text = textDay.get()) text->setText(StringUtils::FormatString(kDayFormat, day));
    const auto table = PopupMythicSale::listReward();
    // Checked before the subtraction: day 0 would otherwise wrap to a huge index. Day 1 reads
    // entry 0 and day 7 reads entry 6.
    if (day >= 1 && size_t(day) <= table.size()) {
        const std::vector<PackageItem>& rewards = table[size_t(day - 1)];
        for (size_t i = 0; i < listRewardHolder.size(); ++i)
            if (ILvPackageReward* holder = listRewardHolder[i].get()) {
                // Spare holders are hidden. A day with two rewards fills holders 0 and 1 and
                // switches off holder 2, and a later call can switch it on again.
                holder->gameObject()->setActive(i < rewards.size());
                if (i < rewards.size()) holder->setData(rewards[i]);
            }
    }
}

// A tap has three outcomes: a ready day is claimed, the next day in line shows a toast, and a day
// that is neither does nothing.
void ILvMythicSale::onClick() {
    // Asks the stored state again, since the ready field dates from the last setData.
    if (PackageDayRewards::isReadyToClaimDayReward(day, packageType)) {
        const auto table = PopupMythicSale::listReward();
        // Leaves before the claim is stored, so a day without a table entry is not used up for
        // nothing.
        if (day < 1 || size_t(day) > table.size()) return;
        // Stored ahead of the reward popup, so a second tap no longer finds the day ready.
        PackageDayRewards::setClaimedDayReward(day, packageType);
        claimed = true;
        ready = false;
        // Only this cell changes through the claim, so its markers are switched directly without a
        // full init.
        setActive(markerClaimed, true);
        setActive(markerReadyClaim, false);
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            showPopupListPackageReward(*canvas, PackageRewards::validateListPackageItem(table[size_t(day - 1)], 1.f),
                                       StringUtils::FormatString(kRewardDescription, day), true);
        // Comes after the claim is stored, so listeners that recount open rewards no longer see
        // this day.
        EventBus::TriggerEvent(CheckNotificationEvent{});
    } else if (PackageDayRewards::isNextDayReward(day, packageType)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(StringUtils::FormatString(kLaterDayToast, day), kToastLifeTime);
    }
}

void ILvMythicSale::remapReferences(const CloneMap& map) {
    markerReadyClaim = map.map(markerReadyClaim);
    markerClaimed = map.map(markerClaimed);
    textDay = map.map(textDay);
    for (auto& holder : listRewardHolder) holder = map.map(holder);
}

// Returns the rewards by day, with entry 0 for day 1. The table is built anew on each call and
// returned by value, so callers keep their own copy and may index it freely.
std::vector<std::vector<PackageItem>> PopupMythicSale::listReward() {
    using R = RewardType;
    std::vector<std::vector<PackageItem>> days{
        {},
        {{R::Diamond, 300, 0}, {R::Gold, 20000, 0}},
        {{R::GoldenKey, 2, 0}, {R::HeroFragment, 20, 20}},
        {{R::Diamond, 300, 0}, {R::SpecialChest, 1, 0}},
        {{R::GoldenKey, 2, 0}, {R::EquipmentAdvancementStone, 20, 0}},
        {{R::Diamond, 400, 0}, {R::HeroFragment, 30, 20}},
        {{R::SpecialChest, 2, 0}, {R::GoldenKey, 3, 0}},
    };
    // Day 1 pays what the product asset lists, so its content is changed there and not in this
    // table. Without an asset the entry stays empty, and the day cell then hides its holders.
    if (const ProductPackageAsset* product = PackageRewards::getPackageAsset(PackageType::MythicSale)) days[0] = product->listPackage;
    return days;
}

bool PopupMythicSale::isBought() { return PackageDayRewards::isPackageStarted(PackageType::MythicSale); }

// Stops at the first day that is ready and gives false when none is. It needs no open popup, as it
// reads stored state only.
bool PopupMythicSale::hasClaimableDay() {
    for (int day = 1; day <= kDays; ++day)
        if (PackageDayRewards::isReadyToClaimDayReward(day, PackageType::MythicSale)) return true;
    return false;
}

// Brings the whole popup in line with the stored state. It sets values and adds nothing, so it can
// run on enable and again after a purchase.
void PopupMythicSale::init() {
    packageAsset = PackageRewards::getPackageAsset(PackageType::MythicSale);
    // The position in listItem decides the day: the first cell becomes day 1. The bind step must
    // therefore add the cells in day order.
    for (size_t i = 0; i < listItem.size(); ++i)
        if (ILvMythicSale* cell = listItem[i].get()) cell->setData(int(i) + 1);
    const bool bought = isBought();
    // The marker and the purchase button occupy the same spot, and opposite values here keep
    // exactly one of them switched on.
    setActive(markerPurchased, bought);
    if (Button* button = buttonPurchase.get()) button->gameObject()->setActive(!bought);
    if (Text* text = textPrice.get()) text->setText(StorePurchases::getFormattedLocalizedPrice(PackageType::MythicSale));
    refreshCountdown();
}

// Counted in the frame's update: opening the popup stops the sequences it runs.
void PopupMythicSale::refreshCountdown() {
    // Set first so that the early returns below leave update with nothing to count.
    countdownLeft_ = -1;
    // Three cases follow: not started hides the group, started but over shows the expired text,
    // and running shows the time left.
    const bool started = SeasonStarts::isSeasonStarted(TimedRewardId::AdFree24h);
    setActive(groupCountdownAd24, started);
    if (!started) return;
    const bool running = SeasonStarts::isSeasonActivating(TimedRewardId::AdFree24h);
    if (ItemNode* node = nodeCountdown_Expired.get()) node->setPositive(running);
    if (!running) return;
    countdownLeft_ = TimedRewardSchedule::getRewardSnapshot(TimedRewardId::AdFree24h, false).secondsToNext;
    // Drops the fraction of a second left from an earlier count, which would otherwise shorten the
    // first second of the new one.
    countdownTick_ = 0.0;
    if (Text* text = textCountdownTime.get()) text->setText(StringUtils::formatTimerHours(countdownLeft_, kCountdownFormat));
}

void PopupMythicSale::update(float dt) {
    if (refreshNextFrame_) {
        // Cleared before init. Several purchase events before one update lead to a single refresh.
        refreshNextFrame_ = false;
        init();
    }
    // Covers both the -1 of a countdown that is not running and the 0 of one that has finished.
    if (countdownLeft_ <= 0) return;
    countdownTick_ += dt;
    // Works off whole seconds and carries the rest, so slow frames do not lose time. With 10
    // seconds left and 2.5 gathered, the loop runs twice, leaves 8 and keeps 0.5 for the next
    // frame.
    while (countdownTick_ >= 1.0 && countdownLeft_ > 0) {
        countdownTick_ -= 1.0;
        --countdownLeft_;
        if (Text* text = textCountdownTime.get()) text->setText(StringUtils::formatTimerHours(countdownLeft_, kCountdownFormat));
    }
}

void PopupMythicSale::onClickButtonPurchase() {
    // The sale's own product: it is bought once.
    if (isBought() || isClosing()) return;
    const ProductPackageAsset* product = PackageRewards::getPackageAsset(PackageType::MythicSale);
    // Without an asset or an id the store accepts, the tap ends here. Otherwise the outcome comes
    // back as PurchaseSuccessEvent, not as a result of this call.
    if (!product || !StorePurchases::isValidPid(product->pid())) return;
    StorePurchases::buyProduct(PackageType::MythicSale);
}

void PopupMythicSale::onEnable() {
    Popup::onEnable();
    // Listening starts before init reads the state, and onDisable stops it before the base class
    // is told. Purchases made while disabled are picked up by the init of the next enable.
    EventBus::AddListener<PurchaseSuccessEvent>(this);
    init();
}

void PopupMythicSale::onDisable() {
    EventBus::RemoveListener<PurchaseSuccessEvent>(this);
    Popup::onDisable();
}

// Time spent in another application is not counted by update, so the seconds left are read from
// the schedule again on return. Resuming from a pause does the same.
void PopupMythicSale::onApplicationFocus(bool hasFocus) {
    if (hasFocus) refreshCountdown();
}

void PopupMythicSale::onApplicationPause(bool paused) {
    if (!paused) refreshCountdown();
}

// The grant runs on the same event; the popup reads what it stored on the next frame.
void PopupMythicSale::OnEvent(PurchaseSuccessEvent) { refreshNextFrame_ = true; }

// A clone must not keep pointing at the nodes of its source. A new reference field has to be added
// here, inside the loop if it is a list.
void PopupMythicSale::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    buttonPurchase = map.map(buttonPurchase);
    textPrice = map.map(textPrice);
    markerPurchased = map.map(markerPurchased);
    for (auto& cell : listItem) cell = map.map(cell);
    groupCountdownAd24 = map.map(groupCountdownAd24);
    nodeCountdown_Expired = map.map(nodeCountdown_Expired);
    textCountdownTime = map.map(textCountdownTime);
}

namespace {
// Used by both the spec and the bind step, so the holder ids made in one are the ones looked up in
// the other.
constexpr size_t kHolders = 3;
constexpr float kDayRow = 150.f;
} // namespace

void registerPopupMythicSaleLook() {
    using namespace PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupMythicSale>(), {.spec = [] {
        std::vector<UiNode> body;
        body.push_back(label("saleNote", "Buy once, collect a reward every day for a week", UiRect::top(50, 140), "caption"));
        // Has the same rectangle as the purchased marker below, because init shows one in place of
        // the other.
        body.push_back(Ui::button({.id = "buttonPurchase", .rect = UiRect::at({0.5f, 1}, {0, -210}, {440, 120}), .label = "", .fontSize = 42.f}));
        body.push_back(Ui::image({.id = "markerPurchased", .rect = UiRect::at({0.5f, 1}, {0, -210}, {440, 120}), .active = false,
                                  .color = Color::rgba8(30, 34, 46), .raycastTarget = false,
                                  .children = {Ui::text({.id = "markerPurchasedText", .rect = UiRect::fill(), .text = "Bought", .style = "heading"})}}));
        body.push_back(Ui::panel({.id = "groupCountdown", .rect = UiRect::at({0.5f, 1}, {0, -340}, {800, 50}), .active = false,
                                  .children = {Ui::text({.id = "countdownRunning", .rect = UiRect::fill(), .text = "", .style = "caption"}),
                                               Ui::text({.id = "countdownExpired", .rect = UiRect::fill(), .active = false, .text = "Advert-free day over", .style = "caption"})}}));
        for (int d = 0; d < PopupMythicSale::kDays; ++d) {
            // Ids count days from 0, while the cells show them from 1: "saleDay0" belongs to day
            // 1.
            const std::string n = std::to_string(d);
            std::vector<UiNode> children{
                label("saleDay" + n, "", UiRect::at({0, 0.5f}, {20, 0}, {180, 70}), "heading"),
                Ui::image({.id = "saleReady" + n, .rect = UiRect::at({1, 0.5f}, {-20, 0}, {180, 80}), .active = false, .color = Color::rgba8(67, 160, 71), .raycastTarget = false,
                           .children = {Ui::text({.id = "saleReadyText" + n, .rect = UiRect::fill(), .text = "Claim", .style = "button"})}})};
            // The holders stand 150 apart, at x = -140, 10 and 160. With a width of 120 that
            // leaves 30 between neighbours.
            for (size_t h = 0; h < kHolders; ++h)
                children.push_back(Ui::panel({.id = "saleHolder" + n + "_" + std::to_string(h),
                                              .rect = UiRect::center({120, 140}, {-140.f + float(h) * 150.f, 0})}));
            children.push_back(Ui::image({.id = "saleClaimed" + n, .rect = UiRect::fill(), .active = false, .color = Color::rgba8(10, 12, 18, 170), .raycastTarget = false,
                                          .children = {Ui::text({.id = "saleClaimedText" + n, .rect = UiRect::at({1, 0.5f}, {-20, 0}, {180, 80}), .text = "Claimed", .style = "heading"})}}));
            // Rows follow each other at 162, the row height of 150 plus a gap of 12. The third
            // row, d = 2, lies at -410 - 324 = -734.
            body.push_back(Ui::button({.id = "saleDayCell" + n, .rect = UiRect::at({0.5f, 1}, {0, -410.f - float(d) * (kDayRow + 12.f)}, {900, kDayRow}),
                                       .label = "", .skin = "plain", .tint = kCell, .children = std::move(children)}));
        }
        body.push_back(UiPieces::closeButton());
        return frame("Mythic Sale", {980, 1620}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupMythicSale>();
        animate(ui);
        popup->buttonPurchase = buttonRef(ui, "buttonPurchase");
        popup->textPrice = Ref<Text>(labelOf(ui, "buttonPurchase"));
        popup->markerPurchased = Ref<GameObject>(&ui.object("markerPurchased"));
        popup->groupCountdownAd24 = Ref<GameObject>(&ui.object("groupCountdown"));
        // The running text is the positive side and the expired text the other, as
        // refreshCountdown expects. The running node is also the text the seconds are written to.
        popup->nodeCountdown_Expired = Ref<ItemNode>(itemNode(ui, "countdownRunning", "countdownExpired"));
        popup->textCountdownTime = ref<Text>(ui, "countdownRunning");
        for (int d = 0; d < PopupMythicSale::kDays; ++d) {
            const std::string n = std::to_string(d);
            auto* cell = ui.object("saleDayCell" + n).addComponent<ILvMythicSale>();
            cell->textDay = ref<Text>(ui, "saleDay" + n);
            cell->markerReadyClaim = Ref<GameObject>(&ui.object("saleReady" + n));
            cell->markerClaimed = Ref<GameObject>(&ui.object("saleClaimed" + n));
            for (size_t h = 0; h < kHolders; ++h) {
                GameObject& holder = ui.object("saleHolder" + n + "_" + std::to_string(h));
                holder.transform()->setLocalScale({0.55f, 0.55f, 1}); // the reward list's cells, three to a day's row
                // Builds a reward cell into the holder. The raw pointer is taken first because the
                // move into attach empties made. Holders are added from left to right, so reward 0
                // lands in the leftmost one.
                if (std::unique_ptr<GameObject> made = UiCatalogue::build(ILvPackageReward::kTemplate)) {
                    GameObject* reward = made.get();
                    GameObject::attach(std::move(made), holder.transform());
                    if (auto* r = reward->getComponent<ILvPackageReward>()) cell->listRewardHolder.emplace_back(r);
                }
            }
            ui.onClick("saleDayCell" + n, cell, &ILvMythicSale::onClick);
            // The order of these additions gives the cells their day numbers in init.
            popup->listItem.emplace_back(cell);
        }
        ui.onClick("buttonPurchase", popup, &PopupMythicSale::onClickButtonPurchase);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupMythicSale(CanvasGlobal& canvas) { return canvas.open<PopupMythicSale>(); }

} // namespace Keldo
