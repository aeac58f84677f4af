// The game's statics that outlive a test, started afresh in every test world as a new process
// would start them (see TestWorld::addFreshStart).
#include "Helper/HeroRoster.h"
#include "Helper/RatingHelper.h"
#include "Helper/RelicRoster.h"
#include "Helper/StorePurchases.h"
#include "engine/testing/TestWorld.h"

namespace {

using Keldo::Engine::Testing::TestWorld;

const bool registered = [] {
    TestWorld::addFreshStart([] {
        Keldo::RatingHelper::init();
        Keldo::HeroRoster::unpublish();
        Keldo::RelicRoster::unpublish();
        // The advert-free flag is cached from the store; a fresh store has none.
        Keldo::StorePurchases::refreshAdFreeCache();
    });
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

TEST(FreshStart, AnAdvertFreePurchaseOfOneWorldIsForgottenByTheNext) {
    {
        TestWorld world;
        Keldo::StorePurchases::setPurchasedAdFree();
        EXPECT_TRUE(Keldo::StorePurchases::isAdsFree());
    }
    TestWorld world;
    EXPECT_FALSE(Keldo::StorePurchases::isAdsFree());
}

} // namespace
