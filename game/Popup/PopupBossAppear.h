#pragma once
#include <string>
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// Announces the boss with its title, which pulses while the popup is shown. While it is enabled
// a paused run pauses the pulse and a resumed one plays it again.
class PopupBossAppear : public Popup, public IEventListener<OnGameplayPauseEvent> {
public:
    KELDO_POPUP_CLASS(PopupBossAppear)
    PopupBossAppear() = default;

    void setData(std::string title_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnGameplayPauseEvent e) override;
    void remapReferences(const Engine::CloneMap& map) override;

    std::string title{};
    Engine::Ref<Engine::Text> textTitle;
    std::vector<Engine::Tween> listTween;

protected:
    PopupBossAppear(const PopupBossAppear&) = default;
};

class CanvasGlobal;
Popup* showPopupBossAppear(CanvasGlobal& canvas, const std::string& title);

} // namespace Keldo
