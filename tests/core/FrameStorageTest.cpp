/*
 * Checks that pending prefs and save-file writes are on disk once a frame has ended. One test
 * forks a child that writes, runs one frame and kills itself with SIGKILL, so no destructor, exit
 * handler or close gets a chance to save; the parent then opens the same directory and reads the
 * values back. The other test stays in one process and watches the pending flag around single
 * frames.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"
#include "tests/support/TempDir.h"

using namespace Engine;

namespace {

// In a child process: write, end a frame, write again, and die by SIGKILL before anything else.
[[noreturn]] void WriteFrameThenDie(const std::filesystem::path& dir) {
    Log::SetEchoToStderr(false);
    Application app;
    Storage::Open(dir);
    Prefs::SetInt("Money", 500);
    Prefs::SetString("Name", "Captain");
    SaveFile::Save("BuildRes", 7);
    app.Frame(Application::kHeadlessFrameSeconds);
    Prefs::SetInt("Money", 999);  // after the frame's end: may be lost
    std::raise(SIGKILL);
    std::_Exit(1);
}

TEST(FrameStorage, AProcessKilledRightAfterAFrameLosesNothingWrittenBeforeThatFramesEnd) {
    Tests::TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child's branch ends in a [[noreturn]] call, so it does not run on into the checks below,
    // which are the parent's.
    if (child == 0) {
        WriteFrameThenDie(dir.Path());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("Money"), 500);
    EXPECT_EQ(Prefs::GetString("Name"), "Captain");
    EXPECT_EQ(SaveFile::Load<int>("BuildRes", 110), 7);
    Storage::Close();
}

TEST(FrameStorage, EveryFrameWithPendingWritesEndsWithThemOnDisk) {
    Tests::TempDir dir;
    Application app;
    ASSERT_TRUE(Storage::Open(dir.Path()));
    app.RunFrames(1);
    EXPECT_FALSE(Storage::HasPendingWrites());
    Prefs::SetInt("Level", 3);
    EXPECT_TRUE(Storage::HasPendingWrites());
    app.RunFrames(1);
    EXPECT_FALSE(Storage::HasPendingWrites());
    Storage::Close();
}

}  // namespace
