/*
 * Routes the game's advert requests to network adapters and carries their reports back to the
 * callers. The static calls go through instance(); setUpAdapter gives a kind its adapter and a
 * handler that sends load failures to onLoadFailed and other reports to the kind's own callback
 * method. Those methods put off the caller's callback with invoke, so it does not run inside the
 * adapter's report. Interstitial and rewarded requests find no adapter until initAds has run and
 * its delay has passed.
 */
#include "ZorvFoundation/Ad/AdManager.h"

#include <array>

#include "Helper/AnalyticsLogger.h"
#include "Meta/IngamePausingTracker.h"
#include "ZorvFoundation/Ad/YrkAdAdapter.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Keldo {

using Engine::Log;
using Engine::TimeMode;

namespace {

Engine::Ref<AdManager>& made() {
    static Engine::Ref<AdManager> manager;
    return manager;
}

const char* formatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::Banner: return "Banner";
    case AdFormat::AppOpen: return "AppOpen";
    }
    return "Unknown";
}

void trigger(AdActionEvent::AdAction action, AdFormat format) { AdActionEvent::trigger(action, format); }

} // namespace

// References to one kind's fields in the manager, so shared code can serve all four kinds and a
// write through it changes the manager itself.
struct AdManager::Kind {
    std::shared_ptr<AdAdapter>& adapter;
    std::string& network;
    int& priority;
    int& digit;

    // Digits are read from the right, with digit as the place value: priority 25 gives 5 at digit
    // 1, 2 at digit 10 and 0 at digit 100. The test on digit also prevents a division by zero.
    int currentDigit() const { return digit <= 0 ? 0 : (priority / digit) % 10; }
    // For priority 25 this holds at digit 1, as 25 / 10 is 2, and no longer at digit 10, as 25 /
    // 100 is 0.
    bool hasNextNetwork() const { return digit > 0 && priority / (digit * 10) != 0; }
};

AdManager::Kind AdManager::kind(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return {interstitialAdapter_, interstitialNetwork, interstitialPriority, interstitialDigit};
    case AdFormat::Rewarded: return {rewardedAdapter_, rewardedNetwork, rewardedPriority, rewardedDigit};
    case AdFormat::Banner: return {bannerAdapter_, bannerNetwork, bannerPriority, bannerDigit};
    case AdFormat::AppOpen: break;
    }
    return {appOpenAdapter_, appOpenNetwork, appOpenPriority, appOpenDigit};
}

AdManager& AdManager::instance() {
    if (AdManager* alive = made().get()) return *alive;
    Engine::GameObject* object = Engine::GameObject::create("AdManager");
    object->dontDestroyOnLoad();
    AdManager* manager = object->addComponent<AdManager>();
    made() = Engine::Ref<AdManager>(manager);
    // These two values are static and outlive a manager, so a newly made one has to reset them by
    // hand.
    YrkAdAdapter::isAdShowing = false;
    lastTimeShowInterstitial_ = 0.f;
    return *manager;
}

void AdManager::startupInit() {
    // The callback looks the manager up again when it runs instead of keeping a pointer to this
    // one across the delay.
    StringUtils::scheduledCallback(kStartDelaySeconds, [] { AdManager::instance().initAds(); });
}

// The values are only stored here. delayedInit reads them once, so a call after that point changes
// nothing. The indices follow the values of AdFormat.
void AdManager::setPriorities(int interstitial, int rewarded, int banner, int appOpen) {
    presetPriorities_[0] = interstitial;
    presetPriorities_[1] = rewarded;
    presetPriorities_[2] = banner;
    presetPriorities_[3] = appOpen;
}

void AdManager::initAds() {
    // The flag is set before the sequence starts, so a second call during the delay cannot start
    // another one.
    if (isAdsInitStarted) return;
    isAdsInitStarted = true;
    startSequence(delayedInit());
}

