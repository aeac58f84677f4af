/*
 * Shows daily and weekly quests on two tabs, with a star bar above the daily list. Claiming a row
 * records the claim, adds its stars to the day's count and, once the stars have landed, sends
 * OnQuestClaimed; enabled panels answer by redrawing their rows, sorting them and, on the daily
 * tab, refreshing the bar. The state itself lives in QuestProgress, and rows and milestone cells
 * keep only cached flags that must be refreshed before they are relied on. The look builds nodes
 * under ids made from quest and milestone keys, and the bind step finds them again by the same
 * ids, before onStart fills the panels.
 */
#include "Popup/PopupQuest.h"

#include <algorithm>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "Helper/TextFormat.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/SliderText.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "ZorvFoundation/Ui/UiResourceMilestoneQuest.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {

using namespace Engine;

namespace {
constexpr const char* kMilestoneRewardText = "Star reward";
// The wait used in place of the star flight when there are no icons to fly.
constexpr float kStarFlightSeconds = 0.6f;
} // namespace

// ---- rows ----

void ItemQuest::setData(PanelQuest* panel, const QuestAsset* quest) {
    // Both fields are set before the null check, so a row given no quest forgets its former one,
    // and updateUi and the claim handler then do nothing for it.
    panel_ = Ref<PanelQuest>(panel);
    questAsset_ = quest;
    if (!quest) return;
    if (Text* title = textTitle.get()) title->setText(quest->title);
    if (Text* description = textDescription.get()) description->setText(quest->description);
    if (Text* amount = textAmount.get()) amount->setText(TextFormat::formatNumber(double(quest->dailyQuestStarValue), "+", ""));
    updateUi();
}

// The caller may hand in a snapshot it already has, as the claim does with the one it gets back;
// without one the current state is read from QuestProgress.
void ItemQuest::updateUi(std::optional<TimedRewardSnapshot> snapshot) {
    if (!questAsset_) return;
    const TimedRewardSnapshot shot = snapshot ? *snapshot : QuestProgress::getRewardSnapshot(questAsset_->timedInfo.rewardId);
    isClaimed_ = QuestProgress::isClaimed(shot);
    isReadyClaim_ = QuestProgress::isReadyClaim(shot);
    if (Button* claim = buttonClaim.get()) {
        // An unfinished quest shows a disabled button, a finished one an enabled button with the
        // glow, and a claimed one swaps the button for the done marker.
        claim->setInteractable(isReadyClaim_);
        claim->gameObject()->setActive(!isClaimed_);
    }
    if (GameObject* glow = animationDone.get()) glow->setActive(isReadyClaim_);
    if (GameObject* done = markerDone.get()) done->setActive(isClaimed_);
    // The target is at least 1, which keeps the division below from dividing by zero.
    const int target = std::max(1, questAsset_->questValue());
    // Progress is the step limit less the steps still available, capped at the target. With a
    // limit of 5, 2 available and a target of 5, done is 3, the bar stands at 0.6 and the text
    // reads "3/5".
    const int done = std::min(questAsset_->timedInfo.stepLimit - shot.availableCount, target);
    if (SliderText* bar = progressBar.get()) {
        bar->setValue(std::clamp(float(done) / float(target), 0.f, 1.f));
        bar->setText(std::to_string(done) + "/" + std::to_string(target));
    }
}

