#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ZorvFoundation/Ad/AdAdapter.h"
#include "ZorvFoundation/Ad/AdFormat.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Replaces an advert by its result, as if the network had reported it; no advert is shown.
struct AdResultOverride {
    AdCallbackType result = AdCallbackType::ShowFailed;
};

// The one place where the game asks for adverts. Each kind (interstitial, rewarded, banner,
// app-open) is served by the adapter of one mediation network, picked from a list of decimal
// digits (lowest first); a failed load moves the kind to the next digit. AdActionEvent Show goes
// out when a rewarded advert or an interstitial goes on screen and Hide once when it ends (sound
// and music pause in between); the in-app pausing record is held while one is on screen.
//
// A rewarded advert answers its caller exactly once, on a later frame, never inside the call:
//   true   the frame after the reward report (one up to kRewardGraceSeconds after the close counts);
//   false  the frame after a show failure, kRewardGraceSeconds after a close without reward,
//          when a later showRewardedVideo replaces it (the next frame), or kRewardedTimeoutSeconds
//          after the show when the network reports nothing.
// With no rewarded advert ready, showRewardedVideo does nothing at all. Waits are real time.
class AdManager : public Engine::Component {
public:
    static constexpr float kStartDelaySeconds = 0.1f;
    static constexpr float kInitDelaySeconds = 0.1f;
    static constexpr float kRewardGraceSeconds = 0.2f;
    static constexpr float kRewardedTimeoutSeconds = 60.f;
    static constexpr float kRewardedLoadTimerSeconds = 5.f;
    static constexpr float kInterstitialLoadTimerSeconds = 10.f;
    static constexpr float kAppOpenTimeoutSeconds = 2.f;
    static constexpr int DEFAULT_INTERSTITIAL_PRIORITY = 5;
    static constexpr int DEFAULT_REWARDED_PRIORITY = 5;
    static constexpr int DEFAULT_BANNER_PRIORITY = 5;
    static constexpr int DEFAULT_APP_OPEN_PRIORITY = 5;

    // The manager of this engine, made on first use on its own object kept across scene loads.
    static AdManager& instance();
    // Runs initAds kStartDelaySeconds later.
    void startupInit();
    // Once per engine: kInitDelaySeconds later the interstitial and rewarded kinds get their
    // adapters from the default priorities (or those set by setPriorities before).
    void initAds();
    // Network lists for the next set-up (tests and tuning); 0 leaves a kind without adapter.
    void setPriorities(int interstitial, int rewarded, int banner, int appOpen);

    static bool isRewardedAdReady();
    static void showRewardedVideo(std::function<void(bool)> callback, std::optional<AdResultOverride> override = {});
    static void loadRewarded();
    static bool isInterstitialAdReady();
    // finishCallback runs once after the advert ended, or at once when none is ready.
    static void showInterstitialAd(std::function<void()> finishCallback, std::optional<AdResultOverride> override = {});
    static void loadInterstitialAd();
    static bool isAppOpenAdReady();
    static void showAppOpenAd(float timeout, std::function<void()> finishCallback);
    static void showAppOpenAd(std::function<void()> finishCallback) { showAppOpenAd(kAppOpenTimeoutSeconds, std::move(finishCallback)); }
    static void loadAndShowBannerAd(std::function<void()> onShow);
    static void displayBanner();
    static void hideBanner();
    static bool isBannerAdLoaded() { return instance().isBannerLoaded; }
    static float lastTimeShowInterstitial() { return lastTimeShowInterstitial_; }

    // Which network serves each kind, as the member name of its AdMediation ("" before set-up).
    std::string interstitialNetwork, rewardedNetwork, bannerNetwork, appOpenNetwork;
    int interstitialPriority = 0, rewardedPriority = 0, bannerPriority = 0, appOpenPriority = 0;
    int interstitialDigit = 1, rewardedDigit = 1, bannerDigit = 1, appOpenDigit = 1;
    bool isRewardGiven = false;
    bool isInterstitialLoading = false;
    bool isBannerLoading = false;
    bool isBannerLoaded = false;
    bool isAdsInitStarted = false;

    AdAdapter* interstitialAdapter() const { return interstitialAdapter_.get(); }
    AdAdapter* rewardedAdapter() const { return rewardedAdapter_.get(); }
    AdAdapter* bannerAdapter() const { return bannerAdapter_.get(); }
    AdAdapter* appOpenAdapter() const { return appOpenAdapter_.get(); }

    void onDestroy() override;

private:
    struct Kind;
    Kind kind(AdFormat format);
    Engine::Sequence delayedInit();
    void setUpAdapter(AdFormat format);
    void destroyAdapterIfUnshared(const std::shared_ptr<AdAdapter>& adapter);
    void onLoadFailed(AdFormat format, const std::string& error);
    void startRewardedLoadTimer();
    void startInterstitialLoadTimer();
    void pausingReset(float delay);

    void onRewardedCallback(AdCallbackType type);
    void onInterstitialCallback(AdCallbackType type);
    void onBannerCallback(AdCallbackType type);
    void onAppOpenCallback(AdCallbackType type);
    void answerRewarded(bool rewarded, uint64_t show);
    void finishInterstitial();
    void finishAppOpen();

    std::shared_ptr<AdAdapter> interstitialAdapter_, rewardedAdapter_, bannerAdapter_, appOpenAdapter_;
    std::function<void()> interstitialFinishCallback_;
    std::function<void()> appOpenFinishCallback_;
    std::function<void(bool)> rewardedResultCallback_;
    std::function<void()> bannerShowCallback_;
    uint64_t rewardedShow_ = 0;     // serial of the rewarded show whose caller waits
    bool rewardedOnScreen_ = false; // a Show went out and its Hide has not
    bool interstitialOnScreen_ = false;
    std::optional<int> presetPriorities_[4];
    static inline float lastTimeShowInterstitial_ = 0.f;
};

} // namespace Keldo
