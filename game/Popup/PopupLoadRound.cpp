#include "Popup/PopupLoadRound.h"

#include <utility>

namespace Keldo {

void PopupLoadRound::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
}

void PopupLoadRound::onPopupAction(PopupAction step) {
    if (step == PopupAction::PreOpen) invoke([this] { close(); }, kSelfCloseSeconds);
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback, nullptr)) run();
}
} // namespace Keldo
