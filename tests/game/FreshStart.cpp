// The game's statics that outlive a test, started afresh in every test world as a new process
// would start them (see TestWorld::addFreshStart).
#include "Helper/HeroRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/RatingHelper.h"
#include "Helper/RelicRoster.h"
#include "Helper/StorePurchases.h"
#include "engine/testing/TestWorld.h"

namespace {

using Keldo::Engine::Testing::TestWorld;

// A counter as a new process has it: no value and no key until its init.
template <typename T> void freshCounter() {
    T& counter = T::instance();
    counter.mPrefKey.reset();
    counter.instanceValue = 0;
}

const bool registered = [] {
    TestWorld::addFreshStart([] {
        Keldo::RatingHelper::init();
        Keldo::HeroRoster::unpublish();
        Keldo::RelicRoster::unpublish();
        freshCounter<Keldo::ResourceDiamond>();
        freshCounter<Keldo::ResourceCoin>();
        freshCounter<Keldo::ResourceFreeAdTicket>();
        freshCounter<Keldo::ResourceGoldenKey>();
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


// A test that leaves free-advert tickets behind must not pay the next test's adverts with them.
TEST(FreshStart, TheCountersOneWorldFilledAreEmptyInTheNext) {
    {
        TestWorld world;
        Keldo::ResourceFreeAdTicket::instance().init();
        Keldo::ResourceFreeAdTicket::setValue(7);
        Keldo::ResourceDiamond::instance().init();
        Keldo::ResourceDiamond::setValue(50);
    }
    TestWorld world;
    EXPECT_EQ(Keldo::ResourceFreeAdTicket::value(), 0);
    EXPECT_EQ(Keldo::ResourceDiamond::value(), 0);
}

} // namespace