Engine::Sequence AdManager::delayedInit() {
    co_await Engine::waitSecondsRealtime(kInitDelaySeconds);
    // An unset preset falls back to the default, while a preset of 0 is kept as 0 and leaves the
    // kind without an adapter.
    interstitialPriority = presetPriorities_[0].value_or(DEFAULT_INTERSTITIAL_PRIORITY);
    rewardedPriority = presetPriorities_[1].value_or(DEFAULT_REWARDED_PRIORITY);
    bannerPriority = presetPriorities_[2].value_or(DEFAULT_BANNER_PRIORITY);
    appOpenPriority = presetPriorities_[3].value_or(DEFAULT_APP_OPEN_PRIORITY);
    // Interstitial comes first, so that rewarded can find its adapter and share it. With both
    // priorities at 5, one YrkAdAdapter serves both kinds.
    setUpAdapter(AdFormat::Interstitial);
    setUpAdapter(AdFormat::Rewarded);
    startRewardedLoadTimer();
    startInterstitialLoadTimer();
}

// Picks the network from the kind's current digit, takes over an adapter that another kind already
// has for that network, and registers the handler for this kind.
void AdManager::setUpAdapter(AdFormat format) {
    Kind k = kind(format);
    const int d = k.currentDigit();
    if (d <= 0) {
        k.adapter.reset();
        return;
    }
    // The digit is used directly as the AdMediation value, so those enum values must stay in step
    // with the priority lists: digit 5 means Yrk.
    const auto network = static_cast<AdMediation>(d);
    std::shared_ptr<AdAdapter> adapter;
    if (network == AdMediation::Yrk) adapter = std::make_shared<YrkAdAdapter>();
    if (!adapter) {
        Log::info(Engine::str("AdManager: no adapter for network ", d, "; ", formatName(format), " adverts are off"));
        return;
    }
    // The name has to be set before the search below, which compares it with the names of the
    // other kinds.
    k.network = adMediationName(network);

    // Rows are indexed by the value of AdFormat and list the kinds to borrow from, first match
    // first. Repeated entries only fill a row up to three.
    static constexpr std::array<std::array<AdFormat, 3>, 4> shareOrder{{
        {AdFormat::Rewarded, AdFormat::Banner, AdFormat::Banner},
        {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Banner},
        {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Rewarded},
        {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner},
    }};
    for (AdFormat other : shareOrder[static_cast<size_t>(format)]) {
        if (other == format) continue;
        Kind o = kind(other);
        if (o.adapter && o.network == k.network) {
            adapter = o.adapter;
            if (format == AdFormat::Rewarded && other == AdFormat::Interstitial)
                Log::info("AdManager: rewarded adverts share the interstitial adapter");
            break;
        }
    }
    k.adapter = adapter;
    // The adapter keeps the handler and may report after the manager is gone, so the handler holds
    // a Ref and checks it on each report.
    Engine::Ref<AdManager> self(this);
    const auto handler = [self](void (AdManager::*on)(AdCallbackType), AdFormat f) {
        return [self, on, f](AdCallbackType type, const std::string& error) {
            AdManager* m = self.get();
            if (!m) return;
            if (type == AdCallbackType::LoadFailed) {
                // Handled a frame later, so a fallback never runs inside the adapter's own report.
                m->invoke([self, f, error] {
                    if (AdManager* later = self.get()) later->onLoadFailed(f, error);
                }, 0.f, TimeMode::Unscaled);
                return;
            }
            (m->*on)(type);
        };
    };
    switch (format) {
    case AdFormat::Interstitial: adapter->initInterstitial(handler(&AdManager::onInterstitialCallback, format)); break;
    case AdFormat::Rewarded: adapter->initRewarded(handler(&AdManager::onRewardedCallback, format)); break;
    case AdFormat::Banner: adapter->initBanner(handler(&AdManager::onBannerCallback, format)); break;
    case AdFormat::AppOpen: adapter->initAppOpen(handler(&AdManager::onAppOpenCallback, format)); break;
    }
    Log::info(Engine::str("AdManager: ", formatName(format), " adverts served by ", k.network));
}

// Call this while the kind still holds the adapter, since the count includes it. If interstitial
// and rewarded share one, the count is 2 and the adapter stays alive, because destroy() would also
// drop the callbacks of the kind that still works.
void AdManager::destroyAdapterIfUnshared(const std::shared_ptr<AdAdapter>& adapter) {
    if (!adapter) return;
    int holders = 0;
    for (const auto* held : {&interstitialAdapter_, &rewardedAdapter_, &bannerAdapter_, &appOpenAdapter_})
        if (*held == adapter) ++holders;
    if (holders <= 1) adapter->destroy();
}

