/*
 * Asking leaves the gate as it is; only setShowed closes it, and source_ stays empty until then.
 */
#include "Helper/DiscountCardGate.h"

namespace Keldo {

bool DiscountCardGate::canShowDiscoundCard(const std::string& namePopup) { return !shown_ || source_ == namePopup; }

void DiscountCardGate::setShowed(const std::string& namePopup) {
    if (shown_) return;
    shown_ = true;
    source_ = namePopup;
}

std::optional<std::string> DiscountCardGate::getShownDiscountSource() { return source_; }

} // namespace Keldo
