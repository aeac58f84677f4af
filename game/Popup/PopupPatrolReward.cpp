/*
 * Shows the patrol rewards gathered so far as a grid of cells and runs two once-a-second timers
 * beside them. Each timer reads PatrolRewards once when it starts and then counts on its own, so
 * whatever changes the stored patrol state has to start both again, as a claim does. The ids in
 * collectedSequence_ and freeSequence_ let a restart stop the run before it, which keeps two
 * sequences from writing to one text. The last part lays out the popup, binds its objects to the
 * fields read above, and registers both under the popup's type.
 */
#include "Popup/PopupPatrolReward.h"

#include "Helper/PatrolRewards.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PanelBonusReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/Templates.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using namespace Engine;

void PopupPatrolReward::onStart() {
    Popup::onStart();
    init();
}

// Can run again on a live popup: the timers replace their earlier runs and the old cells are
// destroyed before new ones are made, so nothing is shown twice.
void PopupPatrolReward::init() {
    startCollectedCounter();
    startFreeCountdown();
    clearCells();
    Transform* parent = layout.get();
    // Without a parent or a registered cell template the loop ends at the first reward, and the
    // popup still opens with its timers but an empty grid.
    for (const PackageItem& reward : PatrolRewards::buildListPackageRewardOverTime()) {
        if (!parent || !Templates::has(cellTemplate)) break;
        GameObject* object = Templates::instantiate(cellTemplate, parent);
        if (auto* cell = object->getComponent<ILvPackageReward>()) {
            cell->setData(reward);
            listCellReward.emplace_back(cell);
        }
    }
    if (PanelBonusReward* panel = panelBonusReward.get()) panel->init();
}

void PopupPatrolReward::clearCells() {
    // A cell that is already gone reads as null and is skipped. The whole game object is
    // destroyed, since removing the list entry alone would leave the cell in the grid.
    for (auto& ref : listCellReward)
        if (ILvPackageReward* cell = ref.get()) destroy(cell->gameObject());
    listCellReward.clear();
}

void PopupPatrolReward::OnClickButtonClaim() {
    // The countdown only draws the claim state; a tap that gets here early must not pay again.
    if (PatrolRewards::getSecondsLeftClaimFreeRewardInterval() > 0) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kTooEarlyText, kToastSeconds);
        return;
    }
    {
        // The rewards and the patrol's restart land in one store change.
        StoreWriteBatch grant;
        // The list is built before the timestamp and the saved data are reset, because it has to
        // hold what gathered up to this claim. Built after them, it would describe the new patrol.
        std::vector<PackageItem> list = PatrolRewards::buildListPackageRewardOverTime();
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupListPackageReward(*canvas, std::move(list), kDescription, true);
        PatrolRewards::setLastClaimFreeRewardTimestamp();
        PatrolRewards::savePatrolRewardOverTimeData("");
    }
    // Both timers still count from the values before the claim, so they are started again once the
    // reset is done and the batch's scope has ended.
    startFreeCountdown();
    startCollectedCounter();
    // The cells showed rewards that are now handed over. The grid then stays empty, as only init()
    // fills it.
    clearCells();
    EventBus::TriggerEvent(CheckNotificationEvent{});
}

void PopupPatrolReward::OnClickButtonBonusReward() {
    if (PanelBonusReward* panel = panelBonusReward.get()) {
        // The layout creates this panel inactive, so it is activated before it is opened.
        panel->gameObject()->setActive(true);
        panel->open();
    }
}

void PopupPatrolReward::startCollectedCounter() {
    if (collectedSequence_) stopSequence(collectedSequence_);
    // Zero means that no counter runs; the return at the cap below leaves it so, and the next
    // start then has nothing to stop.
    collectedSequence_ = 0;
    const int64_t collected = PatrolRewards::getSecondsCollectedReward();
    if (collected >= PatrolRewards::maxCollectedRewardSeconds) {
        // Already at the cap: the time shown is the cap's, and it does not count.
        if (Text* text = textCollectedTime.get())
            text->setText(StringUtils::formatTimerHours(PatrolRewards::maxCollectedRewardSeconds, kTimeFormat));
        return;
    }
    collectedSequence_ = startSequence(collectedCounter(collected));
}

// Draws before it tests, so the cap itself is still shown: started two seconds below the cap it
// draws three times, at cap - 2, cap - 1 and cap, and then ends.
Sequence PopupPatrolReward::collectedCounter(int64_t collected) {
    while (true) {
        if (Text* text = textCollectedTime.get()) text->setText(StringUtils::formatTimerHours(collected, kTimeFormat));
        if (collected >= PatrolRewards::maxCollectedRewardSeconds) co_return;
        co_await waitSeconds(1.0);
        ++collected;
    }
}

void PopupPatrolReward::startFreeCountdown() {
    if (freeSequence_) stopSequence(freeSequence_);
    freeSequence_ = startSequence(freeCountdown(PatrolRewards::getSecondsLeftClaimFreeRewardInterval()));
}

