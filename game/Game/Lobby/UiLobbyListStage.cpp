/*
 * Draws the lobby card for the selected stage and keeps it in step with events. Enabling
 * subscribes to stage changes and quest claims, and disabling removes both again. updateUi redraws
 * the whole card and ends with the battle pass, while a quest claim goes straight to
 * updateBattlePass and leaves the island alone.
 */
#include "Game/Lobby/UiLobbyListStage.h"

#include <string>

#include "AssetData/StageAsset.h"
#include "Helper/BattlePassProgress.h"
#include "Helper/StageProgress.h"
#include "Popup/PopupListStage.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/TransformExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void UiLobbyListStage::onEnable() {
    // Each event type subscribed here needs its counterpart in onDisable.
    EventListenerExtensions::StartEventListener<SelectingStageChangedEvent>(this);
    EventListenerExtensions::StartEventListener<OnQuestClaimed>(this);
}

void UiLobbyListStage::onDisable() {
    EventListenerExtensions::StopEventListener<SelectingStageChangedEvent>(this);
    EventListenerExtensions::StopEventListener<OnQuestClaimed>(this);
}

void UiLobbyListStage::updateUi() {
    // The stored index counts from 0 and stages from 1, so index 4 is shown as "5. " plus the
    // name. With no asset the number and separator remain.
    const int stage = StageProgress::currentStageIndex() + 1;
    const StageAsset* asset = AssetLoader::getStageAsset(stage);
    if (Text* name = textNameStage.get())
        name->setText(std::to_string(stage) + kSeparator + (asset ? asset->displayName : std::string()));
    if (Transform* container = islandContainer.get()) {
        // Cleared first, or islands would pile up with each redraw. A stage without a prefab
        // leaves the container empty.
        TransformExtensions::clearAllChildren(container);
        if (GameObject* island = AssetLoader::getPrefabMapIslandGraphic(stage)) GameObject::instantiate(*island, container);
    }
    updateBattlePass();
}

void UiLobbyListStage::updateBattlePass() {
    if (Text* level = textLevelBattlePass.get()) level->setText(std::to_string(BattlePassProgress::levelRounded()));
    if (Slider* bar = progressBarBattlePass.get()) bar->setValue(BattlePassProgress::getPercentToLevelUp());
}

void UiLobbyListStage::onClickStageIcon() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<PopupListStage>();
}

void UiLobbyListStage::remapReferences(const CloneMap& map) {
    textNameStage = map.map(textNameStage);
    islandContainer = map.map(islandContainer);
    buttonPlay = map.map(buttonPlay);
    textLevelBattlePass = map.map(textLevelBattlePass);
    progressBarBattlePass = map.map(progressBarBattlePass);
}

} // namespace Keldo
