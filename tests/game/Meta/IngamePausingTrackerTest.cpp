/*
 * Checks when the tracker forgets why the game is paused. A source is recorded with a delay after
 * which it resets, or with a delay of 0 and no timer; a newer source, a delayed reset and a return
 * to the foreground each change that state, and the tests read it between steps of world time.
 */
#include <gtest/gtest.h>

#include "Meta/IngamePausingTracker.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

class MetaIngamePausing : public ::testing::Test {
protected:
    void SetUp() override {
        tracker = world.create("Pausing")->addComponent<IngamePausingTracker>();
        world.step();
    }
    IngamePausingSource source() const { return tracker->pausingSource; }
    TestWorld world;
    IngamePausingTracker* tracker = nullptr;
};

TEST_F(MetaIngamePausing, ANewSourceCancelsTheEarlierReset) {
    EXPECT_EQ(IngamePausingTracker::instance(), tracker);
    tracker->setPausingSource(IngamePausingSource::Rating, 1.f);
    world.advance(0.5);
    tracker->setPausingSource(IngamePausingSource::Ad, 0.f);
    // By now 1.5 s have passed since Rating was recorded with a reset after 1 s; had that timer
    // survived, it would have cleared Ad.
    world.advance(1.0);
    EXPECT_EQ(source(), IngamePausingSource::Ad) << "a delay of 0 schedules nothing";
    EXPECT_TRUE(tracker->isPausedByIngameSource());

    tracker->resetPausingSourceDelayed(0.5f);
    world.advance(0.4);
    EXPECT_EQ(source(), IngamePausingSource::Ad);
    // 0.4 + 0.15 = 0.55 s, just past the delay of 0.5 s.
    world.advance(0.15);
    EXPECT_EQ(source(), IngamePausingSource::None);
}

TEST_F(MetaIngamePausing, ANoneRecordStartsNoTimerAndTheForegroundClearsOnTheNextFrame) {
    tracker->resetPausingSourceDelayed(0.5f);
    // The source is still None, so there is nothing a timer could clear.
    EXPECT_FALSE(tracker->hasPendingReset());

    tracker->setPausingSource(IngamePausingSource::Ad, 0.f);
    tracker->resetPausingSourceDelayed(0.5f);
    tracker->onApplicationPause(true);
    world.step();
    EXPECT_EQ(source(), IngamePausingSource::Ad) << "leaving the app changes nothing";
    tracker->onApplicationPause(false);
    EXPECT_EQ(source(), IngamePausingSource::Ad);
    world.step();
    EXPECT_EQ(source(), IngamePausingSource::None) << "back in the foreground: cleared one frame later";
}

} // namespace
