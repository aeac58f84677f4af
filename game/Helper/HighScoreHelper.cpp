/*
 * Keeps two integer records in the preference store and reads them from it on each call, a missing
 * entry counting as 0. A change is saved before the method returns.
 */
#include "Helper/HighScoreHelper.h"

#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

int HighScoreHelper::getWinningStreakPvp() { return PreferenceStore::getInt(kWinningStreakPvpKey, 0); }

int HighScoreHelper::increaseWinningStreakPvp() {
    const int streak = getWinningStreakPvp() + 1;
    PreferenceStore::setInt(kWinningStreakPvpKey, streak);
    PreferenceStore::save();
    return streak;
}

void HighScoreHelper::resetWinningStreakPvp() {
    // With the key gone the getter falls back to 0, so the next increase gives 1.
    PreferenceStore::deleteKey(kWinningStreakPvpKey);
    PreferenceStore::save();
}

int HighScoreHelper::getBestCrossedRoundParty1() { return PreferenceStore::getInt(kBestCrossedRoundParty1Key, 0); }

void HighScoreHelper::checkToSetBestCrossedRoundParty1(int round) {
    if (round <= getBestCrossedRoundParty1()) return;
    PreferenceStore::setInt(kBestCrossedRoundParty1Key, round);
    PreferenceStore::save();
}

} // namespace Keldo