void AdManager::onLoadFailed(AdFormat format, const std::string& error) {
    Kind k = kind(format);
    AnalyticsLogger::logEventLoadAdFailed(k.network, formatName(format), error);
    if (!k.hasNextNetwork()) return;
    destroyAdapterIfUnshared(k.adapter);
    k.adapter.reset();
    // Moves one place to the left in the priority: with 25, the kind goes from digit 5 on to digit
    // 2.
    k.digit *= 10;
    // A loading flag left set would make the load timer and loadInterstitialAd skip the new
    // adapter.
    if (format == AdFormat::Interstitial) isInterstitialLoading = false;
    if (format == AdFormat::Banner) {
        isBannerLoading = false;
        isBannerLoaded = false;
    }
    setUpAdapter(format);
    switch (format) {
    case AdFormat::Interstitial: startInterstitialLoadTimer(); break;
    case AdFormat::Rewarded: startRewardedLoadTimer(); break;
    case AdFormat::Banner: bannerShowCallback_ = nullptr; break;
    case AdFormat::AppOpen: appOpenFinishCallback_ = nullptr; break;
    }
}

void AdManager::startRewardedLoadTimer() {
    invoke([] { loadRewarded(); }, kRewardedLoadTimerSeconds, TimeMode::Unscaled);
}

void AdManager::startInterstitialLoadTimer() {
    invoke(
        [this] {
            // The state is checked when the timer fires, so a load started in the meantime, or an
            // advert already waiting, is not requested again.
            if (!isInterstitialLoading && !isInterstitialAdReady()) loadInterstitialAd();
        },
        kInterstitialLoadTimerSeconds, TimeMode::Unscaled);
}

// The tracker is looked up a frame later, when the reset is passed on, and may be absent by then.
// The delay counts from that frame.
void AdManager::pausingReset(float delay) {
    invoke(
        [delay] {
            if (IngamePausingTracker* tracker = IngamePausingTracker::instance()) tracker->resetPausingSourceDelayed(delay);
        },
        0.f, TimeMode::Unscaled);
}

void AdManager::onDestroy() {
    // A manager that is not the registered one leaves its adapters alone.
    if (made().get() != this) return;
    // An adapter shared by two kinds is reached twice here, so destroy() must tolerate a repeated
    // call.
    for (auto* held : {&interstitialAdapter_, &rewardedAdapter_, &bannerAdapter_, &appOpenAdapter_})
        if (*held) (*held)->destroy();
}

bool AdManager::isRewardedAdReady() {
    AdManager& m = instance();
    return m.rewardedAdapter_ && m.rewardedAdapter_->isRewardedReady();
}

void AdManager::loadRewarded() {
    AdManager& m = instance();
    if (m.rewardedAdapter_) m.rewardedAdapter_->loadRewarded();
}

void AdManager::showRewardedVideo(std::function<void(bool)> callback, std::optional<AdResultOverride> override) {
    AdManager& m = instance();
    if (!override && !isRewardedAdReady()) return;
    // The caller waiting on an earlier advert gets its answer now; only one callback is kept.
    if (std::function<void(bool)> replaced = std::move(m.rewardedResultCallback_)) {
        m.rewardedResultCallback_ = nullptr;
        m.invoke([replaced] { replaced(false); }, 0.f, TimeMode::Unscaled);
    }
    // The new serial disarms delayed answers of earlier shows. If show 1 closes without a reward
    // and show 2 starts within the grace time, the pending answer still carries 1 and is dropped.
    const uint64_t show = ++m.rewardedShow_;
    m.isRewardGiven = false;
    m.rewardedResultCallback_ = std::move(callback);
    // A show that replaces one still marked as on screen sends no second Show, which keeps Show
    // and Hide in pairs.
    if (!m.rewardedOnScreen_) {
        m.rewardedOnScreen_ = true;
        trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    }
    // The override feeds its result into the normal report path; pausing, the adapter, the show
    // analytics and the timeout are all skipped.
    if (override) {
        m.onRewardedCallback(override->result);
        return;
    }
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance()) tracker->setPausingSource(IngamePausingSource::Ad, 0.f);
    m.rewardedAdapter_->showRewarded();
    AnalyticsLogger::logEventShowAd(m.rewardedNetwork, "Rewarded");
    m.invoke(
        [&m, show] {
            // A changed serial means a later show took over, and an empty callback means this one
            // has been answered.
            if (m.rewardedShow_ != show || !m.rewardedResultCallback_) return;
            Log::warning("AdManager: the rewarded advert reported nothing in time; answered as not rewarded");
            m.answerRewarded(false, show);
            m.pausingReset(0.f);
        },
        kRewardedTimeoutSeconds, TimeMode::Unscaled);
}

