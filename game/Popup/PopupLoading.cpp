#include "Popup/PopupLoading.h"

#include <utility>

namespace Keldo {

void PopupLoading::setText(std::string text_) {
    text = std::move(text_);
}
} // namespace Keldo
