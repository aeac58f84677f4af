/*
 * Checks that a TestWorld turns error lines nobody claimed, and claims nothing matched, into test
 * failures. Each helper lets its world end inside EXPECT_NONFATAL_FAILURE, which passes only if
 * exactly one non-fatal failure with the given text was reported. The last test uses a world
 * directly, so there a failure of any kind counts.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Assert.h"
#include "engine/scene/Component.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using namespace Keldo::Engine::Testing;

namespace {

class Thrower : public Component {
public:
    // The exception does not escape world.step(): it ends up as an error line containing "threw:
    // boom".
    void update(float) override { throw std::runtime_error("boom"); }
};

// EXPECT_NONFATAL_FAILURE takes one statement with no top-level comma, so each case is a function
// that builds its own world.
void throwOnFirstUpdate() {
    TestWorld world;
    world.create("thrower")->addComponent<Thrower>();
    world.step();
}

void logStray() {
    TestWorld world;
    Log::error("stray");
}

void failAnAssert() {
    TestWorld world;
    // The assert throws after logging, so it is swallowed here to leave the error line as the only
    // cause of failure.
    try {
        KELDO_ASSERT(false, "a programmer error");
    } catch (const AssertionFailure&) {
    }
}

void claimForTheWorld() {
    TestWorld world;
    world.expectError("never logged");
}

void claimForABlock() {
    TestWorld world;
    ExpectError claim(world, "never logged either");
}

void logAClaimedAndAnUnclaimedLine() {
    TestWorld world;
    world.expectError("expected");
    Log::error("the expected one");
    Log::error("another one");
}

void logAfterTheBlockClaimEnded() {
    TestWorld world;
    {
        // Both lines contain "boom", so only the end of this scope can leave the second one
        // unclaimed.
        ExpectError claim(world, "boom");
        Log::error("boom inside");
    }
    Log::error("boom after");
}

} // namespace

TEST(TestWorldErrors, AnUnclaimedErrorLineFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(throwOnFirstUpdate(), "unclaimed error line");
    EXPECT_NONFATAL_FAILURE(logStray(), "stray");
}

TEST(TestWorldErrors, AFailedAssertIsAnErrorLine) { EXPECT_NONFATAL_FAILURE(failAnAssert(), "a programmer error"); }

TEST(TestWorldErrors, AClaimThatNothingMatchedFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(claimForTheWorld(), "\"never logged\" before the world ended");
    EXPECT_NONFATAL_FAILURE(claimForABlock(), "\"never logged either\" inside the block");
}

TEST(TestWorldErrors, AClaimTakesOnlyTheLinesThatContainItsFragment) {
    EXPECT_NONFATAL_FAILURE(logAClaimedAndAnUnclaimedLine(), "another one");
}

TEST(TestWorldErrors, ABlockClaimEndsWithItsBlock) { EXPECT_NONFATAL_FAILURE(logAfterTheBlockClaimEnded(), "boom after"); }

TEST(TestWorldErrors, ClaimedLinesPassAndStayReadable) {
    TestWorld world;
    world.expectError("threw: boom");
    world.create("thrower")->addComponent<Thrower>();
    // One claim covers however many matching lines these steps log.
    world.steps(3);
    {
        ExpectError claim(world, "by hand");
        Log::error("logged by hand");
    }
    Log::warning("a warning is never strict");
    // Claiming a line does not remove it from what logged() searches.
    EXPECT_TRUE(world.logged("update of a component on 'thrower' threw: boom"));
    EXPECT_TRUE(world.logged("a warning is never strict"));
}