// The claim is recorded first, then the row redrawn, then the stars added, and only then does the
// animation start. Neither the claim nor the star count depends on the flight finishing.
void ItemQuest::onClickButtonClaim() {
    // The row is claimed at the first tap: a second tap before the stars land finds nothing to take.
    if (!questAsset_ || isClaimed_ || !isReadyClaim_) return;
    // An empty result means nothing was taken, so the row is redrawn from the current state and no
    // stars are added.
    auto taken = QuestProgress::setQuestRewardClaimed(questAsset_->timedInfo.rewardId);
    if (!taken) {
        updateUi();
        return;
    }
    // The returned snapshot sets isClaimed_ at once, and that flag is what stops the next tap.
    updateUi(*taken);
    showEffectOnClick();
    if (PanelQuest* panel = panel_.get())
        if (panel->action) panel->action();
    // The count is written now, while the bar is redrawn later, when the landing step sends
    // OnQuestClaimed.
    QuestProgress::setClaimedDailyQuestStar(QuestProgress::getClaimedDailyQuestStar() + questAsset_->dailyQuestStarValue);
    // The landing step runs later, so it looks the row up again through a reference instead of
    // using this. The events are sent even if the row is gone, so that other listeners still catch
    // up.
    auto landed = [self = Ref<ItemQuest>(this)] {
        if (ItemQuest* row = self.get()) row->transform()->setAsLastSibling();
        EventBus::TriggerEvent(OnQuestClaimed{});
        CheckNotificationEvent::trigger();
    };
    // The notification check runs here for the claim itself and once more on landing.
    CheckNotificationEvent::trigger();
    // The stars start from the row's star icon, or from the row's own position if no icon is
    // bound.
    const Vec3 from = starFrom ? starFrom->position() : transform()->position();
    UiResourceMilestoneQuest* counter = UiResourceMilestoneQuest::instance();
    if (counter && counter->itemPooler) {
        counter->tweenValueVisually(from, {}, landed);
        return;
    }
    // No icons to fly: the row still stays under the finger for the flight's time, so a quick
    // second tap lands on this claimed row, not on the row that would take its place.
    if (counter) UiResourceMilestoneQuest::refreshAll();
    invoke(landed, kStarFlightSeconds);
}

// A short pulse: up to 1.05 in 0.1 s and back in another 0.1 s. The running tween is stopped and
// the scale reset first, otherwise a tap in mid-pulse would start from an enlarged row and leave
// it enlarged.
void ItemQuest::showEffectOnClick() {
    TweenManager::killTarget(transform());
    transform()->setLocalScale({1, 1, 1});
    Tween::scale(transform(), 1.05f, 0.1f).setEase(Ease::OutQuad).setLoops(2, LoopType::Yoyo).setLink(this);
}

// Only references to scene objects are mapped. questAsset_ points into the shared quest list, so a
// clone keeps the same pointer.
void ItemQuest::remapReferences(const CloneMap& map) {
    textTitle = map.map(textTitle);
    textDescription = map.map(textDescription);
    textAmount = map.map(textAmount);
    progressBar = map.map(progressBar);
    buttonClaim = map.map(buttonClaim);
    markerDone = map.map(markerDone);
    animationDone = map.map(animationDone);
    starFrom = map.map(starFrom);
    panel_ = map.map(panel_);
}

// ---- panels ----

std::vector<const QuestAsset*> PanelQuest::questsOf(TimedCycle cycle) {
    std::vector<const QuestAsset*> quests;
    for (const QuestAsset& quest : PersistenceAsset::instance().listQuestAsset)
        if (quest.timedInfo.timedCycle == cycle) quests.push_back(&quest);
    return quests;
}

void PanelQuest::init() {
    listQuestAsset_ = questsOf(timedCycle);
    // Rows beyond the number of quests get null and keep the look they were built with.
    for (size_t i = 0; i < listItem.size(); ++i)
        if (ItemQuest* row = listItem[i].get()) row->setData(this, i < listQuestAsset_.size() ? listQuestAsset_[i] : nullptr);
    updateUi();
}

// Moves claimed rows to the bottom and ready ones to the top, and leaves the others in between.
// Each ready row goes above the one before it: with A claimed and B and C ready, the order ends as
// C, B, A. The flags are the ones cached by the rows, so the rows must be refreshed first.
void PanelQuest::updateUi() {
    for (auto& item : listItem) {
        ItemQuest* row = item.get();
        if (!row || !row->questAsset()) continue;
        if (row->isClaimed())
            row->transform()->setAsLastSibling();
        else if (row->isReadyClaim())
            row->transform()->setAsFirstSibling();
    }
}

// Rows refresh before the sort, because the sort reads the flags that the refresh sets. One claim
// redraws the whole panel, whichever row or milestone sent the event.
void PanelQuest::OnEvent(OnQuestClaimed) {
    for (auto& item : listItem)
        if (ItemQuest* row = item.get()) row->updateUi();
    updateUi();
}

