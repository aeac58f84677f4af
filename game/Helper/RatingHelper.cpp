/*
 * Keeps both values in memory and writes each change through to the settings store, so
 * canRequestRating reads no storage and depends on init having loaded them.
 */
#include "Helper/RatingHelper.h"

#include "engine/core/DeviceClock.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PlainSettings;

void RatingHelper::init() {
    // Days of the month start at 1, so the default 0 blocks no day.
    lastDayRequestRating_ = PlainSettings::getInt(kLastDayRequestKey, 0);
    alreadyRated_ = PlainSettings::getInt(kAlreadyRatedKey, 0) > 0;
}

bool RatingHelper::canRequestRating() {
    if (alreadyRated_) return false;
    return Engine::DeviceClock::now().day() != lastDayRequestRating_;
}

void RatingHelper::setDayRequestRating() {
    lastDayRequestRating_ = Engine::DeviceClock::now().day();
    PlainSettings::setInt(kLastDayRequestKey, lastDayRequestRating_);
    PlainSettings::save();
}

void RatingHelper::setRated() {
    alreadyRated_ = true;
    PlainSettings::setInt(kAlreadyRatedKey, 1);
    PlainSettings::save();
}

} // namespace Keldo