void AdManager::answerRewarded(bool rewarded, uint64_t show) {
    if (show != rewardedShow_) return;
    // The callback is moved out and the field emptied before the call, so a second answer for the
    // same show finds nothing to run. The explicit null is needed because a moved-from
    // std::function has an unspecified value.
    std::function<void(bool)> callback = std::move(rewardedResultCallback_);
    rewardedResultCallback_ = nullptr;
    if (callback) callback(rewarded);
    if (rewardedOnScreen_) {
        rewardedOnScreen_ = false;
        trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded);
    }
}

void AdManager::onRewardedCallback(AdCallbackType type) {
    // The serial is taken at the time of the report, so the delayed answers below stay tied to
    // this show.
    const uint64_t show = rewardedShow_;
    switch (type) {
    case AdCallbackType::ShowFailed:
        invoke([this, show] { answerRewarded(false, show); }, 0.f, TimeMode::Unscaled);
        pausingReset(0.f);
        break;
    case AdCallbackType::Closed:
        loadRewarded();
        pausingReset(0.5f);
        invoke(
            [this, show] {
                // A reward may be reported after the close. One that comes 0.1 s later sets the
                // flag in time and answers true itself; one that comes after 0.3 s finds the
                // callback already used up by the false answer.
                if (!isRewardGiven) answerRewarded(false, show);
            },
            kRewardGraceSeconds, TimeMode::Unscaled);
        break;
    case AdCallbackType::Rewarded:
        isRewardGiven = true;
        invoke([this, show] { answerRewarded(true, show); }, 0.f, TimeMode::Unscaled);
        break;
    default: break;
    }
}

bool AdManager::isInterstitialAdReady() {
    AdManager& m = instance();
    return m.interstitialAdapter_ && m.interstitialAdapter_->isInterstitialReady();
}

void AdManager::loadInterstitialAd() {
    AdManager& m = instance();
    if (!m.interstitialAdapter_ || m.isInterstitialLoading) return;
    // Set before the adapter is called, so a success reported inside that call can clear the flag
    // and is not overwritten afterwards.
    m.isInterstitialLoading = true;
    m.interstitialAdapter_->loadInterstitial();
}

void AdManager::showInterstitialAd(std::function<void()> finishCallback, std::optional<AdResultOverride> override) {
    AdManager& m = instance();
    if (override) {
        // A replaced advert also counts as shown for lastTimeShowInterstitial, in unscaled
        // seconds.
        lastTimeShowInterstitial_ = static_cast<float>(Engine::Time::unscaled().now());
        m.interstitialFinishCallback_ = std::move(finishCallback);
        m.interstitialOnScreen_ = true;
        trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
        m.onInterstitialCallback(override->result);
        return;
    }
    if (!isInterstitialAdReady()) {
        // With nothing to show, the callback runs inside this call, whereas after a real advert it
        // runs on a later frame.
        if (finishCallback) finishCallback();
        return;
    }
    m.interstitialFinishCallback_ = std::move(finishCallback);
    m.interstitialOnScreen_ = true;
    trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance()) tracker->setPausingSource(IngamePausingSource::Ad, 0.f);
    m.interstitialAdapter_->showInterstitial();
    lastTimeShowInterstitial_ = static_cast<float>(Engine::Time::unscaled().now());
    AnalyticsLogger::logEventShowAd(m.interstitialNetwork, "Interstitial");
}

