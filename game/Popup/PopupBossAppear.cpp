#include "Popup/PopupBossAppear.h"

#include <utility>

namespace Keldo {

void PopupBossAppear::setData(std::string title_) {
    title = std::move(title_);
}
} // namespace Keldo
