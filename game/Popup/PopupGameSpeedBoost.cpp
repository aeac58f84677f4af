#include "Popup/PopupGameSpeedBoost.h"

#include <utility>

namespace Keldo {

void PopupGameSpeedBoost::setCallback(std::function<void()> onWatchAdCallback_) {
    onWatchAdCallback = std::move(onWatchAdCallback_);
}
} // namespace Keldo
