#pragma once
#include <vector>

#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The lobby's purchase grant: on PurchaseSuccessEvent it counts the purchase and credits the paid
// product's package (a first diamond pack twice; the daily-login pass also opens its track; a
// membership pays its package with today's reward, and bought again while active extends its days;
// a one-time product only the first time it is recorded) and adds its price to the deposit total. The pending
// purchase is cleared once granted. It listens from creation to destruction, so a purchase is
// granted while the component is switched off too; grantCount tells the purchase front that a
// grant happened.
class IapMeta : public Engine::Component, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr const char* kFirstPurchaseToast = "First purchase bonus: diamonds doubled!";
    static constexpr float kToastLifeTime = 1.5f;
    static constexpr const char* kRewardDescription = "Thank you for your purchase!";
    static constexpr int kRemoveAdDiamonds = 3500;
    static constexpr int kRemoveAdTickets = 10;

    // Paid with every purchase of the remove-adverts product, beside its package.
    static const std::vector<PackageItem>& removeAdBonus();

    // The live copy, set when it starts; nullptr before.
    static IapMeta* instance() { return instance_.get(); }

    // Purchases granted by any copy during this process.
    static int grantCount() { return grantCount_; }

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;
    void OnEvent(PurchaseSuccessEvent e) override;

private:
    static inline Engine::Ref<IapMeta> instance_;
    static inline int grantCount_ = 0;
    bool listening_ = false;
};

} // namespace Keldo
