/*
 * Ties two run-event subscriptions to the component's enabled time; only the boss event leads to a
 * message.
 */
#pragma once
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/scene/Component.h"

namespace Keldo {

// Warns of a boss with the in-run toast when one spawns.
class MetaIngameToast : public Engine::Component,
                        public IEventListener<OnNewRoundStart>,
                        public IEventListener<OnBossSpawnedEvent> {
public:
    KELDO_CLONEABLE(MetaIngameToast)
    MetaIngameToast() = default;

    // A string literal lives for the whole program, so the pointer stays valid however long a
    // toast uses it.
    static constexpr const char* kBossWarning = "A boss approaches!";

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnNewRoundStart) override {}
    void OnEvent(OnBossSpawnedEvent) override;

protected:
    MetaIngameToast(const MetaIngameToast&) = default;
};

} // namespace Keldo
