// The game's statics that outlive a test, started afresh in every test world as a new process
// would start them (see TestWorld::addFreshStart).
#include "Helper/RatingHelper.h"
#include "engine/testing/TestWorld.h"

namespace {

using Keldo::Engine::Testing::TestWorld;

const bool registered = [] {
    TestWorld::addFreshStart([] { Keldo::RatingHelper::init(); });
    return true;
}();

} // namespace

#include <gtest/gtest.h>

namespace {

TEST(FreshStart, WhatOneWorldRatedIsForgottenByTheNext) {
    {
        TestWorld world;
        Keldo::RatingHelper::setRated();
        EXPECT_FALSE(Keldo::RatingHelper::canRequestRating());
    }
    TestWorld world;
    EXPECT_FALSE(Keldo::RatingHelper::alreadyRated());
    EXPECT_TRUE(Keldo::RatingHelper::canRequestRating());
}

} // namespace
