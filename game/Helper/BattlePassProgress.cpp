/*
 * Turns a stored XP total into a battle-pass level and keeps the claimed flags and the reward
 * table. Writes go through setXp, which refreshes the cached fractional level along with the
 * store, so the level getters read no preferences. init must run before those getters are used,
 * because the cache starts at 0 and not at the stored level.
 */
#include "Helper/BattlePassProgress.h"

#include "ZorvFoundation/Utility/Saturated.h"
#include <algorithm>
#include <cmath>

#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

namespace {
// The threshold is truncated to whole XP: level 2 needs 25, level 3 needs 57 (25 * 2^1.2 = 57.4)
// and level 4 needs 93.
int64_t xpToReach(int64_t level) {
    if (level < 2) return 0;
    return static_cast<int64_t>(25.f * std::pow(static_cast<float>(level - 1), 1.2f));
}

// The level whose band holds xp. Starting near the answer keeps a huge stored total from walking
// the curve for hours; the thresholds rise strictly, so the result equals a walk from level 1.
// Past this the single-precision curve no longer rises from one level to the next; a total
// beyond its threshold (only a counter at its limit gets there) stays on it.
constexpr int64_t kTopLevel = int64_t(1) << 20;

// Inverts the curve by estimate and then corrects against the truncated thresholds. For 60 XP the
// estimate is about 3.07, the walk starts at 1 and climbs past 25 and 57, then stops at level 3
// because level 4 needs 93.
int64_t levelOf(int64_t xp) {
    if (xp >= xpToReach(kTopLevel)) return kTopLevel;
    // The clamp to 0 matters for a negative total: a negative base with a fractional power gives
    // NaN, which has no valid integer conversion.
    const float estimate = 1.f + std::pow(std::max(0.f, static_cast<float>(xp) / 25.f), 1.f / 1.2f);
    int64_t level = std::max<int64_t>(1, static_cast<int64_t>(estimate) - 2);
    while (level > 1 && xp < xpToReach(level)) --level;
    while (xp >= xpToReach(level + 1)) ++level;
    return level;
}
} // namespace

void BattlePassProgress::init() { level_ = xpToLevel(getXp()); }

int64_t BattlePassProgress::getXp() { return PreferenceStore::getLong(kXpKey, 0); }

void BattlePassProgress::setXp(int64_t xp) {
    level_ = xpToLevel(xp);
    PreferenceStore::setLong(kXpKey, xp);
    PreferenceStore::save();
}

// The saturated sum holds the total at the integer limit, where a plain addition would overflow.
void BattlePassProgress::addXp(int64_t xp) { setXp(saturatedAdd(getXp(), xp)); }

// The fraction is the share of the current band already filled: 60 XP gives 3 + (60 - 57) / (93 -
// 57), about 3.08.
float BattlePassProgress::xpToLevel(int64_t xp) {
    const int64_t level = levelOf(xp);
    // The top level has no band above it to measure, and equal thresholds there would make the
    // divisor 0.
    if (level == kTopLevel) return static_cast<float>(level);
    const float start = static_cast<float>(xpToReach(level));
    const float next = static_cast<float>(xpToReach(level + 1));
    return static_cast<float>(level) + (static_cast<float>(xp) - start) / (next - start);
}

int BattlePassProgress::xpToLevelRounded(int64_t xp) { return static_cast<int>(levelOf(xp)); }

int BattlePassProgress::getXpOfLevel(int level) { return static_cast<int>(xpToReach(level)); }

std::string BattlePassProgress::claimedKey(BattlePassTier tier, int index) {
    return StringUtils::FormatString(kClaimedKeyFormat, enumName(tier), index);
}

void BattlePassProgress::setClaimed(BattlePassTier tier, int index) {
    PreferenceStore::setBool(claimedKey(tier, index), true);
    PreferenceStore::save();
}

bool BattlePassProgress::isClaimed(BattlePassTier tier, int index) { return PreferenceStore::getBool(claimedKey(tier, index), false); }

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Rows are in level order without gaps: row i holds level i + 1.
const std::vector<BattlePassRewardInfo>& BattlePassProgress::listReward() {
    using R = RewardType;
    auto row = [](int level, PackageItem free, PackageItem standard, PackageItem premium) {
        return BattlePassRewardInfo{level, free, standard, premium};
    };
    // itemId stays 0 except for the hero fragments of level 15, where the row gives 10 fragments
    // with item id 9.
    auto item = [](R type, int amount, int itemId = 0) { return PackageItem(type, amount, itemId); };
    static const std::vector<BattlePassRewardInfo> rows = {
        row(1, item(R::Gold, 300), item(R::Gold, 1500), item(R::Gold, 3000)),
        row(2, item(R::Diamond, 30), item(R::Gold, 2000), item(R::Diamond, 300)),
        row(3, item(R::Gold, 400), item(R::NormalChest, 1), item(R::SpecialChest, 1)),
        row(4, item(R::EquipmentAdvancementStone, 3), item(R::EquipmentAdvancementStone, 10), item(R::Diamond, 500)),
        row(5, item(R::Diamond, 50), item(R::Diamond, 200), item(R::Diamond, 800)),
        row(6, item(R::Gold, 500), item(R::NormalChest, 2), item(R::SpecialChest, 2)),
        row(7, item(R::EquipmentAdvancementStone, 5), item(R::Gold, 3000), item(R::EquipmentAdvancementStone, 20)),
        row(8, item(R::Diamond, 70), item(R::Diamond, 300), item(R::SpecialChest, 3)),
        row(9, item(R::Gold, 600), item(R::NormalChest, 3), item(R::Diamond, 1000)),
        row(10, item(R::Diamond, 100), item(R::Gold, 5000), item(R::EquipmentAdvancementStone, 30)),
        row(11, item(R::EquipmentAdvancementStone, 5), item(R::EquipmentAdvancementStone, 15), item(R::SpecialChest, 4)),
        row(12, item(R::Gold, 800), item(R::Diamond, 400), item(R::Diamond, 1500)),
        row(13, item(R::NormalChest, 1), item(R::NormalChest, 4), item(R::SpecialChest, 5)),
        row(14, item(R::Diamond, 120), item(R::Gold, 7000), item(R::EquipmentAdvancementStone, 40)),
        row(15, item(R::SpecialChest, 1), item(R::Diamond, 600), item(R::HeroFragment, 10, 9)),
    };
    return rows;
}

} // namespace Keldo
