#pragma once

namespace Keldo {

// The player-versus-player winning streak and the best round crossed in party mode 1, in the
// preference store.
class HighScoreHelper {
public:
    static constexpr const char* kWinningStreakPvpKey = "HighScore_WinningStreakPvp";
    static constexpr const char* kBestCrossedRoundParty1Key = "HighScore_BestCrossedRoundParty1";

    static int getWinningStreakPvp();
    // The new streak.
    static int increaseWinningStreakPvp();
    static void resetWinningStreakPvp();
    static int getBestCrossedRoundParty1();
    // Stores round only when it beats the stored best.
    static void checkToSetBestCrossedRoundParty1(int round);
};

} // namespace Keldo
