/*
 * Runs a scripted tutorial over the live run: an event moves the script on only when currentIndex
 * is at the step that expects it. onStepShown and onStepHidden add the side effects of single
 * steps, namely an enemy Hp buff, preset dice results and rolls started without a tap. To make the
 * run wait while a step is read, a runner in the popup queue parks its continuation in a held
 * slot, and hiding the step calls it. Skipping, disabling and destroying release all slots, since
 * the queue would otherwise keep waiting.
 */
#include "Game/Accessories/Tutorial/TutorialGameplay.h"

#include <cmath>
#include <memory>
#include <string>

#include "Game/Core/Buff/BuffHolder.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/UiRollingDice.h"
#include "Meta/MetaPopupQueueIngame.h"
#include "Game/Accessories/HeroMapController.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/StageMap.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/core/DesignSize.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

void TutorialGameplay::onEnable() {
    EventListenerExtensions::StartEventListener<StartHeroesClaimedEvent>(this);
    EventListenerExtensions::StartEventListener<OnPreShowingTileEvent>(this);
    EventListenerExtensions::StartEventListener<PopupRescureClosedEvent>(this);
    EventListenerExtensions::StartEventListener<MiniBattleVictoryEvent>(this);
}

void TutorialGameplay::onDisable() {
    EventListenerExtensions::StopEventListener<StartHeroesClaimedEvent>(this);
    EventListenerExtensions::StopEventListener<OnPreShowingTileEvent>(this);
    EventListenerExtensions::StopEventListener<PopupRescureClosedEvent>(this);
    EventListenerExtensions::StopEventListener<MiniBattleVictoryEvent>(this);
    releaseAll();
}

// May follow onDisable; the second pass finds the slots empty and does nothing.
void TutorialGameplay::onDestroy() { releaseAll(); }

void TutorialGameplay::OnEvent(StartHeroesClaimedEvent) {
    if (currentIndex == 0) checkToShowNextTut();
}

// Each tile type counts at one index only, and its slot is released when the following step is
// hidden: Treasure1 at 3 and 4, Rescue at 6 and 7, Minion at 11 and 12.
void TutorialGameplay::OnEvent(OnPreShowingTileEvent record) {
    if (record.tileEvent == TileEventType::Treasure1 && currentIndex == 3) {
        checkToShowNextTut();
        hold(&TutorialGameplay::heldTreasureStep);
    } else if (record.tileEvent == TileEventType::Rescue && currentIndex == 6) {
        checkToShowNextTut();
        hold(&TutorialGameplay::heldRescueStep);
    } else if (record.tileEvent == TileEventType::Minion && currentIndex == 11) {
        checkToShowNextTut();
        hold(&TutorialGameplay::heldMinionStep);
    }
}

void TutorialGameplay::OnEvent(PopupRescureClosedEvent) {
    if (currentIndex == 8) checkToShowNextTut();
}

void TutorialGameplay::OnEvent(MiniBattleVictoryEvent) {
    if (currentIndex == 13) checkToShowNextTut();
}

// Checked again on every late update, because the token moves while a bubble is showing.
void TutorialGameplay::lateUpdate(float) { placeBubbleAwayFromToken(); }

void TutorialGameplay::placeBubbleAwayFromToken() {
    constexpr float kUpper = 420.f, kLower = -420.f; // the bubble's centre, from the screen's centre
    if (currentIndex < 0 || currentIndex >= int(tutorialItems.size())) return;
    TutorialItem* item = tutorialItems[size_t(currentIndex)].get();
    if (!item || !item->gameObject()->activeInHierarchy()) return;
    // A fight covers the board: its steps keep their place.
    if (Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneFight)) return;
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    const Engine::Camera* camera = Engine::Camera::main();
    Engine::GameObject* bubble = item->gameObject()->findDescendant("bubble" + std::to_string(currentIndex));
    Engine::RectTransform* rect = bubble ? Engine::RectTransform::of(bubble->transform()) : nullptr;
    if (!token || !camera || !rect) return;
    // Shifts the origin to the screen's centre, so the token's height compares directly with
    // kUpper and kLower.
    const float tokenY = camera->worldToScreen(token->transform()->position()).y - Engine::kDesignHeight / 2.f;
    // Takes the place farther from the token: at 100 the distances are 320 and 520, so the bubble
    // goes low. At exactly 0 they tie and it goes up.
    const float y = std::abs(tokenY - kUpper) >= std::abs(tokenY - kLower) ? kUpper : kLower;
    const Engine::Vec2 at = rect->anchoredPosition();
    // An exact comparison works here since y is one of two constants; x is left as laid out.
    if (at.y != y) rect->setAnchoredPosition({at.x, y});
}

