/*
 * Gives game code static logging calls for checkout, adverts, resource flow and user properties,
 * so a caller needs no logger object and no set-up step.
 */
#pragma once
#include <string>

namespace Keldo {

// The analytics entry points. The game has no analytics service, so nothing is sent anywhere.
class AnalyticsLogger {
public:
    // The event names and parameter key used by the two rewarded-advert calls; the other calls
    // have no names defined here.
    static constexpr const char* kEventRequestWatchRewardedAd = "request_watch_rewarded_ad";
    static constexpr const char* kEventWatchRewardedAdSuccess = "watch_rewarded_ad_success";
    static constexpr const char* kParameterItemId = "item_id";

    static void logEventBeginCheckout(const std::string& pid);
    static void logEventShowAd(const std::string& service, const std::string& format);
    static void logEventLoadAdFailed(const std::string& service, const std::string& format, const std::string& error);
    static void logEventRequestWatchRewardedAd(const std::string& itemId);
    static void logEventWatchRewardedAdSuccess(const std::string& itemId);
    // Source and sink take the same arguments, three of them strings, so the compiler does not
    // notice currency, itemType and itemId passed in the wrong order.
    static void logEventResourceFlowTypeSource(const std::string& currency, int amount, const std::string& itemType,
                                               const std::string& itemId);
    static void logEventResourceFlowTypeSink(const std::string& currency, int amount, const std::string& itemType,
                                             const std::string& itemId);
    static void setUserProperty(const std::string& name, const std::string& property);
};

} // namespace Keldo
