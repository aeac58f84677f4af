#include "Popup/PopupRoundWarning.h"

namespace Keldo {

void PopupRoundWarning::onStart() {
    Popup::onStart();
    invoke([this] { close(); }, kShowSeconds);
}

} // namespace Keldo
