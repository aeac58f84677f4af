#pragma once
#include "ZorvFoundation/Ad/AdAdapter.h"
#include "engine/platform/Publisher.h"

namespace Keldo {

// The publisher platform's advert mediation. The platform loads its adverts by itself once the
// adapter has registered its listeners (with the first of the four init calls); loadRewarded only
// reports an advert the platform already holds. Every platform event is turned into the kind's
// call-back inside the event.
class YrkAdAdapter : public AdAdapter {
public:
    static constexpr const char* kAdEntry = "keldo_main";

    bool listenersRegistered = false;
    // Set by every show request; cleared by the app-open close (0.5 s of real time later) or the
    // app-open time-out. Shared by all adapters of this class.
    static inline bool isAdShowing = false;

    void initRewarded(AdCallback callback) override;
    void initInterstitial(AdCallback callback) override;
    void initBanner(AdCallback callback) override;
    void initAppOpen(AdCallback callback) override;
    void loadRewarded() override;
    void loadInterstitial() override {}
    bool isRewardedReady() override;
    bool isInterstitialReady() override;
    // Asks the platform for a loaded app-open advert, and none may be on screen.
    bool isAppOpenReady() override;
    void showRewarded() override;
    void showInterstitial() override;
    void showAppOpen() override { isAdShowing = true; }
    void showAppOpen(float timeout) override;
    void loadAndShowBanner() override;
    void displayBanner() override;
    void hideBanner() override;

    virtual void onInterstitialEvent(Engine::AdReport event, const std::string& message);
    virtual void onRewardedEvent(Engine::AdReport event, const std::string& message);
    virtual void onBannerEvent(Engine::AdReport event, const std::string& message);
    virtual void onAppOpenEvent(Engine::AdReport event, const std::string& message);

private:
    void registerListeners();
};

} // namespace Keldo
