/*
 * Gives login rewards over a repeating cycle of days, plain or doubled for an advert. The state
 * lives outside the popup: the DailyLogin allowance says whether a reward is open now, and the
 * signed-day count says which day of the cycle is next. refresh turns both into the look of the
 * cells and buttons. The two click handlers lead to claimTheReward, which uses up the allowance,
 * moves the count on and passes the rewards to the list popup. The registration function builds a
 * cell for each day.
 */
#include "Popup/PopupDailyReward.h"

#include "Helper/AdHelper.h"
#include "Helper/CalendarHelper.h"
#include "Helper/PackageRewards.h"
#include "Helper/TimedRewardSchedule.h"
#include "Meta/PopupQueueMeta.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

namespace {

void setActive(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) o->setActive(on);
}

} // namespace

void ILvDailyReward::setData(int day, const std::vector<PackageItem>& rewards) {
    rewards_ = rewards;
    if (Text* text = textDay.get()) text->setText(StringUtils::FormatString(kDayFormat, day));
    // Stops at the shorter list: three rewards on one holder show only the first, and a holder
    // without a reward keeps what it had.
    for (size_t i = 0; i < listRewardHolder.size() && i < rewards.size(); ++i)
        if (ILvPackageReward* holder = listRewardHolder[i].get()) holder->setData(rewards[i]);
}

// All three are written each time, so a cell that goes from ready to claimed loses its lit
// background.
void ILvDailyReward::mark(bool ready, bool claimed, bool locked) {
    setActive(decorReadyClaim, ready);
    setActive(markerClaimed, claimed);
    setActive(markerLocked, locked);
}

void ILvDailyReward::remapReferences(const CloneMap& map) {
    for (auto& holder : listRewardHolder) holder = map.map(holder);
    textDay = map.map(textDay);
    markerLocked = map.map(markerLocked);
    markerClaimed = map.map(markerClaimed);
    decorReadyClaim = map.map(decorReadyClaim);
}

// One row for each day, day 1 first, built at the first call and shared from then on.
// claimTheReward indexes it by the signed count modulo kDays without a bounds test, so it needs at
// least kDays rows.
const std::vector<std::vector<PackageItem>>& PopupDailyReward::listReward() {
    static const std::vector<std::vector<PackageItem>> table = [] {
        auto item = [](RewardType type, int amount, int itemId = 0) {
            PackageItem p;
            p.rewardType = type;
            p.amount = amount;
            p.itemId = itemId;
            return p;
        };
        return std::vector<std::vector<PackageItem>>{
            {item(RewardType::Gold, 1000)},
            {item(RewardType::Diamond, 100)},
            {item(RewardType::Gold, 1500)},
            {item(RewardType::Diamond, 150)},
            {item(RewardType::EquipmentAdvancementStone, 2)},
            {item(RewardType::Diamond, 200)},
            {item(RewardType::HeroFragment, 5, -1), item(RewardType::EquipmentEnhancementStone, 5), item(RewardType::Diamond, 200)},
        };
    }();
    return table;
}

void PopupDailyReward::onCreate() { instance = Ref<PopupDailyReward>(this); }

// The allowance and the count may have moved while the popup was hidden, so each enable reads them
// again.
void PopupDailyReward::onEnable() {
    Popup::onEnable();
    refresh();
}

void PopupDailyReward::refresh() {
    const int available = TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyLogin, false).availableCount;
    const int signedDays = CalendarHelper::getSignedDay();
    // With kDays at 7, 9 signed days and a reward open, today is 1 + 9 % 7 = 3: days 1 and 2 show
    // as claimed and day 3 as ready. Once it is taken, the count is 10 and nothing is open, so
    // today is 0 + 3 = 3 again, and day 3 shows as claimed.
    const int today = (available > 0 ? 1 : 0) + signedDays % kDays;
    const auto& table = listReward();
    for (size_t i = 0; i < listItemDailyReward.size(); ++i) {
        ILvDailyReward* cell = listItemDailyReward[i].get();
        if (!cell) continue;
        const int day = int(i) + 1;
        cell->setData(day, table[i % table.size()]);
        if (day < today) cell->setClaimed();
        else if (day == today) available > 0 ? cell->setReadyClaim() : cell->setClaimed();
        else cell->setUnclaimed();
    }
    for (Button* button : {buttonGet.get(), buttonAdx2.get()})
        if (button) button->setInteractable(available > 0);
}

