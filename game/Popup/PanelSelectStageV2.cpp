/*
 * Draws one stage at a time and handles browsing, entering and raiding it. showStage loads the
 * stage into info, and the button handlers work from info.stageIndex, so it has to run before
 * them; onStart does this. A raid checks its costs, then spends and rewards inside one write
 * batch.
 */
#include "Popup/PanelSelectStageV2.h"

#include <algorithm>

#include "Helper/BattleSession.h"
#include "Helper/DungeonProgress.h"
#include "Helper/ResourceRaidTicket.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupSelectStageV2.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "ZorvFoundation/Utility/TransformExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PanelSelectStageV2::onStart() {
    // The cap keeps the panel on the last playable stage if the reached index lies beyond it.
    showStage(std::min(StageProgress::reachedIndex(), StageProgress::kPlayableStageCount - 1));
}

void PanelSelectStageV2::showStage(int index) {
    const int count = StageProgress::kPlayableStageCount;
    const int reached = StageProgress::reachedIndex();
    // Callers may step past either end, as the previous and next handlers do without checking; the
    // clamp brings them back.
    index = std::clamp(index, 0, count - 1);
    info = StageProgress::getStageInfo(index);
    if (GameObject* b = buttonPrevStage.get()) b->setActive(index > 0);
    // With stage index 4 reached, the button shows on index 3 and is hidden on 4, so browsing
    // stops at the reached stage.
    if (GameObject* b = buttonNextStage.get()) b->setActive(index < reached && index < count - 1);
    const auto& maps = StageProgress::listWorldMap();
    if (Text* text = textMapName.get())
        text->setText(info.mapIndex >= 0 && info.mapIndex < int(maps.size()) ? maps[std::size_t(info.mapIndex)].name : "");
    if (Text* text = textStage.get()) text->setText(StringUtils::FormatString(kStageFormat, info.stageId));
    const std::string cost = std::to_string(StaminaStore::getStaminaCostForStage(index));
    // Raiding needs a stage below the reached one; the reached stage itself can be entered but not
    // raided.
    if (ButtonText* b = buttonRaid.get()) b->gameObject()->setActive(index < reached);
    if (Text* text = textRaidCost.get()) text->setText(cost);
    if (Text* text = textEnterCost.get()) text->setText(cost);
    // Stages of the same map keep the preview that is already there. The initial -1 makes the
    // first stage of a valid map build one; a map without a template leaves the container empty.
    if (info.mapIndex != shownMapIndex) {
        shownMapIndex = info.mapIndex;
        if (Transform* container = mapPreviewContainer.get()) {
            TransformExtensions::clearAllChildren(container);
            const std::string path = AssetLoader::pathPrefabMapPreview(info.mapId);
            if (Templates::has(path)) Templates::instantiate(path, container);
        }
    }
}

void PanelSelectStageV2::onClickButtonPrevStage() { showStage(info.stageIndex - 1); }
void PanelSelectStageV2::onClickButtonNextStage() { showStage(info.stageIndex + 1); }

void PanelSelectStageV2::onClickButtonEnter() {
    // Nothing closes or starts unless takeGrant agrees.
    if (!Popup::takeGrant(this)) return;
    if (PopupSelectStageV2* popup = PopupSelectStageV2::instance()) popup->close();
    BattleSession::checkToEnterGameStage(info.stageIndex);
}

std::vector<PackageItem> PanelSelectStageV2::buildRaidRewards(int stageIndex) {
    // Stage indices start at 0 while the range is asked for by stage number, so index 0 asks for
    // 1.
    const MinMaxInt range = DungeonProgress::getDungeonRewardRange(DungeonType::Gold, stageIndex + 1);
    return {PackageItem(RewardType::Gold, range.random(), 0)};
}

void PanelSelectStageV2::onClickButtonRaid() {
    const int index = info.stageIndex;
    // Checks again what showStage used to hide the button, so a call from elsewhere cannot raid a
    // stage that is not yet passed.
    if (index >= StageProgress::reachedIndex()) return;
    const int cost = StaminaStore::getStaminaCostForStage(index);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // Both costs are checked before either is spent, so a player short of stamina does not lose a
    // ticket.
    if (ResourceRaidTicket::value() < 1 || StaminaStore::stamina() < cost) {
        if (canvas) canvas->showToast(kRaidShortText, kToastSeconds);
        return;
    }
    // The ticket, the stamina and the reward land in one store change.
    StoreWriteBatch grant;
    // The batch is already open here and lasts to the end of the function, so it also covers the
    // call that opens the reward popup.
    if (!ResourceRaidTicket::tryToConsume(1)) return;
    StaminaStore::tryToConsume(cost, false);
    std::vector<PackageItem> rewards = buildRaidRewards(index);
    if (canvas) showPopupListPackageReward(*canvas, std::move(rewards), kRaidDescription, true);
}

void PanelSelectStageV2::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    buttonNextStage = map.map(buttonNextStage);
    buttonPrevStage = map.map(buttonPrevStage);
    textMapName = map.map(textMapName);
    textStage = map.map(textStage);
    buttonRaid = map.map(buttonRaid);
    buttonEnter = map.map(buttonEnter);
    textRaidCost = map.map(textRaidCost);
    textEnterCost = map.map(textEnterCost);
    mapPreviewContainer = map.map(mapPreviewContainer);
}

} // namespace Keldo
