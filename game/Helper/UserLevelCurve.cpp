#include "Helper/UserLevelCurve.h"

#include <algorithm>
#include <cmath>

namespace Keldo {

namespace {
// Past this the single-precision curve no longer rises from one level to the next; a total
// beyond its start (only a counter at its limit gets there) stays on it.
constexpr int64_t kTopLevel = int64_t(1) << 20;

int64_t levelStart(int64_t level) {
    return 12 * static_cast<int64_t>(std::floor(std::pow(static_cast<float>(level), 1.5f))) + 50;
}
} // namespace

int UserLevelCurve::getXpOfLevel(int level) {
    if (level <= 0) return 0;
    return static_cast<int>(levelStart(level));
}

int UserLevelCurve::xpToLevelRounded(int64_t xp) {
    if (xp >= levelStart(kTopLevel)) return static_cast<int>(kTopLevel);
    // Starting near the answer keeps a huge stored total from walking the curve for hours; the
    // thresholds rise strictly, so the result equals a walk from level 2.
    const float estimate = std::pow(std::max(0.f, (static_cast<float>(xp) - 50.f) / 12.f), 2.f / 3.f);
    int64_t level = std::max<int64_t>(1, static_cast<int64_t>(estimate) - 2);
    while (level > 1 && levelStart(level) > xp) --level;
    while (levelStart(level + 1) <= xp) ++level;
    return static_cast<int>(level);
}

float UserLevelCurve::xpToLevel(int64_t xp) {
    const int level = xpToLevelRounded(xp);
    if (level == kTopLevel) return static_cast<float>(level);
    const float start = level == 1 ? 0.f : static_cast<float>(levelStart(level));
    const float next = static_cast<float>(levelStart(int64_t(level) + 1));
    return static_cast<float>(level) + (static_cast<float>(xp) - start) / (next - start);
}

int UserLevelCurve::getXpPerCardGrade(Grade grade) {
    switch (grade) {
    case Grade::Rare: return 8;
    case Grade::Epic: return 15;
    case Grade::Legendary: return 106;
    default: return 3;
    }
}

} // namespace Keldo
