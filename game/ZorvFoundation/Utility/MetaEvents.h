#pragma once
#include <string>

#include "AssetData/EconomyEnums.h"
#include "ZorvFoundation/Ad/AdFormat.h"
#include "ZorvFoundation/Utility/Device.h"
#include "ZorvFoundation/Utility/EventRecord.h"

namespace Keldo {

// Records of purchases, adverts and settings.

// The pending in-app purchase succeeded.
struct PurchaseSuccessEvent {
    PackageType packageType{};
    // Fills packageType from the pending purchase kept by StorePurchases, then raises.
    static void trigger();
};

// The payment for the pending product failed, or the product was missing from the bought items.
struct PurchaseFailedEvent {
    std::string pid;
};

// The subscribed flag of that subscription product changed.
struct SubscriptionChangedEvent {
    std::string pid;
};

// A full-screen advert of that kind starts showing or has closed.
struct AdActionEvent {
    enum class AdAction { Show = 0, Hide = 1 };
    AdAction adAction{};
    AdFormat adFormat{};
    static void trigger(AdAction adAction, AdFormat adFormat) {
        auto& shared = sharedRecord<AdActionEvent>();
        shared.adAction = adAction;
        shared.adFormat = adFormat;
        EventBus::TriggerEvent(shared);
    }
};

struct UpdateSoundFxVolumeEvent {};
struct UpdateMusicVolumeEvent {};

struct ScreenOrientationChangedEvent {
    DisplayOrientation screenOrientation = DisplayOrientation::Portrait;
};

// Heard by the start scene's loader; nothing raises it.
struct IapItemLoadedEvent {};

} // namespace Keldo
