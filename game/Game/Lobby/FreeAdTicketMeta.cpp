/*
 * Ties advert counting, online-time recording and the red notice to the life of one component.
 * Enabling adds the advert listener and a frame-end callback; disabling removes both and records
 * the time once more. Separately, a loop started in onStart polls isNoticeDue and hands the answer
 * to the ticket counter when one exists.
 */
#include "Game/Lobby/FreeAdTicketMeta.h"

#include "Game/Accessories/UiResourceFreeAdTicket.h"
#include "Helper/CalendarHelper.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/Engine.h"

namespace Keldo {

void FreeAdTicketMeta::onEnable() {
    EventBus::AddListener<AdActionEvent>(this);
    // -1 stands for no callback registered, which prevents a second registration.
    if (frameEndListener_ < 0 && Engine::Engine::exists())
        frameEndListener_ = Engine::Engine::instance().addFrameEndListener([] { CalendarHelper::recordOnlineTime(); });
}

void FreeAdTicketMeta::onStart() { startSequence(noticeLoop()); }

void FreeAdTicketMeta::onDisable() {
    EventBus::RemoveListener<AdActionEvent>(this);
    // The engine may already be gone at shutdown, so it is asked for before the callback is
    // removed.
    if (frameEndListener_ >= 0 && Engine::Engine::exists()) Engine::Engine::instance().removeFrameEndListener(frameEndListener_);
    frameEndListener_ = -1;
    CalendarHelper::recordOnlineTime();
}

void FreeAdTicketMeta::onDestroy() { CalendarHelper::recordOnlineTime(); }

void FreeAdTicketMeta::OnEvent(AdActionEvent record) {
    // Only the closing of a rewarded advert counts; its other actions and other formats are
    // ignored.
    if (record.adAction != AdActionEvent::AdAction::Hide || record.adFormat != AdFormat::Rewarded) return;
    // The last step is the claim itself, taken by the free-ticket popup.
    if (TimedRewardSchedule::getRewardSnapshot(TimedRewardId::FreeAdTicketWatchAd, false).availableCount >= 2)
        TimedRewardSchedule::countToNextReward(TimedRewardId::FreeAdTicketWatchAd, 1);
}

bool FreeAdTicketMeta::isNoticeDue() {
    auto available = [](TimedRewardId id) { return TimedRewardSchedule::getRewardSnapshot(id, false).availableCount; };
    // The half-hour ticket needs both an available reward and more online time than the threshold.
    // The other two count only at exactly 1, the claim step: with 2 adverts left there is no
    // notice.
    return (available(TimedRewardId::FreeAdTicket30Mins) > 0 &&
            CalendarHelper::getNowOnlineTimeInDay() > UiResourceFreeAdTicket::kOnlineSecondsForHalfHourTicket) ||
           available(TimedRewardId::FreeAdTicketWatchAd) == 1 || available(TimedRewardId::FreeAdTicketBuyGem) == 1;
}

Engine::Sequence FreeAdTicketMeta::noticeLoop() {
    while (true) {
        co_await Engine::waitSeconds(kNoticeInterval);
        if (UiResourceFreeAdTicket* counter = UiResourceFreeAdTicket::instance()) counter->setRedNoticeActive(isNoticeDue());
    }
}

} // namespace Keldo
