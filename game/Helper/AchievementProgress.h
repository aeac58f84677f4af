#pragma once
#include "AssetData/AchievementAsset.h"
#include "AssetData/EconomyEnums.h"

#include <string>

namespace Keldo {

// Long-term achievements: a cumulative progress value and the number of levels claimed per kind,
// read from the store on every call. A claim raises the level and never resets the value.
class AchievementProgress {
public:
    static constexpr const char* kValuePrefix = "Achievement_Value_";
    static constexpr const char* kLevelPrefix = "Achievement_Level_";

    static float getCurrentValue(AchievementType achievementID);
    static void setCurrentValue(AchievementType achievementID, float value);
    // Raises CheckNotificationEvent after storing.
    static void increasingValue(AchievementType achievementID, float value);
    static int getLevel(AchievementType achievementID);
    static void increasingLevel(AchievementType achievementID, int level);

    // The requirement of the level after the ones claimed.
    static float getValueRequired(const AchievementAsset& achievementAsset);
    static bool isReadyClaim(const AchievementAsset& achievementAsset);
    static bool isReachedMaxLevel(const AchievementAsset& achievementAsset);

    static std::string valueKey(AchievementType achievementID);
    static std::string levelKey(AchievementType achievementID);
};

} // namespace Keldo
