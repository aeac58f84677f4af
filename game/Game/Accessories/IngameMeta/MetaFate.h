/*
 * Declares a singleton label that redraws itself from the player's balance, so the event serves
 * only as a signal and its content is ignored. It also remembers the last claimed fate, which has
 * no effect on the label.
 */
#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

struct FateAsset;

// The fate price label: one fate card, paid with fate-card currency while the run holds some.
class MetaFate : public SingletonBehaviour<MetaFate>, public IEventListener<OnIngameFateCardUpdatedEvent> {
public:
    KELDO_CLONEABLE(MetaFate)
    MetaFate() = default;

    Engine::Ref<Engine::Text> textPrice;

    void onEnable() override;
    void onDisable() override;
    void onStart() override { refresh(); }
    void onClaimFate(const FateAsset* fate) { claimed_ = fate; }
    void onClickButtonBuy() {}
    const FateAsset* claimedFate() const { return claimed_; }
    void OnEvent(OnIngameFateCardUpdatedEvent) override { refresh(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaFate(const MetaFate&) = default;

private:
    void refresh();
    // Held without ownership: the asset must outlive its use through claimedFate(). Null until the
    // first claim.
    const FateAsset* claimed_ = nullptr;
};

} // namespace Keldo
