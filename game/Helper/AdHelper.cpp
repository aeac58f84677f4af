/*
 * Decides whether a request for an advert is met by a ticket, by ad-free status or by a real
 * advert, and runs the caller's call-backs to match. A paid rewarded advert also feeds analytics,
 * the watch-adverts quest and the achievement.
 */
#include "Helper/AdHelper.h"

#include "Helper/AchievementProgress.h"
#include "Helper/AnalyticsLogger.h"
#include "Helper/QuestProgress.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/StorePurchases.h"
#include "ZorvFoundation/Ad/AdManager.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

namespace {

void toast(const char* text) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, AdHelper::kToastLifeTime);
}

} // namespace

void AdHelper::showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                          std::function<void()> onFailed) {
    // Tested before the ad-free status, so a held ticket is spent even when the player is ad-free.
    if (ResourceFreeAdTicket::value() >= 1) {
        ResourceFreeAdTicket::update(-1, true, false);
        ResourceFreeAdTicket::refreshUi();
        toast(kTicketUsedText);
        if (onSuccess) onSuccess();
        return;
    }
    if (StorePurchases::isAdsFree()) {
        if (onSuccess) onSuccess();
        return;
    }
    if (AdManager::isRewardedAdReady()) {
        // itemId is captured by copy because the log call at the end still reads it, while both
        // call-backs are moved and must not be used in this function afterwards.
        AdManager::showRewardedVideo([itemId, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](bool paid) {
            if (!paid) {
                if (onFailed) onFailed();
                return;
            }
            if (onSuccess) onSuccess();
            AnalyticsLogger::logEventWatchRewardedAdSuccess(itemId);
            QuestProgress::countStepForQuest(TimedRewardId::QdWatchAds, 1);
            AchievementProgress::increasingValue(AchievementType::WatchAds, 1);
        });
    } else {
        toast(kNoAdText);
    }
    // Reached with or without a ready advert; the ticket and ad-free paths return earlier and log
    // no request.
    AnalyticsLogger::logEventRequestWatchRewardedAd(itemId);
}

void AdHelper::showInterstitialAdValidated(std::function<void()> finishCallback) {
    const bool ready = AdManager::isInterstitialAdReady();
    const bool adsFree = StorePurchases::isAdsFree();
    if (ready && !adsFree) {
        AdManager::showInterstitialAd(std::move(finishCallback));
        return;
    }
    if (finishCallback) finishCallback();
    // Asks for a load only after the caller has been released, so this call never waits for it.
    if (!ready && !adsFree) AdManager::loadInterstitialAd();
}

} // namespace Keldo
