/*
 * Keeps a running value and a level for each achievement kind in the preference store and compares
 * them with the limits in an achievement asset. Progress enters through increasingValue, which
 * reads, adds, saves and then triggers the notification check. The claim test and the
 * maximum-level test are separate: neither looks at the other's limit.
 */
#include "Helper/AchievementProgress.h"

#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

// The enumerator's name is part of the stored key, so renaming one leaves its saved progress
// behind under the old name.
std::string AchievementProgress::valueKey(AchievementType achievementID) {
    return std::string(kValuePrefix) + std::string(enumName(achievementID));
}

std::string AchievementProgress::levelKey(AchievementType achievementID) {
    return std::string(kLevelPrefix) + std::string(enumName(achievementID));
}

float AchievementProgress::getCurrentValue(AchievementType achievementID) {
    return PreferenceStore::getFloat(valueKey(achievementID), 0.f);
}

void AchievementProgress::setCurrentValue(AchievementType achievementID, float value) {
    PreferenceStore::setFloat(valueKey(achievementID), value);
    PreferenceStore::save();
}

// The sum is stored before the trigger, so a listener that reads the value sees the new total.
void AchievementProgress::increasingValue(AchievementType achievementID, float value) {
    setCurrentValue(achievementID, getCurrentValue(achievementID) + value);
    CheckNotificationEvent::trigger();
}

int AchievementProgress::getLevel(AchievementType achievementID) {
    return PreferenceStore::getInt(levelKey(achievementID), 0);
}

void AchievementProgress::increasingLevel(AchievementType achievementID, int level) {
    PreferenceStore::setInt(levelKey(achievementID), getLevel(achievementID) + level);
    PreferenceStore::save();
}

// The claimed count is itself the index: with 2 levels claimed, the requirement is getValue(2).
float AchievementProgress::getValueRequired(const AchievementAsset& achievementAsset) {
    return achievementAsset.requireValue.getValue(getLevel(achievementAsset.achievementType));
}

bool AchievementProgress::isReadyClaim(const AchievementAsset& achievementAsset) {
    return getCurrentValue(achievementAsset.achievementType) >= getValueRequired(achievementAsset);
}

bool AchievementProgress::isReachedMaxLevel(const AchievementAsset& achievementAsset) {
    return getLevel(achievementAsset.achievementType) >= achievementAsset.maxLevel;
}

} // namespace Keldo
