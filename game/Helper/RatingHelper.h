#pragma once

namespace Keldo {

// When the game may ask the player to rate it. Both values live in the plain settings store;
// only the day of the month of the last request is kept, so a request on the 5th blocks every
// 5th until a request on another day replaces it.
class RatingHelper {
public:
    static constexpr const char* kAlreadyRatedKey = "Rating_AlreadyRated";
    static constexpr const char* kLastDayRequestKey = "Rating_LastDayRequest";

    // After SettingsStore::init, before the first canRequestRating.
    static void init();
    static bool canRequestRating();
    static void setDayRequestRating();
    static void setRated();

    static bool alreadyRated() { return alreadyRated_; }
    static int lastDayRequestRating() { return lastDayRequestRating_; }

private:
    static inline bool alreadyRated_ = false;
    static inline int lastDayRequestRating_ = 0;
};

} // namespace Keldo
