#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// At lobby start after a lost run, while the mythic sale's days have not begun: 0.8 s later
// queues the mythic sale offer.
class MetaShowMythicSaleOnFail : public Engine::Component {
public:
    KELDO_CLONEABLE(MetaShowMythicSaleOnFail)
    MetaShowMythicSaleOnFail() = default;

    static constexpr float kDelay = 0.8f;

    void onStart() override;

protected:
    MetaShowMythicSaleOnFail(const MetaShowMythicSaleOnFail&) = default;
};

} // namespace Keldo