// Tolerates a repeated call: the callback is taken out before it runs, and the flag lets only one
// Hide go out per show. The caller's callback runs before the Hide event.
void AdManager::finishInterstitial() {
    std::function<void()> callback = std::move(interstitialFinishCallback_);
    interstitialFinishCallback_ = nullptr;
    if (callback) callback();
    if (interstitialOnScreen_) {
        interstitialOnScreen_ = false;
        trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial);
    }
}

void AdManager::onInterstitialCallback(AdCallbackType type) {
    switch (type) {
    case AdCallbackType::LoadSucceeded: isInterstitialLoading = false; break;
    case AdCallbackType::ShowFailed:
        invoke([this] { finishInterstitial(); }, 0.f, TimeMode::Unscaled);
        pausingReset(0.f);
        break;
    case AdCallbackType::Closed:
        invoke([this] { finishInterstitial(); }, 0.f, TimeMode::Unscaled);
        // Only a close starts the timer for the next load; a failed show does not.
        startInterstitialLoadTimer();
        pausingReset(0.5f);
        break;
    default: break;
    }
}

bool AdManager::isAppOpenAdReady() {
    AdManager& m = instance();
    return m.appOpenAdapter_ && m.appOpenAdapter_->isAppOpenReady();
}

void AdManager::showAppOpenAd(float timeout, std::function<void()> finishCallback) {
    AdManager& m = instance();
    if (!isAppOpenAdReady()) {
        if (finishCallback) finishCallback();
        return;
    }
    if (IngamePausingTracker* tracker = IngamePausingTracker::instance()) tracker->setPausingSource(IngamePausingSource::Ad, 0.f);
    m.appOpenFinishCallback_ = std::move(finishCallback);
    m.appOpenAdapter_->showAppOpen(timeout);
    AnalyticsLogger::logEventShowAd(m.appOpenNetwork, "AppOpen");
}

// The callback is moved out first, so a second report of the same ending does not run it again.
void AdManager::finishAppOpen() {
    std::function<void()> callback = std::move(appOpenFinishCallback_);
    appOpenFinishCallback_ = nullptr;
    if (callback) callback();
    trigger(AdActionEvent::AdAction::Hide, AdFormat::AppOpen);
}

void AdManager::onAppOpenCallback(AdCallbackType type) {
    switch (type) {
    case AdCallbackType::ShowFailed:
        invoke([this] { finishAppOpen(); }, 0.f, TimeMode::Unscaled);
        pausingReset(0.f);
        break;
    case AdCallbackType::Closed:
        invoke([this] { finishAppOpen(); }, 0.f, TimeMode::Unscaled);
        pausingReset(0.5f);
        break;
    default: break;
    }
}

// Without an adapter, or while a banner is still loading, the request is ignored and onShow is
// dropped without being called.
void AdManager::loadAndShowBannerAd(std::function<void()> onShow) {
    AdManager& m = instance();
    if (!m.bannerAdapter_ || m.isBannerLoading) return;
    m.bannerShowCallback_ = std::move(onShow);
    m.isBannerLoading = true;
    m.bannerAdapter_->loadAndShowBanner();
}

void AdManager::displayBanner() {
    AdManager& m = instance();
    if (m.isBannerLoaded && m.bannerAdapter_) m.bannerAdapter_->displayBanner();
}

void AdManager::hideBanner() {
    AdManager& m = instance();
    if (m.bannerAdapter_) m.bannerAdapter_->hideBanner();
}

// Only a successful show matters here, as load failures go to onLoadFailed. The loaded flag, which
// displayBanner requires, is set a frame later, just before onShow runs.
void AdManager::onBannerCallback(AdCallbackType type) {
    if (type != AdCallbackType::ShowSucceeded) return;
    invoke(
        [this] {
            isBannerLoading = false;
            isBannerLoaded = true;
            std::function<void()> callback = std::move(bannerShowCallback_);
            bannerShowCallback_ = nullptr;
            if (callback) callback();
            AnalyticsLogger::logEventShowAd(bannerNetwork, "Banner");
        },
        0.f, TimeMode::Unscaled);
}

} // namespace Keldo