void PanelQuest::onEnable() {
    // Listening lasts only while the panel is enabled. Claims made while it was hidden are picked
    // up by the redraw below, which is skipped until init has filled the quest list.
    EventListenerExtensions::StartEventListener<OnQuestClaimed>(this);
    // A popup opened again (or a tab shown again) draws today's state.
    if (!listQuestAsset_.empty()) OnEvent(OnQuestClaimed{});
}
void PanelQuest::onDisable() { EventListenerExtensions::StopEventListener<OnQuestClaimed>(this); }

void PanelQuest::remapReferences(const CloneMap& map) {
    layout = map.map(layout);
    for (auto& item : listItem) item = map.map(item);
}

// The timed cycle must be set before this runs, as the base init picks its quests by it.
void PanelDailyQuest::init() {
    PanelQuest::init();
    if (UiProgessionMilestoneQuest* bar = progessMilestone.get()) bar->updateUi();
}

// Sorts the rows as the base does, then redraws the star bar, so a claim that reaches this panel
// moves the bar as well.
void PanelDailyQuest::updateUi() {
    PanelQuest::updateUi();
    if (UiProgessionMilestoneQuest* bar = progessMilestone.get()) bar->updateUi();
}

void PanelDailyQuest::remapReferences(const CloneMap& map) {
    // The base maps the layout and the rows; this class adds just its own two references.
    PanelQuest::remapReferences(map);
    progessMilestone = map.map(progessMilestone);
    textTimeLeft = map.map(textTimeLeft);
}

// ---- the star bar ----

void ILvMilestoneReward::setData(UiProgessionMilestoneQuest* bar, const QuestMilestone& milestone) {
    bar_ = Ref<UiProgessionMilestoneQuest>(bar);
    milestone_ = milestone;
    // The cell has room for one number, so only the first reward's amount is shown; a milestone
    // without rewards shows an empty text.
    if (Text* reward = textValueReward.get())
        reward->setText(milestone.rewards.empty() ? "" : TextFormat::formatNumber(double(milestone.rewards.front().amount)));
    refreshState();
}

// Works out the cell's two flags from the stored progress. With a milestone of 20 stars, a count
// of 25 makes it ready until it is claimed, and a count of 19 does not. The claim is looked up by
// index, so index has to be right before this is called.
void ILvMilestoneReward::refreshState() {
    if (Text* value = textMilestoneValue.get()) value->setText(std::to_string(milestone_.stars));
    isClaimed_ = QuestProgress::isClaimedMilestone(TimedCycle::Daily, index);
    isReadyClaim_ = QuestProgress::getClaimedDailyQuestStar() >= milestone_.stars && !isClaimed_;
    if (GameObject* claim = buttonClaim.get()) claim->setActive(isReadyClaim_);
    if (GameObject* claimed = markerClaimed.get()) claimed->setActive(isClaimed_);
}

// The flags are read afresh between the pick and the claim, so a cell drawn earlier is judged by
// the current star count. A tap on a cell that is not ready only makes it the current pick.
void ILvMilestoneReward::onClick() {
    if (UiProgessionMilestoneQuest* bar = bar_.get()) bar->onClick(this);
    refreshState();
    if (isReadyClaim_) claimReward();
}

void ILvMilestoneReward::claimReward() {
    // The milestone is marked before the reward popup opens, so another tap on the cell finds it
    // claimed and goes no further.
    QuestProgress::setClaimedMilestone(TimedCycle::Daily, index);
    refreshState();
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // Tells the panels and the notification marks about the claim. It is handed to the reward
    // popup as a callback; without a canvas there is no popup to pass it to, so it is called
    // directly.
    auto announce = [] {
        EventBus::TriggerEvent(OnQuestClaimed{});
        CheckNotificationEvent::trigger();
    };
    if (canvas)
        showPopupListPackageReward(*canvas, milestone_.rewards, kMilestoneRewardText, true, announce);
    else
        announce();
}

void ILvMilestoneReward::remapReferences(const CloneMap& map) {
    textValueReward = map.map(textValueReward);
    textMilestoneValue = map.map(textMilestoneValue);
    buttonClaim = map.map(buttonClaim);
    markerClaimed = map.map(markerClaimed);
    bar_ = map.map(bar_);
}

