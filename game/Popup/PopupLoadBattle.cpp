#include "Popup/PopupLoadBattle.h"

#include <utility>

namespace Keldo {

void PopupLoadBattle::onStart() {
    Popup::onStart();
    invoke(
        [this] {
            close([this] {
                if (auto run = std::exchange(callback, nullptr)) run();
            });
        },
        kWaitSeconds);
}

} // namespace Keldo
