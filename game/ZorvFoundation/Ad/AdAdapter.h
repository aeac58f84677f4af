#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Keldo {

enum class AdCallbackType { LoadFailed = 0, LoadSucceeded = 1, ShowFailed = 2, ShowSucceeded = 3, Closed = 4, Rewarded = 5 };
enum class AdMediation { None = 0, Amb = 1, Qel = 2, Rsn = 3, Mx = 4, Yrk = 5 };
const char* adMediationName(AdMediation mediation);

// What an adapter reports for one advert kind; the text is the network's error for LoadFailed and
// ShowFailed (may be empty), empty otherwise.
using AdCallback = std::function<void(AdCallbackType, const std::string&)>;

// One mediation network's adverts, for the advert manager. The base is a network with no adverts:
// never ready, shows nothing, reports nothing. One adapter may serve several kinds; it keeps one
// call-back per kind, and a report to a kind without call-back is dropped.
class AdAdapter : public std::enable_shared_from_this<AdAdapter> {
public:
    virtual ~AdAdapter() = default;

    virtual void initRewarded(AdCallback callback) { rewardedCallback = std::move(callback); }
    virtual void initInterstitial(AdCallback callback) { interstitialCallback = std::move(callback); }
    virtual void loadRewarded() {}
    virtual void loadAndShowBanner() {}
    virtual void showRewarded() {}
    virtual bool isRewardedReady() { return false; }
    virtual void initAppOpen(AdCallback callback) { appOpenCallback = std::move(callback); }
    virtual void loadAppOpen() {}
    virtual void destroy();
    virtual void initBanner(AdCallback callback) { bannerCallback = std::move(callback); }
    virtual void loadInterstitial() {}
    virtual void showAppOpen() {}
    virtual bool isAppOpenReady() { return false; }
    virtual void showInterstitial() {}
    virtual bool isInterstitialReady() { return false; }
    virtual void showAppOpen(float timeout) {}
    virtual void hideBanner() {}
    virtual void displayBanner() {}

    AdCallback interstitialCallback;
    AdCallback rewardedCallback;
    AdCallback bannerCallback;
    AdCallback appOpenCallback;

protected:
    static void report(const AdCallback& callback, AdCallbackType type, const std::string& message = {}) {
        if (callback) callback(type, message);
    }
};

} // namespace Keldo
