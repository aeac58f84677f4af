#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The fight-loading screen: 1 s (scaled time) after its first frame it closes, then runs the
// call-back. Nothing opens it yet.
class PopupLoadBattle : public Popup {
public:
    KELDO_POPUP_CLASS(PopupLoadBattle)
    PopupLoadBattle() = default;

    static constexpr float kWaitSeconds = 1.f;

    std::function<void()> callback{};

    void setData(std::function<void()> callback_) { callback = std::move(callback_); }
    void onStart() override;

protected:
    PopupLoadBattle(const PopupLoadBattle&) = default;
};

} // namespace Keldo
