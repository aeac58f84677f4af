#pragma once
#include <functional>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class Button;
class RectTransform;
} // namespace Keldo::Engine

namespace Keldo {

class ILvItemGoldSpin;

// The gold wheel: eight slots of run rewards, one free spin and one more for a rewarded advert.
// Each spin's reward is handed out when the wheel has settled, before any close; the call-back
// runs once, when the popup has closed. An advert that does not pay leaves the wheel as it was.
class PopupWheelGoldSpin : public PopupSingleton<PopupWheelGoldSpin> {
public:
    KELDO_POPUP_CLASS(PopupWheelGoldSpin)
    PopupWheelGoldSpin() = default;

    static constexpr float kDegreesPerSecond = 600.f;
    static constexpr const char* kAdItemId = "gold_wheel_spin";
    static constexpr const char* kAdFailedText = "No extra spin this time";

    Engine::Ref<Engine::RectTransform> spinBack, spinContent, spinCenter;
    Engine::Ref<Engine::Button> buttonSpin, buttonAds, buttonClose;
    std::vector<Engine::Ref<Engine::RectTransform>> listItem;
    int radius = 180;
    bool isFirstSpin = true;
    bool isWobbling = false;
    float lastSlotAngle = 0.f;
    Engine::Vec3 wobbleAngles{0, 0, 40};
    std::vector<Engine::Ref<ILvItemGoldSpin>> items;
    std::function<void()> callback;

    void setData(std::function<void()> callback_);
    void onClickButttonSpin();
    void onClickAds();
    void OnClickButtonClose();
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

    // The angle the wheel turns to from `from` with the draw e in [0, n): at least five turns,
    // ending on a slot.
    static float spinTarget(float from, int e, int n);
    // The slot under the pointer at `angle`.
    static int winningSlot(float angle, int n);
    // The settle's length for a turn of `degrees`: |degrees| / 600 s within [0.3, 1] s.
    static float settleDuration(float degrees);
    float angle() const { return angle_; }
    bool isSpinning() const { return spinning_; }
    int lastWinningSlot() const { return lastWinningSlot_; }
    int spinsDone() const { return spinsDone_; }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupWheelGoldSpin(const PopupWheelGoldSpin&) = default;

private:
    void init();
    void clearItems();
    void setAngle(float a);
    Engine::Sequence spin();
    Engine::Sequence wobble();
    void handOut(int slot);

    float angle_ = 0.f;
    bool spinning_ = false;
    bool closingAfterSpin_ = false;
    int lastWinningSlot_ = -1;
    int spinsDone_ = 0;
};

class CanvasGlobal;
Popup* showPopupWheelGoldSpin(CanvasGlobal& canvas, std::function<void()> action);

} // namespace Keldo
