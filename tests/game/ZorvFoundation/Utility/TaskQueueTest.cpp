/*
 * Checks that a TaskQueue starts its tasks one by one, waits a gap between them and runs a
 * completion action once it has run out. Tasks write to a shared journal as they start, and held
 * ones leave their completion call in a map, so finish can fire it later, twice, or after the
 * queue was cleared or destroyed. Comparing the whole journal checks the order and also that
 * nothing extra ran. The gap and timed tests move time by advancing the TestWorld.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "ZorvFoundation/Utility/TaskQueue.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;
using Lines = std::vector<std::string>;

namespace {
class TaskQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lists are replaced before InitScript is created and stepped, so whatever it reads
        // from them is already empty; TearDown puts them back.
        StartupLists::replace(StartupWork{});
        world.create("boot")->addComponent<InitScript>();
        world.step();
    }
    void TearDown() override { StartupLists::restore(); }

    // A task that notes its start and keeps its completion call for the test to make.
    std::shared_ptr<QueuedTask> held(const std::string& name) {
        return std::make_shared<QueuedTask>([this, name](std::function<void()> done) {
            journal.push_back(name);
            // Starting a second task under the same name would overwrite this call, so names must
            // differ within a test.
            pending[name] = std::move(done);
        });
    }
    std::shared_ptr<QueuedTask> immediate(const std::string& name) {
        return std::make_shared<QueuedTask>([this, name](std::function<void()> done) {
            journal.push_back(name);
            // The report comes while the queue is still inside the task's start, so the queue is
            // re-entered here.
            done();
        });
    }
    void finish(const std::string& name) {
        // Noted before the call, because the call may start the next task at once: "~A" must come
        // ahead of "B". The stored call is not erased, so a test can fire it again; at() throws
        // for a task that never started.
        journal.push_back("~" + name);
        pending.at(name)();
    }
    std::function<void()> noteDone() {
        return [this] { journal.push_back("done"); };
    }

    TestWorld world;
    Lines journal;
    std::map<std::string, std::function<void()>> pending;
};
} // namespace

TEST_F(TaskQueueTest, RunsTasksOneAtATimeInTheOrderAdded) {
    TaskQueue queue(0);
    queue.setOnComplete(noteDone(), false);
    queue.enqueue(held("A"));
    queue.enqueue(held("B"));
    queue.enqueue(held("C"));
    EXPECT_EQ(journal, (Lines{"A"}));
    // The running task stays in the count until it reports, so A, B and C make 3.
    EXPECT_EQ(queue.count(), 3);

    finish("A");
    finish("B");
    EXPECT_EQ(queue.count(), 1);
    finish("C");
    EXPECT_EQ(journal, (Lines{"A", "~A", "B", "~B", "C", "~C", "done"}));
    EXPECT_EQ(queue.count(), 0);
}

TEST_F(TaskQueueTest, SynchronousCompletionMovesOnBeforeTheCallReturns) {
    TaskQueue queue(0);
    queue.setOnComplete(noteDone(), false);
    queue.enqueue(immediate("S"));
    EXPECT_EQ(journal, (Lines{"S", "done"}));
    EXPECT_EQ(queue.count(), 0);

    journal.clear();
    queue.enqueue(held("A"));
    queue.enqueue(immediate("B"));
    queue.enqueue(immediate("C"));
    // This one report carries the queue through B and C, which both complete inside it, so "done"
    // comes once, after C.
    finish("A");
    EXPECT_EQ(journal, (Lines{"A", "~A", "B", "C", "done"}));
}

TEST_F(TaskQueueTest, CompletionActionRunsOnceOrEveryTime) {
    struct Case {
        bool once;
        int expectedRuns;
    };
    // Each immediate task empties the queue by itself, so two enqueues mean two completions: a
    // one-time action runs once, a lasting one twice.
    for (Case c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.once);
        int runs = 0;
        TaskQueue queue(0);
        queue.setOnComplete([&runs] { ++runs; }, c.once);
        queue.enqueue(immediate("first"));
        queue.enqueue(immediate("second"));
        EXPECT_EQ(runs, c.expectedRuns);
    }
}

TEST_F(TaskQueueTest, ACompletionActionSetFromTheCompletionActionIsKept) {
    TaskQueue queue(0);
    int later = 0;
    // The outer one-time action installs another while it is running. If the queue dropped its
    // action only after the call, the new one would be lost and later would stay 0.
    queue.setOnComplete([&] { queue.setOnComplete([&later] { ++later; }, true); }, true);
    queue.enqueue(immediate("first"));
    queue.enqueue(immediate("second"));
    EXPECT_EQ(later, 1);
}

TEST_F(TaskQueueTest, GapIsWaitedInScaledTime) {
    // At half speed the 2 s gap takes 4 s of advancing: 3.9 s is 1.95 s scaled, and 4.1 s is 2.05
    // s.
    Time::setTimeScale(0.5f);
    TaskQueue queue(2);
    queue.enqueue(held("A"));
    queue.enqueue(held("B"));
    finish("A");
    EXPECT_EQ(queue.count(), 1);
    world.advance(3.9);
    EXPECT_EQ(journal, (Lines{"A", "~A"}));
    world.advance(0.2);
    EXPECT_EQ(journal, (Lines{"A", "~A", "B"}));
}

TEST_F(TaskQueueTest, TaskAddedDuringTheGapStartsOnceWhenItEnds) {
    TaskQueue queue(2);
    queue.setOnComplete(noteDone(), false);
    queue.enqueue(held("A"));
    finish("A");
    world.advance(1);
    // The queue is empty but 1 s into its gap, so B has to wait for the rest. No "done" appears
    // either: the completion action does not run when A reports, and by the end of the gap B is
    // there.
    queue.enqueue(held("B"));
    EXPECT_EQ(journal, (Lines{"A", "~A"}));
    world.advance(1.1);
    EXPECT_EQ(journal, (Lines{"A", "~A", "B"}));
    world.advance(3);
    EXPECT_EQ(journal, (Lines{"A", "~A", "B"}));
}

TEST_F(TaskQueueTest, StaleReportAfterClearDoesNotCompleteTheCurrentTask) {
    TaskQueue queue(0);
    queue.setOnComplete(noteDone(), false);
    queue.enqueue(held("A"));
    queue.clear();
    queue.enqueue(held("X"));
    queue.enqueue(held("Y"));
    // A was cleared, so its late report must neither finish X nor start Y.
    finish("A");
    EXPECT_EQ(queue.count(), 2);
    EXPECT_EQ(journal, (Lines{"A", "X", "~A"}));

    finish("X");
    // Y is running by now; a repeated report from X must not be taken for Y's.
    finish("X");
    EXPECT_EQ(journal, (Lines{"A", "X", "~A", "~X", "Y", "~X"}));
    EXPECT_EQ(queue.count(), 1);
    finish("Y");
    EXPECT_EQ(journal.back(), "done");
}

TEST_F(TaskQueueTest, ReportAfterClearIntoAnEmptyQueueRunsTheCompletionAction) {
    TaskQueue queue(0);
    queue.setOnComplete(noteDone(), false);
    queue.enqueue(held("A"));
    queue.clear();
    EXPECT_EQ(queue.count(), 0);
    // clear itself does not run the completion action; the late report does, as no other task is
    // running.
    finish("A");
    EXPECT_EQ(journal, (Lines{"A", "~A", "done"}));
}

TEST_F(TaskQueueTest, RemovingTheRunningTaskKeepsTheNextOne) {
    TaskQueue queue(0);
    auto a = held("A");
    queue.enqueue(a);
    queue.enqueue(held("B"));
    // A leaves the count at once, but B still waits for A's report, and that report must not drop
    // B in turn.
    queue.remove(a);
    EXPECT_EQ(queue.count(), 1);
    finish("A");
    EXPECT_EQ(journal, (Lines{"A", "~A", "B"}));
    EXPECT_EQ(queue.count(), 1);
}

TEST_F(TaskQueueTest, ReportsToAQueueThatIsGoneAreIgnored) {
    auto queue = std::make_unique<TaskQueue>(2);
    queue->enqueue(held("A"));
    queue->enqueue(held("B"));
    finish("A");
    queue->enqueue(held("C"));
    // Destroyed in the middle of the gap with B and C waiting; advancing past 2 s must start
    // neither.
    queue.reset();
    world.advance(3);
    EXPECT_EQ(journal, (Lines{"A", "~A"}));

    auto other = std::make_unique<TaskQueue>(0);
    other->enqueue(held("D"));
    other.reset();
    // Nothing is compared here: the call only has to return without using the destroyed queue.
    finish("D");
}

TEST_F(TaskQueueTest, TimedTaskReportsAfterItsDuration) {
    TaskQueue queue(0);
    queue.setOnComplete(noteDone(), false);
    queue.enqueue(std::make_shared<TimedQueuedTask>(1.f, [this](std::function<void()> done) {
        journal.push_back("T");
        // The body reports at once, yet the task stays counted until its 1 s is over: still 1 at
        // 0.9 s, done by 1.1 s.
        done();
    }));
    EXPECT_EQ(journal, (Lines{"T"}));
    EXPECT_EQ(queue.count(), 1);
    world.advance(0.9);
    EXPECT_EQ(queue.count(), 1);
    world.advance(0.2);
    EXPECT_EQ(journal, (Lines{"T", "done"}));
}
