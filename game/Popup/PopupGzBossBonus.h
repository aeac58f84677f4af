#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo::Engine {
class Image;
}

namespace Keldo {

// The boss-bonus flash: with d = 2 / the game time scale, one hue-wheel round of 0.3 d seconds
// paints the background, which then fades out over 0.2 d seconds; 0.5 d seconds later (scaled
// time) the popup closes. Nothing opens it yet.
class PopupGzBossBonus : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGzBossBonus)
    PopupGzBossBonus() = default;

    Engine::Ref<Engine::Image> coloringBg;

    void onStart() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupGzBossBonus(const PopupGzBossBonus&) = default;
};

} // namespace Keldo
