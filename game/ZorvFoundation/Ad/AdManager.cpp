#include "ZorvFoundation/Ad/AdManager.h"

#include "Helper/AnalyticsLogger.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using Engine::AdKind;
using Engine::AdReport;
using Engine::Publisher;

namespace {

constexpr const char* kNetwork = "Yrk";

Engine::Ref<AdManager>& made() {
    static Engine::Ref<AdManager> manager;
    return manager;
}

std::function<void(bool)>& runPauseHook() {
    static std::function<void(bool)> hook;
    return hook;
}

} // namespace

AdManager& AdManager::instance() {
    if (AdManager* alive = made().get()) return *alive;
    Engine::GameObject* object = Engine::GameObject::create("AdManager");
    object->dontDestroyOnLoad();
    AdManager* manager = object->addComponent<AdManager>();
    made() = Engine::Ref<AdManager>(manager);
    return *manager;
}

void AdManager::startupInit() {
    StringUtils::scheduledCallback(kStartDelaySeconds, [] { AdManager::instance().initAds(); });
}

void AdManager::initAds() {
    if (isAdsInitStarted_) return;
    isAdsInitStarted_ = true;
    Engine::Ref<AdManager> self(this);
    Publisher::setAdListener(AdKind::Rewarded, [self](AdReport report, const std::string& error) {
        if (!error.empty()) Engine::Log::info("AdManager: rewarded advert: " + error);
        if (AdManager* m = self.get()) m->onRewardedReport(report);
    });
    Publisher::setAdListener(AdKind::Interstitial, [self](AdReport report, const std::string& error) {
        if (!error.empty()) Engine::Log::info("AdManager: interstitial advert: " + error);
        if (AdManager* m = self.get()) m->onInterstitialReport(report);
    });
    Engine::Log::info(std::string("AdManager: adverts served by ") + kNetwork);
    loadRewarded();
    loadInterstitialAd();
}

void AdManager::onDestroy() {
    if (made().get() != this) return;
    Publisher::setAdListener(AdKind::Rewarded, {});
    Publisher::setAdListener(AdKind::Interstitial, {});
}

bool AdManager::isRewardedAdReady() {
    return instance().isAdsInitStarted_ && Publisher::isAdReady(AdKind::Rewarded);
}

bool AdManager::isInterstitialAdReady() {
    return instance().isAdsInitStarted_ && Publisher::isAdReady(AdKind::Interstitial);
}

void AdManager::loadRewarded() {
    if (instance().isAdsInitStarted_) Publisher::loadAd(AdKind::Rewarded);
}

void AdManager::loadInterstitialAd() {
    AdManager& m = instance();
    if (!m.isAdsInitStarted_ || m.isInterstitialLoading_) return;
    m.isInterstitialLoading_ = true;
    Publisher::loadAd(AdKind::Interstitial);
}

void AdManager::setRunPauseHook(std::function<void(bool)> hook) { runPauseHook() = std::move(hook); }

void AdManager::pauseRun(bool paused) {
    if (runPauseHook()) runPauseHook()(paused);
}

void AdManager::showRewardedVideo(std::function<void(bool)> callback) {
    if (!isRewardedAdReady()) return;
    AdManager& m = instance();
    m.isRewardGiven_ = false;
    m.rewardedResultCallback_ = std::move(callback);
    m.rewardedOnScreen_ = true;
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    m.pauseRun(true);
    Publisher::showAd(AdKind::Rewarded);
    AnalyticsLogger::logEventShowAd(kNetwork, "Rewarded");
}

void AdManager::onRewardedReport(AdReport report) {
    switch (report) {
    case AdReport::Rewarded:
        isRewardGiven_ = true;
        invoke([this] { finishRewarded(true); }, 0.f, Engine::TimeMode::Unscaled);
        break;
    case AdReport::ShowFailed: invoke([this] { finishRewarded(false); }, 0.f, Engine::TimeMode::Unscaled); break;
    case AdReport::Closed:
        loadRewarded();
        invoke(
            [this] {
                if (!isRewardGiven_) finishRewarded(false);
            },
            kRewardGraceSeconds, Engine::TimeMode::Unscaled);
        break;
    default: break;
    }
}

void AdManager::finishRewarded(bool paid) {
    std::function<void(bool)> callback = std::move(rewardedResultCallback_);
    rewardedResultCallback_ = nullptr;
    if (callback) callback(paid);
    // A late reward after the answer is silent: the advert was already taken off.
    if (!rewardedOnScreen_) return;
    rewardedOnScreen_ = false;
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded);
    pauseRun(false);
}

void AdManager::showInterstitialAd(std::function<void()> finishCallback) {
    if (!isInterstitialAdReady()) {
        if (finishCallback) finishCallback();
        return;
    }
    AdManager& m = instance();
    m.interstitialFinishCallback_ = std::move(finishCallback);
    m.interstitialOnScreen_ = true;
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Interstitial);
    m.pauseRun(true);
    Publisher::showAd(AdKind::Interstitial);
    AnalyticsLogger::logEventShowAd(kNetwork, "Interstitial");
}

void AdManager::onInterstitialReport(AdReport report) {
    switch (report) {
    case AdReport::LoadSucceeded:
    case AdReport::LoadFailed: isInterstitialLoading_ = false; break;
    case AdReport::ShowFailed: invoke([this] { finishInterstitial(); }, 0.f, Engine::TimeMode::Unscaled); break;
    case AdReport::Closed:
        invoke([this] { finishInterstitial(); }, 0.f, Engine::TimeMode::Unscaled);
        loadInterstitialAd();
        break;
    default: break;
    }
}

void AdManager::finishInterstitial() {
    std::function<void()> callback = std::move(interstitialFinishCallback_);
    interstitialFinishCallback_ = nullptr;
    if (interstitialOnScreen_) {
        interstitialOnScreen_ = false;
        AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Interstitial);
        pauseRun(false);
    }
    if (callback) callback();
}

} // namespace Keldo
