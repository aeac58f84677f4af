#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The next-round screen: hero 1 strikes once, and 2 s of run time later the screen closes. The
// call-back (which loads the round) runs once the close has completed, however the popup was
// closed: a back press before the 2 s still loads the round. Without a run controller the wait
// is on engine time.
class PopupLoadRound : public Popup {
public:
    KELDO_POPUP_CLASS(PopupLoadRound)
    PopupLoadRound() = default;

    static constexpr float kSelfCloseSeconds = 2.f;
    static constexpr int kPreviewHeroId = 1;
    static constexpr float kPreviewScale = 1.25f;

    Engine::Ref<Engine::Transform> heroContainer;
    std::function<void()> callback{};

    void setData(std::function<void()> callback_);
    void onStart() override;
    void onPopupAction(PopupAction step) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupLoadRound(const PopupLoadRound&) = default;
};

class CanvasGlobal;
Popup* showPopupLoadRound(CanvasGlobal& canvas, std::function<void()> callback);

} // namespace Keldo