void UiProgessionMilestoneQuest::updateUi() {
    // getClaimedDailyQuestStar restarts the count on the day's first read.
    const int stars = QuestProgress::getClaimedDailyQuestStar();
    const auto& milestones = QuestProgress::milestones;
    // Stops at the shorter of the two lists, so extra cells or extra milestones are left alone.
    for (size_t i = 0; i < listMilestone.size() && i < milestones.size(); ++i)
        if (ILvMilestoneReward* cell = listMilestone[i].get()) {
            // The index is set first because setData refreshes the cell, and that refresh looks
            // the claim up by index.
            cell->index = int(i);
            cell->setData(this, milestones[i]);
        }
    if (Text* value = textDailyQuestStarValue.get()) value->setText(TextFormat::formatNumber(double(stars)));
    // The bar is full at the last milestone that has a cell. If that one needs 100 stars, 45 stars
    // give 0.45 and 120 stay at 1. With no cells or no milestones the value is 0 and nothing is
    // divided.
    const size_t last = std::min(listMilestone.size(), milestones.size());
    if (Slider* slider = sliderProgession.get())
        slider->setValue(last ? std::clamp(float(stars) / float(milestones[last - 1].stars), 0.f, 1.f) : 0.f);
    hideInfoRewardCurrentPickMilestone();
}

void UiProgessionMilestoneQuest::onClick(ILvMilestoneReward* cell) {
    // Hiding comes before currentPick_ changes, while the field still names the earlier pick.
    hideInfoRewardCurrentPickMilestone();
    currentPick_ = Ref<ILvMilestoneReward>(cell);
}

void UiProgessionMilestoneQuest::remapReferences(const CloneMap& map) {
    sliderProgession = map.map(sliderProgession);
    textDailyQuestStarValue = map.map(textDailyQuestStarValue);
    for (auto& cell : listMilestone) cell = map.map(cell);
    currentPick_ = map.map(currentPick_);
}

// ---- the popup ----

void PopupQuest::onCreate() {
    // The base set-up runs before the popup publishes itself through instance_.
    Popup::onCreate();
    instance_ = Ref<PopupQuest>(this);
}

// The panels are filled before the tabs are set up, so the tab callback only switches between
// panels that already have their quests. Tab 0, the daily one, is the starting tab.
void PopupQuest::onStart() {
    if (PanelDailyQuest* daily = panelDaily.get()) daily->init();
    if (PanelQuest* weekly = panelWeekly.get()) weekly->init();
    if (UiButtonTab* tabs = uiTab.get()) tabs->setData(0, [this] { onTabChanged(); });
}

// Tab 0 is daily and tab 1 weekly, in the order bindQuest adds them. Switching a panel on runs its
// onEnable, which brings its rows up to date. With no tab control the daily panel is shown.
void PopupQuest::onTabChanged() {
    const int tab = uiTab ? uiTab->tabIndex() : 0;
    if (PanelDailyQuest* daily = panelDaily.get()) daily->gameObject()->setActive(tab == 0);
    if (PanelQuest* weekly = panelWeekly.get()) weekly->gameObject()->setActive(tab == 1);
}

void PopupQuest::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    uiTab = map.map(uiTab);
    panelDaily = map.map(panelDaily);
    panelWeekly = map.map(panelWeekly);
}

// ---- the look ----

