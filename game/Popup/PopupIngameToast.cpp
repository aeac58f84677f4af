#include "Popup/PopupIngameToast.h"

#include <utility>

namespace Keldo {

void PopupIngameToast::setData(std::string message_) {
    message = std::move(message_);
}
} // namespace Keldo
