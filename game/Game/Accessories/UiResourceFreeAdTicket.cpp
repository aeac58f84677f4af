/*
 * Supplies the free-advert ticket total, opens the ticket popup on a tap and works out whether a
 * red dot is due. hasNotification() only answers the question; the dot itself changes when
 * setRedNoticeActive() is called.
 */
#include "Game/Accessories/UiResourceFreeAdTicket.h"

#include "Helper/CalendarHelper.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "Popup/PopupFreeAdTicket.h"

namespace Keldo {

int64_t UiResourceFreeAdTicket::getValue() const { return ResourceFreeAdTicket::value(); }

void UiResourceFreeAdTicket::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupFreeAdTicket(*canvas);
}

void UiResourceFreeAdTicket::setRedNoticeActive(bool isActive) {
    if (Engine::GameObject* dot = redNotice.get()) dot->setActive(isActive);
}

bool UiResourceFreeAdTicket::hasNotification() const {
    const auto available = [](TimedRewardId id) { return TimedRewardSchedule::getRewardSnapshot(id, false).availableCount; };
    if (available(TimedRewardId::FreeAdTicketWatchAd) == 1) return true;
    // With a half-hour ticket available, 1799 seconds online still falls through to the diamond
    // allowance below, while 1800 gives the notice.
    if (available(TimedRewardId::FreeAdTicket30Mins) >= 1 &&
        CalendarHelper::getNowOnlineTimeInDay() >= kOnlineSecondsForHalfHourTicket)
        return true;
    return available(TimedRewardId::FreeAdTicketBuyGem) == 1;
}

} // namespace Keldo
