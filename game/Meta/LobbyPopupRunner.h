#pragma once
#include <functional>
#include <memory>

#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/QueuedTask.h"

namespace Keldo {

// A runner of the lobby queue: opens a popup and goes on when it has finished closing. When
// nothing opens (no global canvas, no template) it completes at once, so the queue goes on.
std::shared_ptr<QueuedTask> makeLobbyPopupRunner(std::function<Popup*()> open);

} // namespace Keldo
