/*
 * Enters the stage that StageProgress holds as current and redraws the label when the selection
 * changes while the button is enabled. The index is read afresh at each use, so no copy can go
 * stale.
 */
#include "Game/Lobby/ButtonPlay.h"

#include "Helper/BattleSession.h"
#include "Helper/StageProgress.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/StringUtils.h"

namespace Keldo {

void ButtonPlay::onEnable() { EventListenerExtensions::StartEventListener<SelectingStageChangedEvent>(this); }

void ButtonPlay::onDisable() { EventListenerExtensions::StopEventListener<SelectingStageChangedEvent>(this); }

void ButtonPlay::onClick() { BattleSession::checkToEnterGameStage(StageProgress::currentStageIndex()); }

void ButtonPlay::updateLabel() {
    // Indices count from 0 and the label from 1: index 4 reads "Play stage 5".
    BehaviourExtensions::trySetTextUi(gameObject(),
                                      StringUtils::FormatString(kLabelFormat, StageProgress::currentStageIndex() + 1));
}

} // namespace Keldo
