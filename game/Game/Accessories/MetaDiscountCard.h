#pragma once
#include <functional>
#include <string>

namespace Keldo {

// Plays the discount-card effect above the run: a copy of the effect template under the global
// canvas, which removes itself after kSeconds; onComplete runs then. Without the template (or the
// canvas) onComplete runs at once.
class MetaDiscountCard {
public:
    static constexpr const char* kTemplate = "Vfx/VfxBonusDiscountCard";
    static constexpr float kSeconds = 1.2f;
    static void showDiscountCard(std::function<void()> onComplete);
};

} // namespace Keldo
