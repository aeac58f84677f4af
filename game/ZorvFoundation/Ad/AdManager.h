#pragma once
#include <functional>

#include "engine/platform/Publisher.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The one place where the game asks for adverts, served by the publisher platform. It raises
// AdActionEvent around full-screen adverts (Show before, Hide once when the advert's result is
// given), holds the run paused while one is on screen and answers each caller on a later frame,
// never inside the call that showed the advert.
//
// A rewarded advert answers once: true the frame after the reward is reported, false the frame
// after a show failure, or false kRewardGraceSeconds (real time) after the close when no reward
// came by then. Only the latest caller is answered.
class AdManager : public Engine::Component {
public:
    static constexpr float kStartDelaySeconds = 0.1f;
    static constexpr float kRewardGraceSeconds = 0.2f;

    // The manager of this engine, made on first use on its own object kept across scene loads.
    static AdManager& instance();
    // Runs the advert start kStartDelaySeconds later (on the start-up object); the start itself
    // runs once: both kinds get their listeners and start loading.
    void startupInit();
    void initAds();

    static bool isRewardedAdReady();
    // Does nothing at all (no call-back, no event) when no rewarded advert is ready.
    static void showRewardedVideo(std::function<void(bool)> callback);
    static bool isInterstitialAdReady();
    // finishCallback runs once after the advert ended, or at once when none is ready.
    static void showInterstitialAd(std::function<void()> finishCallback);
    static void loadInterstitialAd();
    static void loadRewarded();

    // The run controller's pause: called with true when an advert goes on screen and false when
    // its result has been given. None by default.
    static void setRunPauseHook(std::function<void(bool paused)> hook);

    void onDestroy() override;

private:
    void onRewardedReport(Engine::AdReport report);
    void onInterstitialReport(Engine::AdReport report);
    void pauseRun(bool paused);
    void finishRewarded(bool paid);
    void finishInterstitial();

    bool isAdsInitStarted_ = false;
    bool isRewardGiven_ = false;
    bool isInterstitialLoading_ = false;
    bool rewardedOnScreen_ = false;
    bool interstitialOnScreen_ = false;
    std::function<void(bool)> rewardedResultCallback_;
    std::function<void()> interstitialFinishCallback_;
};

} // namespace Keldo
