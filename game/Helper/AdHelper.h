#pragma once
#include <functional>
#include <string>

namespace Keldo {

// The one gate through which the game shows rewarded and interstitial adverts.
class AdHelper {
public:
    static constexpr const char* kTicketUsedText = "A Free Ad Ticket was used";
    static constexpr const char* kNoAdText = "No advert is available right now";
    static constexpr float kToastLifeTime = 1.5f;

    // A free-advert ticket is spent first (toast, onSuccess at once); an ad-free player gets
    // onSuccess at once; otherwise a rewarded advert: onSuccess when it paid, onFailed when it did
    // not. With no advert ready: a toast and neither call-back. Either call-back may be empty.
    static void showRewardedVideoValidated(const std::string& itemId, std::function<void()> onSuccess,
                                           std::function<void()> onFailed);
    // An interstitial unless ad-free or none is ready; finishCallback runs when it ended, or at once.
    static void showInterstitialAdValidated(std::function<void()> finishCallback);
    static void checkForShowingPopupRemoveAd(std::function<void()> finishCallback) {
        if (finishCallback) finishCallback();
    }
};

} // namespace Keldo
