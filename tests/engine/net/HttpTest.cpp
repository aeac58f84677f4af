/*
 * Runs the HTTP client against a local TestHttpServer and checks when, where and how often its
 * callbacks arrive. A request does its work in the background, but its result is handed over while
 * the world steps, on the stepping thread; the tests therefore step until a condition holds or a
 * time limit passes. Outcome collects what a callback delivers. Dropping the handle, aborting it
 * or destroying the engine ends a request without a callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/Http.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/net/TestServer.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;
using Keldo::Testing::TestHttpServer;

namespace {

template <typename F> bool stepUntil(TestWorld& world, F done, double seconds = 5.0) {
    return world.stepUntil(done, seconds);
}

struct Outcome {
    std::optional<HttpResponse> response;
    std::thread::id thread;
    // A count rather than a flag, so that a repeated callback shows.
    int calls = 0;
};

// The callback holds a reference, so the Outcome has to outlive the request. It needs no lock
// because callbacks run on the thread that steps the world.
HttpRequest::Callback recordInto(Outcome& o) {
    return [&o](const HttpResponse& r) {
        o.response = r;
        o.thread = std::this_thread::get_id();
        ++o.calls;
    };
}

class HttpGetTest : public ::testing::Test {
protected:
    TestWorld world;
    TestHttpServer server;
};

TEST_F(HttpGetTest, OkAndErrorStatusesArriveOnTheMainThreadInALaterFrame) {
    server.route("/hello", {200, "hello body"});
    server.route("/missing", {404, "not here"});
    server.route("/broken", {500, ""});
    struct Case {
        const char* path;
        bool ok;
        long status;
        const char* body;
    };
    const Case cases[] = {{"/hello", true, 200, "hello body"}, {"/missing", false, 404, "not here"}, {"/broken", false, 500, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Outcome o;
        HttpRequest request = Http::get(server.url(c.path), recordInto(o));
        // However fast the server is, nothing arrives inside the sending frame's call.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The answer can be in by now, yet nothing is handed out until the world steps.
        EXPECT_FALSE(request.isDone());
        EXPECT_EQ(o.calls, 0);
        ASSERT_TRUE(stepUntil(world, [&] { return o.calls > 0; }));
        EXPECT_EQ(o.thread, std::this_thread::get_id());
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(o.response->ok, c.ok);
        EXPECT_EQ(o.response->status, c.status);
        EXPECT_EQ(o.response->text(), c.body);
        // The error is empty exactly when ok holds, so even the 500 with an empty body gives a
        // reason.
        EXPECT_EQ(o.response->error.empty(), c.ok);
        EXPECT_FALSE(o.response->connectionError());
        if (!c.ok) {
            EXPECT_NE(o.response->error.find(std::to_string(c.status)), std::string::npos);
        }
        // Further frames give a second callback the chance to show.
        world.steps(3);
        EXPECT_EQ(o.calls, 1);
    }
}

TEST_F(HttpGetTest, ProgressCountsTheBodyOnceDone) {
    std::string big(200000, 'x');
    server.route("/big", {200, big});
    // Constructing a request sends nothing; send() starts the transfer.
    HttpRequest request(server.url("/big"));
    EXPECT_FALSE(request.sent());
    request.send();
    ASSERT_TRUE(stepUntil(world, [&] { return request.isDone(); }));
    EXPECT_EQ(request.response().body.size(), big.size());
    EXPECT_EQ(request.downloadedBytes(), big.size());
    EXPECT_FLOAT_EQ(request.downloadProgress(), 1.f);
}

TEST_F(HttpGetTest, ConnectionFailuresCarryNoStatusAndAReason) {
    // The 3000 ms delay outlasts the limits passed below, so this case ends before the answer
    // comes.
    server.route("/slow", {200, "late", 3000});
    struct Case {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"timeout", server.url("/slow")},
        {"refused", "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/x"},
        {"not a web protocol", "file:///etc/hostname"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o;
        HttpRequest request = Http::get(c.url, recordInto(o), HttpOptions{0.5, 0.3});
        ASSERT_TRUE(stepUntil(world, [&] { return o.calls > 0; }));
        EXPECT_FALSE(o.response->ok);
        EXPECT_TRUE(o.response->connectionError());
        EXPECT_EQ(o.response->status, 0);
        EXPECT_FALSE(o.response->error.empty());
    }
}

TEST_F(HttpGetTest, AnAbandonedRequestNeverCallsBack) {
    server.route("/hello", {200, "hello"});
    Outcome dropped, aborted, kept;
    {
        // The handle dies at the end of this block with no frame stepped in between, which drops
        // its callback.
        HttpRequest request = Http::get(server.url("/hello"), recordInto(dropped));
    }
    HttpRequest toAbort = Http::get(server.url("/hello"), recordInto(aborted));
    toAbort.abort();
    // Sent last to the same server, so its answer marks a time by which the others could have been
    // answered too.
    HttpRequest request = Http::get(server.url("/hello"), recordInto(kept));
    ASSERT_TRUE(stepUntil(world, [&] { return kept.calls > 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    world.steps(5);
    EXPECT_EQ(dropped.calls, 0);
    EXPECT_EQ(aborted.calls, 0);
    EXPECT_FALSE(toAbort.isDone());
    EXPECT_EQ(Http::pending(), 0u);
}

TEST(HttpShutdownTest, DestroyingTheEngineCancelsRunningRequestsWithoutCallbacks) {
    TestHttpServer server;
    server.route("/slow", {200, "late", 5000});
    Outcome o;
    // Optional, so that the handle can live on past the engine and be destroyed at a chosen point.
    std::optional<HttpRequest> outlives;
    {
        TestWorld world;
        outlives.emplace(Http::get(server.url("/slow"), recordInto(o), HttpOptions{5, 30}));
        world.steps(3);
        EXPECT_EQ(Http::pending(), 1u);
    }
    EXPECT_EQ(o.calls, 0);
    // A cancelled request does not count as done, just as after abort().
    EXPECT_FALSE(outlives->isDone());
    outlives.reset();
    // A second engine must not take over the cancelled request or its callback.
    TestWorld next;
    next.steps(3);
    EXPECT_EQ(o.calls, 0);
    EXPECT_EQ(Http::pending(), 0u);
}

} // namespace
