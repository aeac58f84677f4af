/*
 * Carries the adapter's requests to the platform's Publisher and brings the platform's events back
 * as callbacks. An init call first hands its callback to the base class and then makes sure the
 * listeners are registered; from then on events reach one of the four handlers, which translate
 * them and report to the callback of their kind. Show requests set the shared isAdShowing flag,
 * isAppOpenReady reads it, and the app-open handler clears it.
 */
#include "ZorvFoundation/Ad/YrkAdAdapter.h"

#include "ZorvFoundation/Ad/AdManager.h"

namespace Keldo {

using Engine::AdKind;
using Engine::AdReport;
using Engine::Publisher;

// Runs its body once per adapter, whichever init call comes first, and covers all four kinds at
// once, so an event of one kind can arrive before that kind's own init. The adapter must already
// be owned by a shared_ptr: otherwise weak_from_this gives an empty pointer and the listeners drop
// every event.
void YrkAdAdapter::registerListeners() {
    if (listenersRegistered) return;
    listenersRegistered = true;
    // The platform outlives the adapter: its events reach the adapter only while it exists.
    const std::weak_ptr<AdAdapter> weak = weak_from_this();
    // Makes a listener out of a handler's member pointer. Locking the weak pointer keeps the
    // adapter alive until the handler returns, and the downcast holds because the pointer was
    // taken from this very object. The handlers are virtual, so a subclass's override is the one
    // called.
    const auto forward = [weak](void (YrkAdAdapter::*handler)(AdReport, const std::string&)) {
        return [weak, handler](AdReport event, const std::string& message) {
            if (const std::shared_ptr<AdAdapter> alive = weak.lock()) (static_cast<YrkAdAdapter&>(*alive).*handler)(event, message);
        };
    };
    Publisher::registerAdListener(AdKind::AppOpen, forward(&YrkAdAdapter::onAppOpenEvent));
    Publisher::registerAdListener(AdKind::Rewarded, forward(&YrkAdAdapter::onRewardedEvent));
    Publisher::registerAdListener(AdKind::Interstitial, forward(&YrkAdAdapter::onInterstitialEvent));
    Publisher::registerAdListener(AdKind::Banner, forward(&YrkAdAdapter::onBannerEvent));
}

void YrkAdAdapter::initRewarded(AdCallback callback) {
    // The base class goes first, so its part is done before the first event can come in. The other
    // init methods keep the same order.
    AdAdapter::initRewarded(std::move(callback));
    registerListeners();
}

void YrkAdAdapter::initInterstitial(AdCallback callback) {
    AdAdapter::initInterstitial(std::move(callback));
    registerListeners();
}

void YrkAdAdapter::initBanner(AdCallback callback) {
    AdAdapter::initBanner(std::move(callback));
    registerListeners();
}

void YrkAdAdapter::initAppOpen(AdCallback callback) {
    AdAdapter::initAppOpen(std::move(callback));
    registerListeners();
}

void YrkAdAdapter::loadRewarded() {
    // Reports inside this call, so the callback can run before loadRewarded returns. Without a
    // ready advert nothing is reported here; the result then comes through onRewardedEvent.
    if (Publisher::isAdReady(AdKind::Rewarded)) report(rewardedCallback, AdCallbackType::LoadSucceeded);
}

bool YrkAdAdapter::isRewardedReady() { return Publisher::isAdReady(AdKind::Rewarded); }

bool YrkAdAdapter::isInterstitialReady() { return Publisher::isAdReady(AdKind::Interstitial); }

// The flag is static, so a show request made through one adapter makes this false for the others
// too.
bool YrkAdAdapter::isAppOpenReady() { return !isAdShowing && Publisher::isAdReady(AdKind::AppOpen); }

void YrkAdAdapter::showRewarded() {
    isAdShowing = true;
    Publisher::showAd(AdKind::Rewarded);
}

void YrkAdAdapter::showInterstitial() {
    isAdShowing = true;
    Publisher::showAd(AdKind::Interstitial);
}

void YrkAdAdapter::showAppOpen(float timeout) {
    // Set before the request, so a time-out raised inside the call would clear the flag and not be
    // overwritten by it.
    isAdShowing = true;
    Publisher::showAppOpenAd(timeout);
}

void YrkAdAdapter::loadAndShowBanner() { Publisher::showBanner(); }

void YrkAdAdapter::displayBanner() { Publisher::showBanner(); }

void YrkAdAdapter::hideBanner() { Publisher::hideBanner(); }

// The platform's message is passed on with failures only; events without a case, such as
// ShowSucceeded, are dropped.
void YrkAdAdapter::onInterstitialEvent(AdReport event, const std::string& message) {
    switch (event) {
    case AdReport::Closed: report(interstitialCallback, AdCallbackType::Closed); break;
    case AdReport::LoadSucceeded: report(interstitialCallback, AdCallbackType::LoadSucceeded); break;
    case AdReport::LoadFailed: report(interstitialCallback, AdCallbackType::LoadFailed, message); break;
    case AdReport::ShowFailed: report(interstitialCallback, AdCallbackType::ShowFailed, message); break;
    default: break;
    }
}

void YrkAdAdapter::onRewardedEvent(AdReport event, const std::string& message) {
    switch (event) {
    case AdReport::ShowFailed: report(rewardedCallback, AdCallbackType::ShowFailed, message); break;
    case AdReport::Closed: report(rewardedCallback, AdCallbackType::Closed); break;
    case AdReport::LoadSucceeded: report(rewardedCallback, AdCallbackType::LoadSucceeded); break;
    case AdReport::LoadFailed: report(rewardedCallback, AdCallbackType::LoadFailed, message); break;
    case AdReport::Rewarded: report(rewardedCallback, AdCallbackType::Rewarded); break;
    default: break;
    }
}

void YrkAdAdapter::onBannerEvent(AdReport event, const std::string& message) {
    switch (event) {
    case AdReport::ShowSucceeded: report(bannerCallback, AdCallbackType::ShowSucceeded); break;
    case AdReport::LoadSucceeded: report(bannerCallback, AdCallbackType::LoadSucceeded); break;
    case AdReport::LoadFailed: report(bannerCallback, AdCallbackType::LoadFailed, message); break;
    default: break;
    }
}

void YrkAdAdapter::onAppOpenEvent(AdReport event, const std::string& message) {
    switch (event) {
    case AdReport::TimedOut:
        // Cleared before the report, so the callback already finds the flag down. The time-out
        // reaches the callback as ShowFailed without a message.
        isAdShowing = false;
        report(appOpenCallback, AdCallbackType::ShowFailed);
        break;
    case AdReport::ShowFailed: report(appOpenCallback, AdCallbackType::ShowFailed, message); break;
    case AdReport::ShowSucceeded: report(appOpenCallback, AdCallbackType::ShowSucceeded); break;
    case AdReport::Closed:
        // The callback runs while the flag is still set, so isAppOpenReady answers false inside
        // it. The delayed reset runs on unscaled time, which a paused game does not hold up, and
        // touches only the static flag, so it needs no living adapter.
        report(appOpenCallback, AdCallbackType::Closed);
        AdManager::instance().invoke([] { isAdShowing = false; }, 0.5f, Engine::TimeMode::Unscaled);
        break;
    case AdReport::LoadSucceeded: report(appOpenCallback, AdCallbackType::LoadSucceeded); break;
    case AdReport::LoadFailed: report(appOpenCallback, AdCallbackType::LoadFailed, message); break;
    default: break;
    }
}

} // namespace Keldo