void PopupDailyReward::onClickButtonGet() {
    if (!takeGrant()) return;
    claimTheReward(1);
}

void PopupDailyReward::onClickButtonGetX2() {
    // Only asks here; takeGrant waits until the advert pays, so an advert that does not pay never
    // gets to it.
    if (!canGrant()) return;
    Ref<PopupDailyReward> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdItemId,
        [self] {
            PopupDailyReward* popup = self.get();
            if (!popup || !popup->takeGrant()) return;
            popup->claimTheReward(2);
            // This follow-up goes through the queue, as the claim has just opened the reward list.
            // onComplete is handed on, so that the queue can learn when the step has ended.
            if (PopupQueueMeta* queue = PopupQueueMeta::instance())
                queue->addToQueue(std::make_shared<QueuedTask>(
                    [](std::function<void()> onComplete) { AdHelper::checkForShowingPopupRemoveAd(std::move(onComplete)); }));
        },
        {});
}

void PopupDailyReward::claimTheReward(int multiply) {
    // The day's step is what pays: with none left (taken elsewhere meanwhile) nothing is granted.
    if (TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyLogin, false).availableCount <= 0) return;
    TimedRewardSchedule::countToNextReward(TimedRewardId::DailyLogin, 1);
    // Read before it moves on, since index belongs to the day being claimed: 9 signed days give
    // index 2, the cell of day 3, the same one that refresh marks as ready.
    const int signedDays = CalendarHelper::getSignedDay();
    CalendarHelper::setSignedDay(signedDays + 1);
    const size_t index = size_t(signedDays % kDays);
    // A copy, because the amounts are multiplied below and the table is shared: day 3 doubled
    // becomes 3000 gold while its row keeps 1500.
    std::vector<PackageItem> rewards = listReward()[index];
    if (index < listItemDailyReward.size())
        if (ILvDailyReward* cell = listItemDailyReward[index].get()) cell->setClaimed();
    for (Button* button : {buttonGet.get(), buttonAdx2.get()})
        if (button) button->setInteractable(false);
    for (PackageItem& reward : rewards) reward.amount *= multiply;
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, PackageRewards::validateListPackageItem(rewards, 1.f), kRewardDescription, true);
    EventBus::TriggerEvent(CheckNotificationEvent{});
}

void PopupDailyReward::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    buttonAdx2 = map.map(buttonAdx2);
    buttonGet = map.map(buttonGet);
    for (auto& cell : listItemDailyReward) cell = map.map(cell);
}

