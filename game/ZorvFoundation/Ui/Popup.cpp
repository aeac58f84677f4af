#include "ZorvFoundation/Ui/Popup.h"

#include <utility>

namespace Keldo {

void Popup::setOnClosedListener(std::function<void()> action) { onClosed_ = std::move(action); }

void Popup::close() {
    gameObject()->setActive(false);
    // Taken out first: the listener may set a new one for the next close.
    auto action = std::exchange(onClosed_, nullptr);
    if (action) action();
}

} // namespace Keldo
