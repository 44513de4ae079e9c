/*
 * Checks that work posted to MainThreadQueue waits for the main thread and runs there in posting
 * order. A frame of the Application pumps the queue before its components run, and one test calls
 * Pump directly. The queue is static, so the last test makes sure that work does not pass from one
 * Application to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Probe.h"

using Engine::Application;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::MainThreadQueue;
using testing::ElementsAre;

namespace {

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsInOrderAtTheStartOfTheNextFrame) {
    // Declared before app and so destroyed after it, since the probe writes here for as long as it
    // lives.
    std::vector<std::string> journal;
    Application app;
    GameObject::Create("probe").AddComponent<Tests::Probe>(journal, "p");
    // A first frame gets the probe's start-up entries out of the way before the journal is
    // cleared.
    app.Frame(Application::kHeadlessFrameSeconds);
    journal.clear();

    std::thread worker([&journal] {
        for (int i = 0; i < 3; ++i) {
            MainThreadQueue::Post([&journal, i] { journal.push_back("work" + std::to_string(i)); });
        }
    });
    // After the join, only this thread touches the journal. It is still empty because Post stores
    // the work and does not run it.
    worker.join();
    EXPECT_TRUE(journal.empty());

    app.Frame(Application::kHeadlessFrameSeconds);
    // Three pieces of work and at least one probe entry; the work must come first.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_THAT(std::vector(journal.begin(), journal.begin() + 3), ElementsAre("work0", "work1", "work2"));
    EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

TEST(MainThreadQueue, WorkPostedWhileRunningWaitsForTheNextPump) {
    Application app;
    int runs = 0;
    MainThreadQueue::Post([&runs] {
        ++runs;
        // Posted while the pump is running, so it has to wait. Otherwise work that posts itself
        // again could keep one pump going for ever.
        MainThreadQueue::Post([&runs] { ++runs; });
    });
    MainThreadQueue::Pump();
    EXPECT_EQ(runs, 1);
    MainThreadQueue::Pump();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, FailingWorkIsLoggedAndTheRestStillRuns) {
    Application app;
    LogCapture log;
    bool ran = false;
    MainThreadQueue::Post([] { throw std::runtime_error("handler broke"); });
    MainThreadQueue::Post([&ran] { ran = true; });
    app.Frame(Application::kHeadlessFrameSeconds);
    EXPECT_TRUE(ran);
    // The exception is caught for each piece of work, and its text goes to the log.
    EXPECT_TRUE(log.Contains("handler broke", LogKind::Error));
}

TEST(MainThreadQueue, WorkLeftWhenAnApplicationEndsNeverRunsInTheNextOne) {
    bool ran = false;
    {
        Application first;
        // No frame runs before the block ends, so the work is still queued when the first
        // Application is destroyed.
        MainThreadQueue::Post([&ran] { ran = true; });
    }
    Application second;
    second.Frame(Application::kHeadlessFrameSeconds);
    EXPECT_FALSE(ran);
}

}  // namespace