namespace {

// The suffix shared by the ids of a row's nodes. It comes from the reward id, so two quests with
// the same reward id would clash.
std::string rowKey(const QuestAsset& quest) { return std::string(timedRewardIdName(quest.timedInfo.rewardId)); }

// Builds one row with its texts left empty, as ItemQuest::setData fills them in later. The claim
// button and the "Done" text take the same rectangle, and updateUi shows one or the other. The ids
// used here are the ones bindRows looks up.
UiNode questRow(const QuestAsset& quest) {
    const std::string k = rowKey(quest);
    return Ui::image(
        {.id = "quest" + k,
         .rect = UiRect::center({900, 150}),
         .element = UiElement{.preferredWidth = 900, .preferredHeight = 150},
         .color = PopupLook::kCell,
         .children = {Ui::image({.id = "questGlow" + k, .rect = UiRect::fill(-4), .active = false, .color = Color::rgba8(255, 214, 64, 60), .raycastTarget = false}),
                      Ui::text({.id = "questTitle" + k, .rect = UiRect::at({0, 1}, {30, -12}, {520, 50}), .text = "", .style = "bodyLeft", .fontSize = 36.f}),
                      Ui::text({.id = "questDescription" + k, .rect = UiRect::at({0, 1}, {30, -64}, {520, 40}), .text = "", .style = "caption", .align = TextAnchor::MiddleLeft}),
                      Ui::slider({.id = "questBar" + k, .rect = UiRect::at({0, 0}, {30, 14}, {480, 28}), .handle = false, .interactable = false}),
                      Ui::text({.id = "questBarText" + k, .rect = UiRect::at({0, 0}, {30, 14}, {480, 28}), .text = "", .style = "caption", .fontSize = 24.f}),
                      Ui::image({.id = "questStarIcon" + k, .rect = UiRect::at({1, 0.5f}, {-330, 0}, {50, 50}), .color = PopupLook::kGold, .sprite = "star", .raycastTarget = false}),
                      Ui::text({.id = "questStars" + k, .rect = UiRect::at({1, 0.5f}, {-220, 0}, {100, 50}), .text = "", .style = "body", .fontSize = 36.f}),
                      UiPieces::button("questClaim" + k, "Claim", UiRect::at({1, 0.5f}, {-20, 0}, {180, 90})),
                      Ui::text({.id = "questDone" + k, .rect = UiRect::at({1, 0.5f}, {-20, 0}, {180, 90}), .active = false, .text = "Done", .style = "body", .fontSize = 36.f})}});
}

// top is how far the list starts below the upper edge of its panel. The rows follow the order of
// questsOf, which the binding repeats.
UiNode questList(const std::string& id, TimedCycle cycle, float top, float height) {
    std::vector<UiNode> rows;
    for (const QuestAsset* quest : PanelQuest::questsOf(cycle)) rows.push_back(questRow(*quest));
    return Ui::scroll({.id = id,
                       .rect = UiRect::at({0.5f, 1}, {0, -top}, {920, height}),
                       .color = Color::clear(),
                       .content = UiLayout::vertical(14, {}, TextAnchor::UpperCenter),
                       .children = std::move(rows)});
}

// The whole cell is one button with a fully transparent tint, so a tap anywhere on it counts. The
// pictures inside let taps through, and the two overlays stay hidden until refreshState picks one.
UiNode milestoneCell(int i, const QuestMilestone& milestone, float x) {
    const std::string n = std::to_string(i);
    return Ui::button({.id = "milestone" + n,
                       .rect = UiRect::at({0, 0}, {x, 14}, {120, 150}),
                       .skin = "plain",
                       .tint = Color{1, 1, 1, 0},
                       .children = {Ui::image({.id = "milestoneChest" + n, .rect = UiRect::at({0.5f, 0}, {0, 64}, {80, 80}), .sprite = "chest normal", .raycastTarget = false}),
                                    Ui::text({.id = "milestoneReward" + n, .rect = UiRect::at({0.5f, 0}, {0, 32}, {120, 30}), .text = "", .style = "caption", .fontSize = 26.f}),
                                    Ui::text({.id = "milestoneValue" + n, .rect = UiRect::at({0.5f, 0}, {0, 0}, {120, 32}), .text = std::to_string(milestone.stars), .style = "body", .fontSize = 30.f}),
                                    Ui::image({.id = "milestoneClaim" + n, .rect = UiRect::fill(-4), .active = false, .color = Color::rgba8(90, 220, 90, 90), .raycastTarget = false}),
                                    Ui::image({.id = "milestoneClaimed" + n, .rect = UiRect::fill(), .active = false, .color = Color::rgba8(10, 12, 20, 170), .raycastTarget = false,
                                               .children = {Ui::text({.id = "milestoneClaimedMark" + n, .rect = UiRect::fill(), .text = "Got", .style = "button"})}})}});
}

// The lit and the unlit face cover the same area, each with its own label, and the tab's node
// shows one of them. Tabs 420 wide at -220 and 220 leave a gap of 20 between them.
UiNode tab(const std::string& key, const std::string& label, float x) {
    return Ui::button({.id = "tab" + key,
                       .rect = UiRect::at({0.5f, 1}, {x, -150}, {420, 90}),
                       .skin = "plain",
                       .tint = Color{1, 1, 1, 0},
                       .children = {Ui::image({.id = "tab" + key + "On", .rect = UiRect::fill(), .color = PopupLook::kGold, .raycastTarget = false,
                                               .children = {Ui::text({.id = "tab" + key + "OnLabel", .rect = UiRect::fill(), .text = label, .style = "button"})}}),
                                    Ui::image({.id = "tab" + key + "Off", .rect = UiRect::fill(), .color = Color::rgba8(60, 66, 86), .raycastTarget = false,
                                               .children = {Ui::text({.id = "tab" + key + "OffLabel", .rect = UiRect::fill(), .text = label, .style = "button"})}})}});
}

UiNode questSpec() {
    std::vector<UiNode> cells;
    const float barLeft = 130, barWidth = 780;
    for (size_t i = 0; i < QuestProgress::milestones.size(); ++i) {
        const auto& m = QuestProgress::milestones[i];
        // Places a cell so that its right edge meets its share of the bar. The last milestone gets
        // x = 130 + 780 - 120 = 790 and ends at 910, just where the bar ends; one at half the
        // stars gets 400 and ends at 520. The cell width of 120 is repeated in milestoneCell, so
        // the two must change together.
        cells.push_back(milestoneCell(int(i), m, barLeft + barWidth * float(m.stars) / float(QuestProgress::milestones.back().stars) - 120));
    }
    std::vector<UiNode> barChildren{Ui::image({.id = "starCountIcon", .rect = UiRect::at({0, 0.5f}, {24, 10}, {80, 80}), .color = PopupLook::kGold, .sprite = "star", .raycastTarget = false}),
                                    Ui::text({.id = "textDailyQuestStarValue", .rect = UiRect::at({0, 0}, {20, 14}, {90, 40}), .text = "0", .style = "body", .fontSize = 32.f}),
                                    Ui::slider({.id = "sliderStars", .rect = UiRect::at({0, 1}, {barLeft, -24}, {barWidth, 20}), .handle = false, .interactable = false})};
    // The cells come after the slider among the children, so they are drawn over it.
    for (auto& c : cells) barChildren.push_back(std::move(c));
    std::vector<UiNode> daily{Ui::image({.id = "starBar", .rect = UiRect::at({0.5f, 1}, {0, -260}, {940, 220}), .color = PopupLook::kCell, .children = std::move(barChildren)}),
                              Ui::text({.id = "textTimeLeft", .rect = UiRect::at({0.5f, 1}, {0, -490}, {900, 44}), .text = "New quests every midnight", .style = "caption"}),
                              questList("dailyList", TimedCycle::Daily, 550, 1020)};
    // The weekly tab has no star bar, so its list starts higher and is taller: 320 + 1250 and 550
    // + 1020 both end at 1570, inside the frame's 1600.
    std::vector<UiNode> weekly{Ui::text({.id = "textWeekTimeLeft", .rect = UiRect::at({0.5f, 1}, {0, -260}, {900, 44}), .text = "New quests every Monday", .style = "caption"}),
                               questList("weeklyList", TimedCycle::Weekly, 320, 1250)};
    // The weekly panel starts inactive to match the starting tab.
    return PopupLook::frame("Quests", {1000, 1600},
                            {tab("Daily", "Daily", -220), tab("Weekly", "Weekly", 220),
                             Ui::panel({.id = "panelDaily", .rect = UiRect::fill(), .children = std::move(daily)}),
                             Ui::panel({.id = "panelWeekly", .rect = UiRect::fill(), .active = false, .children = std::move(weekly)}),
                             UiPieces::closeButton()});
}

// Attaches an ItemQuest to each row node and connects its parts by id. The cycle must be the one
// the list was built with, or the lookups would ask for rows of other quests.
void bindRows(UiBindings& ui, PanelQuest* panel, TimedCycle cycle, const std::string& list) {
    panel->timedCycle = cycle;
    panel->layout = ui.object(list).findDescendant("Content")->transform();
    for (const QuestAsset* quest : PanelQuest::questsOf(cycle)) {
        const std::string k = rowKey(*quest);
        auto* row = ui.object("quest" + k).addComponent<ItemQuest>();
        row->textTitle = &ui.get<Text>("questTitle" + k);
        row->textDescription = &ui.get<Text>("questDescription" + k);
        row->textAmount = &ui.get<Text>("questStars" + k);
        // SliderText sits on the same object as the slider and joins it to the separate text node,
        // so the row can set both through one component.
        auto* bar = ui.object("questBar" + k).addComponent<SliderText>();
        bar->slider = &ui.get<Slider>("questBar" + k);
        bar->textProgress = &ui.get<Text>("questBarText" + k);
        row->progressBar = bar;
        row->buttonClaim = &ui.get<Button>("questClaim" + k);
        row->markerDone = &ui.object("questDone" + k);
        row->animationDone = &ui.object("questGlow" + k);
        row->starFrom = ui.object("questStarIcon" + k).transform();
        ui.onClick("questClaim" + k, row, &ItemQuest::onClickButtonClaim);
        // Rows are added in questsOf order, since init pairs them with quests by position.
        panel->listItem.emplace_back(row);
    }
}

void bindQuest(UiBindings& ui) {
    auto* popup = PopupLook::bindPopup<PopupQuest>(ui);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    auto* tabs = ui.object("panel").addComponent<UiButtonTab>();
    int index = 0;
    // The order of the keys fixes the tab numbers: Daily is 0 and Weekly is 1, as onTabChanged
    // expects.
    for (const char* key : {"Daily", "Weekly"}) {
        const std::string k = key;
        auto* node = ui.object("tab" + k + "On").addComponent<ItemNode>();
        node->itemPositive = &ui.object("tab" + k + "On");
        node->itemNegative = &ui.object("tab" + k + "Off");
        tabs->listButtonTab.emplace_back(node);
        PopupLook::clickIndex(ui, "tab" + k, tabs, &UiButtonTab::onClickTab, index++);
    }
    popup->uiTab = tabs;

    auto* daily = ui.object("panelDaily").addComponent<PanelDailyQuest>();
    bindRows(ui, daily, TimedCycle::Daily, "dailyList");
    daily->textTimeLeft = &ui.get<Text>("textTimeLeft");
    auto* bar = ui.object("starBar").addComponent<UiProgessionMilestoneQuest>();
    bar->sliderProgession = &ui.get<Slider>("sliderStars");
    bar->textDailyQuestStarValue = &ui.get<Text>("textDailyQuestStarValue");
    // Runs over the same milestones as questSpec, so each id asked for here has been built there.
    for (size_t i = 0; i < QuestProgress::milestones.size(); ++i) {
        const std::string n = std::to_string(i);
        auto* cell = ui.object("milestone" + n).addComponent<ILvMilestoneReward>();
        cell->index = int(i);
        cell->textValueReward = &ui.get<Text>("milestoneReward" + n);
        cell->textMilestoneValue = &ui.get<Text>("milestoneValue" + n);
        // This is the highlight shown on a ready cell, not a button of its own; the tap is handled
        // by the cell's button, connected below.
        cell->buttonClaim = &ui.object("milestoneClaim" + n);
        cell->markerClaimed = &ui.object("milestoneClaimed" + n);
        ui.onClick("milestone" + n, cell, &ILvMilestoneReward::onClick);
        bar->listMilestone.emplace_back(cell);
    }
    daily->progessMilestone = bar;
    // The star counter: its value is the day's claimed stars, drawn by the bar's own text.
    ui.object("starCountIcon").addComponent<UiResourceMilestoneQuest>();
    popup->panelDaily = daily;

    // The plain panel is enough here, as the weekly tab has rows but no star bar.
    auto* weekly = ui.object("panelWeekly").addComponent<PanelQuest>();
    bindRows(ui, weekly, TimedCycle::Weekly, "weeklyList");
    popup->panelWeekly = weekly;
}

} // namespace

// Has to run before the popup is first opened, since it supplies the look that the popup is built
// from.
void registerPopupQuestLook() { PopupLook::add<PopupQuest>(questSpec, bindQuest); }

Popup* showPopupQuest(CanvasGlobal& canvas) { return canvas.open<PopupQuest>(); }

} // namespace Keldo
