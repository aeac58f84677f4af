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
        // The advert-free purchase is cached class-wide: a world before this one may have bought it.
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

TEST(FreshStart, AnAdFreePurchaseOfOneWorldIsNotTheNextWorlds) {
    {
        TestWorld world;
        Keldo::StorePurchases::setPurchasedAdFree();
        EXPECT_TRUE(Keldo::StorePurchases::isAdsFree());
    }
    TestWorld world;
    EXPECT_FALSE(Keldo::StorePurchases::isAdsFree());
}

} // namespace
