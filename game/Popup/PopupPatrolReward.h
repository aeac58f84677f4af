#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class ILvPackageReward;
class ItemNode;
class PanelBonusReward;

// The idle rewards of the lobby: what has accrued since the last free claim (up to 12 hours),
// the time collected counting up and the countdown to the next free claim. A claim hands the
// accrued rewards to the reward list and restarts the patrol, in one store change; a claim
// before its 5-minute interval has passed pays nothing.
class PopupPatrolReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupPatrolReward)
    PopupPatrolReward() = default;

    static constexpr const char* kTimeFormat = "{0:00}:{1:00}:{2:00}";
    static constexpr const char* kDescription = "Patrol rewards";
    static constexpr const char* kTooEarlyText = "The patrol is still out: claim when the countdown ends";
    static constexpr float kToastSeconds = 1.5f;

    Engine::Ref<Engine::Text> textCollectedTime, textCountdownClaimFreeTime, textCountdownClaimAdTime;
    Engine::Ref<ItemNode> nodeClaimedFree, nodeClaimedAd;
    Engine::Ref<Engine::Transform> layout;
    std::string cellTemplate;
    Engine::Ref<PanelBonusReward> panelBonusReward;
    std::vector<Engine::Ref<ILvPackageReward>> listCellReward;

    void onStart() override;
    void init();
    void OnClickButtonClaim();
    void OnClickButtonBonusReward();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupPatrolReward(const PopupPatrolReward&) = default;

private:
    void startCollectedCounter();
    void startFreeCountdown();
    void clearCells();
    Engine::Sequence collectedCounter(int64_t collected);
    Engine::Sequence freeCountdown(int64_t secondsLeft);

    uint64_t collectedSequence_ = 0;
    uint64_t freeSequence_ = 0;
};

class CanvasGlobal;
Popup* showPopupPatrolReward(CanvasGlobal& canvas);

} // namespace Keldo