// Started with 2 it shows two seconds, one second and zero, and turns to the claim state in the
// same step as zero. Started with zero or less it does so at once, so opening the popup with a
// claim ready also triggers the notification event. The first line matters after a claim, when the
// node still shows the claim state.
Sequence PopupPatrolReward::freeCountdown(int64_t secondsLeft) {
    if (ItemNode* node = nodeClaimedFree.get()) node->setPositive(false);
    while (true) {
        if (Text* text = textCountdownClaimFreeTime.get())
            text->setText(StringUtils::formatTimerHours(std::max<int64_t>(secondsLeft, 0), kTimeFormat));
        if (secondsLeft <= 0) {
            if (ItemNode* node = nodeClaimedFree.get()) node->setPositive(true);
            EventBus::TriggerEvent(CheckNotificationEvent{});
            co_return;
        }
        co_await waitSeconds(1.0);
        --secondsLeft;
    }
}

void PopupPatrolReward::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textCollectedTime = map.map(textCollectedTime);
    textCountdownClaimFreeTime = map.map(textCountdownClaimFreeTime);
    textCountdownClaimAdTime = map.map(textCountdownClaimAdTime);
    nodeClaimedFree = map.map(nodeClaimedFree);
    nodeClaimedAd = map.map(nodeClaimedAd);
    layout = map.map(layout);
    panelBonusReward = map.map(panelBonusReward);
    for (auto& ref : listCellReward) ref = map.map(ref);
}

namespace {

using namespace Keldo::PopupLook;

// Four columns of 200 with three gaps of 20 take 860 of the grid's 900 width, and two rows take
// 500 of its 520 height, so eight cells fit.
UiNode patrolSpec() {
    return frame("Patrol", {980, 1400},
                 {label("collectedCaption", "Time on patrol", UiRect::center({600, 50}, {0, 520}), "caption", 32),
                  label("textCollectedTime", "00:00:00", UiRect::center({600, 80}, {0, 460}), "heading", 56),
                  label("capHint", "Rewards gather for up to 12 hours", UiRect::center({800, 50}, {0, 400}), "caption", 30),
                  Ui::grid({.id = "layout", .rect = UiRect::center({900, 520}, {0, 100}), .cellSize = {200, 240}, .spacing = {20, 20},
                            .align = TextAnchor::UpperCenter, .columns = 4}),
                  Ui::panel({.id = "freeCounting", .rect = UiRect::center({440, 130}, {-220, -330}),
                             .children = {label("freeCountingCaption", "Next claim in", UiRect::at({0.5f, 1}, {0, -10}, {420, 50}), "caption", 30),
                                          label("textCountdownClaimFreeTime", "", UiRect::at({0.5f, 0}, {0, 10}, {420, 60}), "heading", 44)}}),
                  button("buttonClaim", "Claim", UiRect::center({400, 130}, {-220, -330})),
                  button("buttonBonus", "Bonus", UiRect::center({400, 130}, {220, -330}), "secondary"),
                  Ui::panel({.id = "adClaimed", .rect = UiRect::center({10, 10}, {0, -600}), .active = false,
                             .children = {label("textCountdownClaimAdTime", "", UiRect::center({10, 10}), "caption", 20)}}),
                  Ui::panel({.id = "adCounting", .rect = UiRect::center({10, 10}, {0, -600}), .active = false}),
                  Ui::image({.id = "panelBonusReward", .rect = UiRect::center({820, 600}, {0, 0}), .active = false, .color = kCell,
                             .children = {label("bonusText", "Bonus rewards are on their way", UiRect::center({760, 80}, {0, 60}), "heading", 40),
                                          button("bonusClose", "OK", UiRect::center({300, 110}, {0, -180}))}}),
                  UiPieces::closeButton()});
}

void bindPatrol(UiBindings& ui) {
    auto* popup = bindPopup<PopupPatrolReward>(ui);
    popup->textCollectedTime = ref<Text>(ui, "textCollectedTime");
    popup->textCountdownClaimFreeTime = ref<Text>(ui, "textCountdownClaimFreeTime");
    popup->textCountdownClaimAdTime = ref<Text>(ui, "textCountdownClaimAdTime");
    // The claim button and the countdown panel share one spot in the layout, and this node
    // switches between them.
    popup->nodeClaimedFree = Ref<ItemNode>(itemNode(ui, "buttonClaim", "freeCounting"));
    popup->nodeClaimedAd = Ref<ItemNode>(itemNode(ui, "adClaimed", "adCounting"));
    popup->layout = Ref<Transform>(ui.object("layout").transform());
    popup->cellTemplate = ILvPackageReward::kTemplate;
    auto* bonus = ui.object("panelBonusReward").addComponent<PanelBonusReward>();
    bonus->hasPrivateBackground = true;
    // The bonus button opens this same panel each time, so it has to outlive being closed;
    // destroyed, it would leave the reference null and later taps without effect.
    bonus->destroyOnHide = false;
    popup->panelBonusReward = Ref<PanelBonusReward>(bonus);
    ui.onClick("bonusClose", static_cast<PanelBonusReward*>(bonus), &PanelBonusReward::close);
    ui.onClick("buttonClaim", popup, &PopupPatrolReward::OnClickButtonClaim);
    ui.onClick("buttonBonus", popup, &PopupPatrolReward::OnClickButtonBonusReward);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupPatrolRewardLook() { PopupLook::add<PopupPatrolReward>(patrolSpec, bindPatrol); }

Popup* showPopupPatrolReward(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupPatrolReward>();
    return popup;
}

} // namespace Keldo
