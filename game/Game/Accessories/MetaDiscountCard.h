#pragma once
#include <functional>

namespace Keldo {

// Plays the discount-card effect above the run: a copy of the effect template under the global
// canvas, animated by its VfxBonusDiscountCard, which then runs onComplete and removes itself.
// Without the template (or the canvas) onComplete runs at once.
class MetaDiscountCard {
public:
    static constexpr const char* kTemplate = "Vfx/VfxBonusDiscountCard";
    static void showDiscountCard(std::function<void()> onComplete);
};

} // namespace Keldo