void TutorialGameplay::onStepShown(int index) {
    TutorialDirector::onStepShown(index);
    if (index != 1) return;
    // Step 1 hands the main player a holder with a single entry for enemy Hp; without a player
    // nothing changes.
    BuffHolder weaker;
    weaker.update(BuffTarget{BuffEntity::Enemy, StatType::Hp}, kEnemyHpPercent, true);
    if (PlayerMain* player = PlayerMain::instance()) player->updateInnerBuff(weaker);
}

void TutorialGameplay::onStepHidden(int index) {
    TutorialDirector::onStepHidden(index);
    // The preset results are 3, 1, 3 and 6. The first three are set when steps 1, 4 and 7 hide,
    // and their rolls start when steps 2, 5 and 9 hide; step 10 does both, setting the result
    // before it asks for the roll.
    switch (index) {
    case 1: forceNext(3); break;
    case 2: rollByItself(); break;
    case 4:
        release(heldTreasureStep);
        forceNext(1);
        break;
    case 5: rollByItself(); break;
    case 7:
        release(heldRescueStep);
        forceNext(3);
        break;
    case 9: rollByItself(); break;
    case 10:
        forceNext(6);
        rollByItself();
        break;
    case 12: release(heldMinionStep); break;
    default: break;
    }
}

void TutorialGameplay::skipTut() {
    // Released before the base class ends the tutorial; any later release of the same slot finds
    // it empty.
    releaseAll();
    TutorialDirector::skipTut();
}

// Takes a pointer to member, not a reference, because the task may run after this object is gone;
// the slot is resolved only once the Ref has proved alive.
void TutorialGameplay::hold(std::function<void()> TutorialGameplay::*slot) {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (!queue) return;
    Engine::Ref<TutorialGameplay> self(this);
    queue->addRunnerToQueue(std::make_shared<QueuedTask>([self, slot](std::function<void()> goOn) {
        TutorialGameplay* tutorial = self.get();
        // Gone (or skipped) before the runner's turn: nothing is held.
        if (!tutorial || !tutorial->isActiveAndEnabled()) {
            goOn();
            return;
        }
        // Keeping goOn instead of calling it is what holds the queue, until release runs it.
        tutorial->*slot = std::move(goOn);
    }));
}

void TutorialGameplay::release(std::function<void()>& slot) {
    // The slot is emptied before the call, since goOn may let another runner fill it at once, and
    // clearing it afterwards would lose that continuation. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    std::function<void()> goOn = std::move(slot);
    slot = nullptr;
    if (goOn) goOn();
}

void TutorialGameplay::releaseAll() {
    release(heldTreasureStep);
    release(heldRescueStep);
    release(heldMinionStep);
}

void TutorialGameplay::forceNext(int value) {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->setDiceResultManually(value);
}

void TutorialGameplay::rollByItself() {
    if (isActiveAndEnabled()) startSequence(rollWhenFree());
}

Engine::Sequence TutorialGameplay::rollWhenFree() {
    // Free means the dice takes input, is not rolling and no active popup is shown. A missing dice
    // also counts as free, so the wait ends and the roll is simply skipped.
    auto free = [] {
        const UiRollingDice* dice = UiRollingDice::instance();
        const MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
        const bool popupShown = queue && queue->currentPopup() && queue->currentPopup()->isActiveAndEnabled();
        return !dice || (dice->isRaycastActive() && !dice->isRolling() && !popupShown);
    };
    co_await Engine::waitUntil(free);
    // Fetched again, as the dice may have gone during the wait.
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->onClickRoll();
}

} // namespace Keldo
