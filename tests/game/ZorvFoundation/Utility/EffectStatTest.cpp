/*
 * Checks that EffectStat setters change the record they are called on and return a separate copy.
 */
#include <gtest/gtest.h>

#include "ZorvFoundation/Utility/EffectStat.h"

using namespace Keldo;

namespace {
struct SkillAsset {
    EffectStat stat{StackType::StackTime, 10, 3, 8};
};
} // namespace

TEST(EffectStatTest, SettersChangeTheHeldRecordAndHandBackAnIndependentCopy) {
    SkillAsset asset;
    EffectStat copy = asset.stat.setValue(25);
    EXPECT_EQ(asset.stat.value, 25);
    EXPECT_EQ(copy, asset.stat);

    copy.setDuration(99);
    copy.setCooldown(1);
    EXPECT_EQ(asset.stat, (EffectStat{StackType::StackTime, 25, 3, 8}));

    // The second setter acts on the copy returned by the first, so the asset takes the duration -1
    // but keeps its cooldown of 8.
    EffectStat chained = asset.stat.setDuration(-1).setCooldown(0);
    EXPECT_EQ(asset.stat.duration, -1);
    EXPECT_EQ(asset.stat.cooldown, 8);
    EXPECT_EQ(chained.cooldown, 0);

    EffectStat cloned = asset.stat.clone();
    cloned.setValue(0);
    EXPECT_EQ(asset.stat.value, 25);
}
