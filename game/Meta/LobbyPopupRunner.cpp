/*
 * Turns a popup opener into a queue task that hands its done callback to the popup's closed
 * listener, or calls it on the spot.
 */
#include "Meta/LobbyPopupRunner.h"

namespace Keldo {

std::shared_ptr<QueuedTask> makeLobbyPopupRunner(std::function<Popup*()> open) {
    return std::make_shared<QueuedTask>([open = std::move(open)](std::function<void()> done) {
        Popup* popup = open ? open() : nullptr;
        if (!popup) {
            done();
            return;
        }
        popup->setOnClosedListener(std::move(done));
    });
}

} // namespace Keldo
