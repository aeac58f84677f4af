#pragma once
#include <vector>

#include "Helper/LuckySpinTable.h"
#include "Helper/TimedRewardId.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

// The lobby's prize wheel: it flies in, Spin turns it five to seven times and it snaps onto one
// prize. A spin uses up the day's free spin, else (after an advert) one of its advert spins,
// when it starts, and the prize it will stop on is stored then; it is credited to the stored
// gold or diamonds once, when the wheel snaps onto it (or at the close or the lobby's next start, should
// the spin not end); then the popup closes. One spin per opening.
class PopupLuckySpin : public Popup {
public:
    KELDO_POPUP_CLASS(PopupLuckySpin)
    PopupLuckySpin() = default;

    static constexpr const char* kNoSpinText = "No spins left today";
    static constexpr const char* kAdItem = "lucky_spin";
    static constexpr float kToastSeconds = 1.5f;

    Engine::Ref<Engine::Transform> spinBack, spinContent, targetPos, arrow;
    Engine::Ref<Engine::GameObject> spin, shadow, buttonSpin;
    std::vector<Engine::Ref<Engine::Transform>> listItem;
    int round = 1;
    bool isArrowTicking = false;
    float lastTickAngle = 0.f;
    float arrowTick = 10.f;
    std::vector<LuckySpinItem> listSpinItem;

    void onStart() override;
    void fillWheelItems(int round_);
    void onClickButtonSpin();
    void updateWheelAngle(float angle);
    float wheelAngle() const { return angle_; }
    int winningSlot() const { return winningSlot_; }

    // The snap from a stop at `angle` (0 to 360) on a wheel of n items: the slot won and the
    // angle the wheel comes to rest at.
    struct Snap {
        int slot = 0;
        float angle = 0.f;
    };
    static Snap snapOf(float angle, int n);
    // A spin is left today: the free one or an advert one.
    static bool hasSpin();

    void onPopupAction(PopupAction action) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupLuckySpin(const PopupLuckySpin&) = default;

private:
    void spinLucky(TimedRewardId spent);
    void presentWinningReward(int slot);
    Engine::Sequence intro();
    Engine::Sequence turn(float from, float to, Snap snap);
    Engine::Sequence tick();

    float angle_ = 0.f;
    int winningSlot_ = -1;
    bool spun_ = false;
};

class CanvasGlobal;
Popup* showPopupLuckySpin(CanvasGlobal& canvas);

} // namespace Keldo
