#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// Offers a faster run for a rewarded advert: when the advert has paid, the call-back runs and the
// popup closes. Its guide text is a format filled with the boost's factor when first shown.
class PopupGameSpeedBoost : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGameSpeedBoost)
    PopupGameSpeedBoost() = default;

    static constexpr int kGuideNumber = 10;
    static constexpr const char* kAdPlacement = "game_speed_boost";

    void setCallback(std::function<void()> onWatchAdCallback_);
    void onStart() override;
    void onClickButtonWatch();
    void remapReferences(const Engine::CloneMap& map) override;

    std::function<void()> onWatchAdCallback{};
    Engine::Ref<Engine::Text> textGuide;

protected:
    PopupGameSpeedBoost(const PopupGameSpeedBoost&) = default;

private:
    void watched();
};

class CanvasGlobal;
Popup* showPopupGameSpeedBoost(CanvasGlobal& canvas, std::function<void()> onWatchAdCallback);

} // namespace Keldo
