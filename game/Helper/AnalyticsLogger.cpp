/*
 * The two rewarded-advert calls build an event name and an item id parameter and hand them to
 * send, which discards them; the other entry points have empty bodies.
 */
#include "Helper/AnalyticsLogger.h"

#include <map>

namespace Keldo {

namespace {
using Parameters = std::map<std::string, std::string>;

// Both rewarded-advert events pass through here, so a body added here would receive their names
// and parameters with no change to their callers.
void send(const std::string&, const Parameters&) {}
} // namespace

void AnalyticsLogger::logEventBeginCheckout(const std::string&) {}

void AnalyticsLogger::logEventShowAd(const std::string&, const std::string&) {}

void AnalyticsLogger::logEventLoadAdFailed(const std::string&, const std::string&, const std::string&) {}

void AnalyticsLogger::logEventRequestWatchRewardedAd(const std::string& itemId) {
    send(kEventRequestWatchRewardedAd, Parameters{{kParameterItemId, itemId}});
}

void AnalyticsLogger::logEventWatchRewardedAdSuccess(const std::string& itemId) {
    send(kEventWatchRewardedAdSuccess, Parameters{{kParameterItemId, itemId}});
}

void AnalyticsLogger::logEventResourceFlowTypeSource(const std::string&, int, const std::string&, const std::string&) {}

void AnalyticsLogger::logEventResourceFlowTypeSink(const std::string&, int, const std::string&, const std::string&) {}

void AnalyticsLogger::setUserProperty(const std::string&, const std::string&) {}

} // namespace Keldo