void registerPopupDailyRewardLook() {
    using namespace PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupDailyReward>(), {.spec = [] {
        std::vector<UiNode> body;
        // Days fill rows of three, 275 apart across and 360 down: i = 4 is row 1, column 1, at (0,
        // -530). The last day has a wide cell at a fixed -890, which is where row 2 falls (-170 -
        // 2 * 360), so another number of days needs a new place for it.
        for (int i = 0; i < PopupDailyReward::kDays; ++i) {
            const std::string n = std::to_string(i);
            const bool last = i == PopupDailyReward::kDays - 1;
            const int row = i / 3, column = i % 3;
            const Vec2 size = last ? Vec2{820, 340} : Vec2{262, 340};
            const Vec2 pos = last ? Vec2{0, -890} : Vec2{float(column - 1) * 275.f, -170.f - float(row) * 360.f};
            const size_t holders = last ? 3 : 1;
            // The ready look is the cell's lit background, drawn first.
            std::vector<UiNode> children{
                Ui::image({.id = "ready" + n, .rect = UiRect::fill(), .color = Color::rgba8(150, 118, 30), .raycastTarget = false}),
                Ui::text({.id = "day" + n, .rect = UiRect::top(56, 6), .text = "", .style = "heading", .fontSize = 40.f})};
            // Spread evenly round the middle: a single holder sits at 0, three at -250, 0 and 250.
            for (size_t h = 0; h < holders; ++h)
                children.push_back(Ui::panel({.id = "holder" + n + "_" + std::to_string(h),
                                              .rect = UiRect::center({200, 200}, {(float(h) - float(holders - 1) / 2.f) * 250.f, -36})}));
            // Added after the holders, so that its dark layer lies over the rewards.
            children.push_back(Ui::image({.id = "claimed" + n, .rect = UiRect::fill(), .color = Color::rgba8(10, 12, 18, 170), .raycastTarget = false,
                                          .children = {Ui::text({.id = "claimedText" + n, .rect = UiRect::center({260, 70}), .text = "Claimed", .style = "heading"})}}));
            children.push_back(Ui::image({.id = "locked" + n, .rect = UiRect::at({1, 1}, {-30, -30}, {44, 44}), .sprite = "lock icon", .raycastTarget = false}));
            body.push_back(Ui::image({.id = "dayCell" + n, .rect = UiRect::at({0.5f, 1}, pos, size), .color = kCell, .children = std::move(children)}));
        }
        body.push_back(button("buttonGet", "Claim", UiRect::at({0.5f, 0}, {-220, 60}, {380, 130})));
        body.push_back(button("buttonAdx2", "Watch advert: x2", UiRect::at({0.5f, 0}, {220, 60}, {380, 130}), "secondary"));
        body.push_back(UiPieces::closeButton());
        return frame("Daily Reward", {960, 1560}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupDailyReward>();
        animate(ui);
        for (int i = 0; i < PopupDailyReward::kDays; ++i) {
            const std::string n = std::to_string(i);
            auto* cell = ui.object("dayCell" + n).addComponent<ILvDailyReward>();
            cell->textDay = ref<Text>(ui, "day" + n);
            cell->decorReadyClaim = Ref<GameObject>(&ui.object("ready" + n));
            cell->markerClaimed = Ref<GameObject>(&ui.object("claimed" + n));
            cell->markerLocked = Ref<GameObject>(&ui.object("locked" + n));
            // The count must match the holders made in the spec, as each is looked up by its id.
            for (int h = 0; h < (i == PopupDailyReward::kDays - 1 ? 3 : 1); ++h) {
                GameObject& holder = ui.object("holder" + n + "_" + std::to_string(h));
                holder.transform()->setLocalScale({0.8f, 0.8f, 1}); // the reward list's cells, smaller to fit seven days
                std::unique_ptr<GameObject> made = UiCatalogue::build(ILvPackageReward::kTemplate);
                if (!made) continue;
                // The raw pointer is taken before the move, which hands ownership to attach and
                // leaves made empty.
                GameObject* reward = made.get();
                GameObject::attach(std::move(made), holder.transform());
                if (auto* r = reward->getComponent<ILvPackageReward>()) cell->listRewardHolder.emplace_back(r);
            }
            popup->listItemDailyReward.emplace_back(cell);
        }
        popup->buttonGet = buttonRef(ui, "buttonGet");
        popup->buttonAdx2 = buttonRef(ui, "buttonAdx2");
        ui.onClick("buttonGet", popup, &PopupDailyReward::onClickButtonGet);
        ui.onClick("buttonAdx2", popup, &PopupDailyReward::onClickButtonGetX2);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupDailyReward(CanvasGlobal& canvas) { return canvas.open<PopupDailyReward>(); }

} // namespace Keldo
