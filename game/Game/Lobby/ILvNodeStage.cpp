/*
 * Fills a stage node from one StageInfo and handles its taps. setData must come first, since it
 * supplies the index and reward data that claiming uses. It derives one progress state that drives
 * the status node and the three markers, while the chest has a state of its own. Selection lives
 * in a static reference, so tapping one node can clear the mark of another.
 */
#include "Game/Lobby/ILvNodeStage.h"

#include <string>

#include "Helper/StageProgress.h"
#include "Helper/TextFormat.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "Popup/PopupListPackageReward.h"

namespace Keldo {

using namespace Engine;

namespace {
// A marker missing from the layout is skipped.
void show(const Ref<GameObject>& object, bool on) {
    if (GameObject* g = object.get()) g->setActive(on);
}
} // namespace

int ILvNodeStage::rewardAmount() const { return StageProgress::getRewardAmount(stageInfo); }

void ILvNodeStage::setData(const StageInfo& info) {
    stageInfo = info;
    stageIndex = info.stageIndex;
    // Completed is tested before reached, so a stage that is both shows as State3. Exactly one of
    // the three markers below is then on.
    const TriState reaching = StageProgress::isStageCompleted(stageIndex) ? TriState::State3
                              : StageProgress::isReachedToStage(stageIndex) ? TriState::State2
                                                                             : TriState::State1;
    if (ItemNode3* node = nodeStageStatus.get()) node->setState(reaching);
    // indexInMap counts from 0: 2 is shown as "3".
    if (Text* text = textStage.get()) text->setText(std::to_string(info.indexInMap + 1));
    show(markerCleared, reaching == TriState::State3);
    show(markerLocked, reaching == TriState::State1);
    show(markerPositioning, reaching == TriState::State2);
    if (ItemNode3* chest = nodeRewardChest.get()) chest->setState(StageProgress::getRewardChestState(stageIndex, 0));
    if (Text* text = textRewardValue.get()) text->setText(TextFormat::formatNumber(rewardAmount(), kRewardPrefix, kRewardSuffix));
}

void ILvNodeStage::onClick() {
    ILvNodeStage* previous = selected_.get();
    // A tap on the selected node clears the selection, leaving no node selected.
    if (previous == this) {
        showSelected(false);
        selected_ = nullptr;
        return;
    }
    // The old mark is removed before the reference moves on, as nothing else would find that node
    // afterwards.
    if (previous) previous->showSelected(false);
    selected_ = Ref<ILvNodeStage>(this);
    showSelected(true);
}

void ILvNodeStage::showSelected(bool isSelected) { show(markerSelected, isSelected); }

void ILvNodeStage::onClickToClaimReward() {
    // A chest of a stage not yet completed, or one already claimed, pays nothing.
    if (StageProgress::getRewardChestState(stageIndex, 0) != TriState::State2) return;
    // Stored before the popup opens, so that another tap no longer finds the chest claimable.
    StageProgress::setIsStageProgressionChestClaimed(stageIndex, 0);
    // The icon is changed directly because setData does not run again after a claim.
    if (ItemNode3* chest = nodeRewardChest.get()) chest->setState(TriState::State3);
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, RewardType::Diamond, rewardAmount(), kRewardDescription, true);
}

void ILvNodeStage::remapReferences(const CloneMap& map) {
    nodeStageStatus = map.map(nodeStageStatus);
    textStage = map.map(textStage);
    markerCleared = map.map(markerCleared);
    markerLocked = map.map(markerLocked);
    nodeRewardChest = map.map(nodeRewardChest);
    textRewardValue = map.map(textRewardValue);
    markerPositioning = map.map(markerPositioning);
    markerSelected = map.map(markerSelected);
}

} // namespace Keldo
