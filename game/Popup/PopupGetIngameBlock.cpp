#include "Popup/PopupGetIngameBlock.h"

#include <utility>

namespace Keldo {

void PopupGetIngameBlock::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
}
} // namespace Keldo
