#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// At lobby start, from the second launch of the app on: 0.5 s later queues the daily reward, then
// the daily deal, each when a step of it is available; it removes itself when the lobby queue
// next empties.
class StartupPopupQueuingMeta : public Engine::Component {
public:
    KELDO_CLONEABLE(StartupPopupQueuingMeta)
    StartupPopupQueuingMeta() = default;

    static constexpr float kDelay = 0.5f;

    void onStart() override;

protected:
    StartupPopupQueuingMeta(const StartupPopupQueuingMeta&) = default;

private:
    Engine::Sequence queueStartupPopups();
};

} // namespace Keldo
