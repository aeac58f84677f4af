#pragma once
#include <functional>

#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/TutorialDirector.h"
#include "ZorvFoundation/Utility/TutorialItem.h"

namespace Keldo {

// The guided first run, on stage 1's board. Its steps (0-based) advance on taps and on the game:
//   0 waits for the starting heroes; showing 1 halves every enemy's hit points for the run;
//   hiding 1 forces a 3, hiding 2 rolls it -> the treasure tile moves 3 on to 4 and holds its
//   popup; hiding 4 lets it open and forces a 1, hiding 5 rolls it -> the rescue tile moves 6 on
//   to 7 and holds its popup; hiding 7 lets it open and forces a 3; the rescue popup closing
//   moves 8 on; hiding 9 rolls the 3; hiding 10 forces and rolls a 6 -> the minion tile moves 11
//   on to 12 and holds the fight; hiding 12 starts it; the victory popup closing moves 13 on.
// On the board the shown step's bubble sits in the screen's upper or lower part, whichever is
// farther from the token, so it never hides the token or the tile it talks about.
// An event at any other step is ignored. A roll "by itself" waits until the die is free (the
// previous turn over), so a quick tap never rolls under a moving token.
//
// Holding: a runner is queued in the in-run popup queue that keeps the queue's continuation
// instead of calling it, so the tile's popup or fight, queued after it, waits. Whatever is held
// is released when its step is hidden, when the tutorial is skipped, and when its object goes
// away; a release runs each continuation once.
class TutorialGameplay : public TutorialDirector,
                         public IEventListener<StartHeroesClaimedEvent>,
                         public IEventListener<OnPreShowingTileEvent>,
                         public IEventListener<PopupRescureClosedEvent>,
                         public IEventListener<MiniBattleVictoryEvent> {
public:
    KELDO_CLONEABLE(TutorialGameplay)
    TutorialGameplay() = default;

    static constexpr float kEnemyHpPercent = -0.5f;

    std::function<void()> heldTreasureStep;
    std::function<void()> heldRescueStep;
    std::function<void()> heldMinionStep;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void lateUpdate(float dt) override;
    void onStepShown(int index) override;
    void onStepHidden(int index) override;
    void skipTut() override;

    void OnEvent(StartHeroesClaimedEvent) override;
    void OnEvent(OnPreShowingTileEvent record) override;
    void OnEvent(PopupRescureClosedEvent) override;
    void OnEvent(MiniBattleVictoryEvent) override;

    bool isHolding() const { return heldTreasureStep || heldRescueStep || heldMinionStep; }
    void releaseAll();

protected:
    TutorialGameplay(const TutorialGameplay& other) : TutorialDirector(other) {}

private:
    void hold(std::function<void()> TutorialGameplay::*slot);
    static void release(std::function<void()>& slot);
    void forceNext(int value);
    void placeBubbleAwayFromToken();
    void rollByItself();
    Engine::Sequence rollWhenFree();
};

// A step that also names the object a player drags; it adds no behaviour.
class TutorialItemDragGrid : public TutorialItem {
public:
    KELDO_CLONEABLE(TutorialItemDragGrid)
    TutorialItemDragGrid() = default;

    Engine::Ref<Engine::Transform> draggingTransform;

    void remapReferences(const Engine::CloneMap& map) override {
        TutorialItem::remapReferences(map);
        draggingTransform = map.map(draggingTransform);
    }

protected:
    TutorialItemDragGrid(const TutorialItemDragGrid&) = default;
};

} // namespace Keldo
