#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// At lobby start: 0.5 s later, after a won run and while a rating may be asked, queues the
// rating request.
class ShowingRatingMeta : public Engine::Component {
public:
    KELDO_CLONEABLE(ShowingRatingMeta)
    ShowingRatingMeta() = default;

    static constexpr float kDelay = 0.5f;

    void onStart() override;

protected:
    ShowingRatingMeta(const ShowingRatingMeta&) = default;

private:
    Engine::Sequence queueRating();
};

} // namespace Keldo
