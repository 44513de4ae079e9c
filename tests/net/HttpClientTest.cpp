/*
 * Runs HttpClient against a real LoopbackServer while the engine's frames are stepped by hand. An
 * asynchronous Get works in the background, its result waits in MainThreadQueue, and the callback
 * runs when app.Frame drains that queue; Send blocks and returns the response directly. Tests
 * therefore start a request, wait for a pending entry, then run a frame. The cases cover statuses,
 * timeouts, size limits, redirects, refused addresses, and what becomes of a callback when its
 * owner, handle or client goes away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "tests/net/LoopbackServer.h"

using Engine::Application;
using Engine::DateTime;
using Engine::GameObject;
using Engine::HttpClient;
using Engine::HttpResponse;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::MainThreadQueue;
using Engine::Object;
using testing::HasSubstr;
using Tests::LoopbackServer;

namespace {

using Clock = std::chrono::steady_clock;

// Members are destroyed in reverse order, so the client goes first, while the server and the
// application it works with still exist.
class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        using Reply = LoopbackServer::Reply;
        server.Route("/config", Reply().Body(R"({"ivTime":30})").Header("X-Fleet", "one"));
        server.Route("/missing", Reply().Status(404).Body("gone"));
        server.Route("/broken", Reply().Status(500).Body("oops"));
        // The delay is far longer than the 200 ms timeouts used against this route, while /late is
        // just slow enough for a frame to pass before its answer.
        server.Route("/slow", Reply().Body("late").Delay(3000));
        server.Route("/late", Reply().Body("late").Delay(200));
        server.Route("/moved", Reply().Status(302).Header("Location", "/config"));
        server.Route("/to-file", Reply().Status(302).Header("Location", "file:///etc/passwd"));
        // The client's limit is 1000 bytes: these two bodies exceed it, one with a declared length
        // and one without, and /just-fits meets it exactly.
        server.Route("/big", Reply().Body(std::string(5000, 'x')));
        server.Route("/big-unannounced", Reply().Body(std::string(5000, 'x')).WithoutLength());
        server.Route("/just-fits", Reply().Body(std::string(1000, 'x')).WithoutLength());
    }

    // The network works in real time while the frames are simulated: wait for the result to be
    // handed to the main thread, then run the frame that delivers it.
    static bool WaitForDelivery(double seconds = 5.0) {
        // The deadline turns a lost result into a failed test instead of a hang. Any queued entry
        // ends the wait, so it cannot tell one request from another.
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (MainThreadQueue::Pending() == 0) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // One asynchronous GET, delivered.
    HttpResponse Fetch(const std::string& url, int timeoutMs = 3000) {
        std::optional<HttpResponse> result;
        client.Get(url, timeoutMs, [&result](const HttpResponse& response) { result = response; });
        // EXPECT rather than ASSERT, because a fatal assertion returns void and cannot be used in
        // a function with a result.
        EXPECT_TRUE(WaitForDelivery()) << url;
        app.Frame(Application::kHeadlessFrameSeconds);
        // Status -1 tells a callback that never ran from a failed connection, which reports status
        // 0.
        return result.value_or(HttpResponse{false, -1, "", {}, "no callback"});
    }

    Application app;
    LoopbackServer server;
    HttpClient client{1000};
};

TEST_F(HttpClientTest, ResultArrivesOnlyInAMainThreadFrame) {
    std::optional<HttpResponse> result;
    std::thread::id calledOn;
    client.Get(server.Url("/config"), 3000, [&](const HttpResponse& response) {
        result = response;
        calledOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(WaitForDelivery());
    // Leaves time for a callback wrongly made off the main thread to show itself before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(result.has_value());

    app.Frame(Application::kHeadlessFrameSeconds);
    ASSERT_TRUE(result.has_value());
    // The test thread is the one that runs the frames, so the callback must have run on it.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, R"({"ivTime":30})");
    // The route sets "X-Fleet"; the lookup ignores case.
    EXPECT_EQ(result->Header("x-fleet"), "one");
    EXPECT_TRUE(result->error.empty());
}

TEST_F(HttpClientTest, ErrorStatusesAreNotOkAndSayTheStatusLine) {
    const HttpResponse missing = Fetch(server.Url("/missing"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
    // An error status still delivers the body the server sent, unlike a timeout or an oversized
    // answer.
    EXPECT_EQ(missing.body, "gone");

    const HttpResponse broken = Fetch(server.Url("/broken"));
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.error, "HTTP/1.1 500 Internal Server Error");
}

TEST_F(HttpClientTest, SlowAnswerEndsWithATimeoutError) {
    const auto start = Clock::now();
    const HttpResponse response = Fetch(server.Url("/slow"), 200);
    EXPECT_FALSE(response.ok);
    EXPECT_THAT(response.error, HasSubstr("Timeout"));
    EXPECT_TRUE(response.body.empty());
    // Below the route's 3000 ms delay, so the timeout ended the request and not the answer.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2500));
}

TEST_F(HttpClientTest, ClosedPortGivesAConnectionError) {
    // No HTTP exchange took place, so there is no status to report and it stays 0.
    const HttpResponse response =
        Fetch("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/config");
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr("connect"));
}

TEST_F(HttpClientTest, BodyOverTheLimitIsAnErrorWhetherAnnouncedOrNot) {
    // The first path can be refused from its Content-Length; the second only shows its size while
    // it is being read.
    for (const char* path : {"/big", "/big-unannounced"}) {
        const HttpResponse response = Fetch(server.Url(path));
        EXPECT_FALSE(response.ok) << path;
        EXPECT_THAT(response.error, HasSubstr("larger than the limit of 1000 bytes")) << path;
        // What was read before the limit was hit is not handed over as a partial body.
        EXPECT_TRUE(response.body.empty()) << path;
    }
    // The limit is inclusive: exactly 1000 bytes pass.
    const HttpResponse fits = Fetch(server.Url("/just-fits"));
    EXPECT_TRUE(fits.ok) << fits.error;
    EXPECT_EQ(fits.body.size(), 1000u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedToWebAddressesOnly) {
    const HttpResponse moved = Fetch(server.Url("/moved"));
    EXPECT_TRUE(moved.ok) << moved.error;
    EXPECT_EQ(moved.body, R"({"ivTime":30})");
    EXPECT_EQ(moved.Header("X-Fleet"), "one");
    // Only the final response's headers are kept; the Location of the 302 hop must not leak into
    // them.
    EXPECT_EQ(moved.Header("Location"), std::nullopt);

    // The scheme check applies to redirect targets too, so a server cannot steer the client to a
    // local file.
    const HttpResponse toFile = Fetch(server.Url("/to-file"));
    EXPECT_FALSE(toFile.ok);
    EXPECT_THAT(toFile.error, HasSubstr("file"));
}

TEST_F(HttpClientTest, AddressesOtherThanHttpAndHttpsAreRefusedBeforeAnyNetworkUse) {
    // Besides other schemes, the list has near misses: no host, a single slash, a longer scheme
    // name, and leading spaces, which are not trimmed.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "javascript:alert(1)", "gopher://x", "",
                            "http://", "http:/127.0.0.1/", "httpx://127.0.0.1/", "  http://127.0.0.1/"}) {
        LogCapture log;
        const HttpResponse blocking = client.Send("GET", url, 1000);
        EXPECT_FALSE(blocking.ok) << url;
        EXPECT_THAT(blocking.error, HasSubstr("only http and https")) << url;
        EXPECT_TRUE(log.Contains("only http and https", LogKind::Error)) << url;

        // Even a refusal found at once reaches the callback through the queue, in a frame, so
        // callers have one path to handle.
        const HttpResponse async = Fetch(url);
        EXPECT_FALSE(async.ok) << url;
        EXPECT_THAT(async.error, HasSubstr("only http and https")) << url;
    }
    // Must come before the next line, whose request does reach the server. That one also shows
    // that the scheme is matched without regard to case.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(Fetch("HTTP://127.0.0.1:" + std::to_string(server.Port()) + "/config").ok);
}

TEST_F(HttpClientTest, BlockingRequestAnswersWithTheDateHeader) {
    const HttpResponse response = client.Send("GET", server.Url("/config"), 3000);
    ASSERT_TRUE(response.ok) << response.error;
    const auto date = response.Header("Date");
    ASSERT_TRUE(date.has_value());
    DateTime serverTime;
    ASSERT_TRUE(DateTime::ParseHttpDate(*date, serverTime)) << *date;
    // Both times come from the same machine's clock; the slack covers the header's whole seconds
    // and the time the request takes.
    EXPECT_LT(std::abs(serverTime.ToUnixSeconds() - DateTime::UtcNow().ToUnixSeconds()), 5);
    EXPECT_EQ(response.body, R"({"ivTime":30})");
}

TEST_F(HttpClientTest, BlockingHeadRequestHasHeadersAndNoBody) {
    const HttpResponse response = client.Send("HEAD", server.Url("/config"), 3000);
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(response.Header("date").has_value());
    // The server logs the method it received, which shows a real HEAD was sent and not a GET with
    // its body dropped.
    EXPECT_EQ(server.Requests().back(), "HEAD /config");
}

TEST_F(HttpClientTest, BlockingRequestTimesOutAndFailsToConnectWithErrors) {
    const HttpResponse slow = client.Send("GET", server.Url("/slow"), 200);
    EXPECT_FALSE(slow.ok);
    EXPECT_THAT(slow.error, HasSubstr("Timeout"));
    const HttpResponse closed =
        client.Send("GET", "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/", 1000);
    EXPECT_FALSE(closed.ok);
    EXPECT_FALSE(closed.error.empty());
}

TEST_F(HttpClientTest, ManyRequestsAtOnceAreEachAnsweredOnce) {
    std::vector<int> answers(12, 0);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Each answer adds to its own slot, 1 for success and 100 for failure, so a second call
        // would show: two successes make 2, one of each makes 101. The index is captured by value
        // because the loop variable moves on.
        client.Get(server.Url(i % 2 == 0 ? "/config" : "/missing"), 3000,
                   [&answers, i](const HttpResponse& response) { answers[i] += response.ok ? 1 : 100; });
    }
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // Callbacks run inside app.Frame on this thread, so the slots need no lock. The loop ends when
    // no slot is still 0, or at the deadline.
    while (std::ranges::count(answers, 0) > 0 && Clock::now() < deadline) {
        app.Frame(Application::kHeadlessFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i], i % 2 == 0 ? 1 : 100) << i;
    }
}

TEST_F(HttpClientTest, CallbackOfADestroyedOwnerNeverRuns) {
    GameObject& owner = GameObject::Create("TumoSDKManager");
    bool called = false;
    const auto handle = client.Get(
        server.Url("/late"), 3000, [&called](const HttpResponse&) { called = true; }, &owner);
    // The owner goes at the end of this frame, long before the answer comes.
    Object::Destroy(&owner);
    app.Frame(Application::kHeadlessFrameSeconds);
    // The answer is still queued after its owner is gone; the next frame must discard it instead
    // of calling back.
    ASSERT_TRUE(WaitForDelivery());
    app.Frame(Application::kHeadlessFrameSeconds);
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle.IsPending());
}

// Counterpart to the test above: without it, a client that dropped every owned callback would
// pass.
TEST_F(HttpClientTest, CallbackOfALiveOwnerRuns) {
    GameObject& owner = GameObject::Create("TumoSDKManager");
    bool called = false;
    client.Get(
        server.Url("/config"), 3000, [&called](const HttpResponse&) { called = true; }, &owner);
    ASSERT_TRUE(WaitForDelivery());
    app.Frame(Application::kHeadlessFrameSeconds);
    EXPECT_TRUE(called);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    bool called = false;
    auto handle = client.Get(server.Url("/config"), 3000, [&called](const HttpResponse&) { called = true; });
    EXPECT_TRUE(handle.IsPending());
    handle.Cancel();
    EXPECT_FALSE(handle.IsPending());
    // A cancelled request may never queue anything, so there is no delivery to wait for. Twenty
    // frames over at least 100 ms give a stray callback its chance.
    for (int i = 0; i < 20; ++i) {
        app.Frame(Application::kHeadlessFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ShutdownAbandonsRequestsInFlightWithoutWaitingForThem) {
    // Held by pointer so the test decides when the client is destroyed.
    auto own = std::make_unique<HttpClient>();
    bool called = false;
    const auto handle = own->Get(server.Url("/slow"), 0, [&called](const HttpResponse&) { called = true; });
    // Gives the request time to be under way, so that destruction meets it in flight.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = Clock::now();
    own.reset();
    // Half the route's delay, so a destructor that waited for the answer would fail here. The
    // handle outlives its client and can still be asked.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_FALSE(handle.IsPending());
    app.RunFrames(3);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ResultWaitingWhenTheClientGoesIsDropped) {
    auto own = std::make_unique<HttpClient>();
    bool called = false;
    own->Get(server.Url("/config"), 3000, [&called](const HttpResponse&) { called = true; });
    // Here the result is already queued when the client goes, unlike the test above, where the
    // answer had not come.
    ASSERT_TRUE(WaitForDelivery());
    own.reset();
    app.Frame(Application::kHeadlessFrameSeconds);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, RequestsAfterShutdownOrWithBadArgumentsAreProgrammerErrors) {
    // Misuse throws, while network failures come back as a response: a negative timeout and a
    // lower-case method are both refused.
    EXPECT_THROW(client.Send("GET", server.Url("/config"), -1), std::logic_error);
    EXPECT_THROW(client.Send("get", server.Url("/config"), 100), std::logic_error);
    client.Shutdown();
    // Shutdown can be repeated without effect, and Get afterwards throws instead of reporting a
    // failed response.
    client.Shutdown();
    EXPECT_THROW(client.Get(server.Url("/config"), 100, [](const HttpResponse&) {}), std::logic_error);
}

}  // namespace
