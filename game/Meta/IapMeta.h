#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The lobby's purchase grant: on PurchaseSuccessEvent it counts the purchase, records one-time
// products and otherwise credits the paid product's package (a first diamond pack twice, the
// daily-login pass, the memberships) and adds its price to the deposit total. The pending
// purchase is cleared once granted. A purchase that succeeds while it is switched off is not
// granted.
class IapMeta : public Engine::Component, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr const char* kFirstPurchaseToast = "First purchase bonus: diamonds doubled!";
    static constexpr float kToastLifeTime = 1.5f;

    // The live copy, set when it starts; nullptr before.
    static IapMeta* instance() { return instance_.get(); }

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void OnEvent(PurchaseSuccessEvent e) override;

private:
    static inline Engine::Ref<IapMeta> instance_;
};

} // namespace Keldo
