/*
 * Checks that preferences keep their values, types and deletions when the store is closed and
 * opened again on the same folder. A test writes through the preference calls, reopens, and reads
 * back what the database held. The store is shared by the whole process, so the order of Open,
 * Save and Close decides whether a value comes from memory or from the file. Two tests start
 * without Open to see how the calls behave in memory alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/LogCapture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "tests/storage/DataFolder.h"

using Engine::LogCapture;
using Engine::LogKind;
using Engine::Storage;

namespace {

// This name hides the engine's class inside the namespace, so the tests spell out Engine::Prefs.
class Prefs : public Tests::DataFolder {
protected:
    // Closing writes what is pending and forgets the values in memory, so reads after this must
    // come from the file.
    void Reopen() {
        Storage::Close();
        ASSERT_TRUE(Storage::Open(folder));
    }
};

TEST_F(Prefs, ValuesWrittenBeforeReopeningAreReadBack) {
    ASSERT_TRUE(Storage::Open(folder));
    // The smallest int is built by subtraction because 2147483648 does not fit an int, so it
    // cannot simply be negated.
    Engine::Prefs::SetInt("coins", -2'147'483'647 - 1);
    Engine::Prefs::SetInt("level", 12);
    Engine::Prefs::SetString("name", "Kapitän \"Ø\"");
    Engine::Prefs::SetString("empty", "");
    Engine::Prefs::SetInt("level", 13);
    Reopen();

    EXPECT_EQ(Engine::Prefs::GetInt("coins"), -2'147'483'647 - 1);
    EXPECT_EQ(Engine::Prefs::GetInt("level"), 13);
    EXPECT_EQ(Engine::Prefs::GetString("name"), "Kapitän \"Ø\"");
    EXPECT_TRUE(Engine::Prefs::HasKey("empty"));
    EXPECT_EQ(Engine::Prefs::GetString("empty", "fallback"), "");
}

TEST_F(Prefs, AddIntCountsFromTheFallbackAndStopsAtTheEdgesOfTheIntRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    constexpr int kSmallest = std::numeric_limits<int>::min();
    EXPECT_EQ(Engine::Prefs::AddInt("starts", 1), 1);
    // An absent key counts from the fallback: 1 + 1 gives 2, while the line above starts from 0.
    EXPECT_EQ(Engine::Prefs::AddInt("shown", 1, 1), 2);
    Engine::Prefs::SetInt("high", kLargest - 1);
    // 2147483646 + 5 would overflow an int, so the sum stops at 2147483647, and adding 1 more
    // leaves it there.
    EXPECT_EQ(Engine::Prefs::AddInt("high", 5), kLargest);
    EXPECT_EQ(Engine::Prefs::AddInt("high", 1), kLargest);
    Engine::Prefs::SetInt("low", kSmallest + 1);
    EXPECT_EQ(Engine::Prefs::AddInt("low", -5), kSmallest);
    EXPECT_EQ(Engine::Prefs::GetInt("low"), kSmallest);
}

TEST_F(Prefs, AbsentKeyAnswersTheFallbackWithoutAnError) {
    ASSERT_TRUE(Storage::Open(folder));
    LogCapture log;
    EXPECT_FALSE(Engine::Prefs::HasKey("missing"));
    EXPECT_EQ(Engine::Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Engine::Prefs::GetString("missing", "none"), "none");
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(Prefs, DeletionsArePersisted) {
    ASSERT_TRUE(Storage::Open(folder));
    Engine::Prefs::SetInt("kept", 1);
    Engine::Prefs::SetInt("deleted", 2);
    Engine::Prefs::SetInt("rewritten", 3);
    // Saving first puts the three rows into the file, so the deletions below have to remove stored
    // rows and not merely cancel pending writes.
    Engine::Prefs::Save();
    Engine::Prefs::DeleteKey("deleted");
    // Deleted and written again before the flush: the last write wins.
    Engine::Prefs::DeleteKey("rewritten");
    Engine::Prefs::SetInt("rewritten", 4);
    EXPECT_FALSE(Engine::Prefs::HasKey("deleted"));
    Reopen();

    EXPECT_EQ(Engine::Prefs::GetInt("kept"), 1);
    EXPECT_FALSE(Engine::Prefs::HasKey("deleted"));
    EXPECT_EQ(Engine::Prefs::GetInt("rewritten"), 4);

    Engine::Prefs::DeleteAll();
    // Written after DeleteAll within the same flush, so the order matters: clearing last would
    // lose this value.
    Engine::Prefs::SetString("after", "yes");
    EXPECT_FALSE(Engine::Prefs::HasKey("kept"));
    Reopen();

    EXPECT_FALSE(Engine::Prefs::HasKey("kept"));
    EXPECT_FALSE(Engine::Prefs::HasKey("rewritten"));
    EXPECT_EQ(Engine::Prefs::GetString("after"), "yes");
}

TEST_F(Prefs, ReadingAnotherTypeAnswersTheFallbackLogsAndKeepsTheValue) {
    ASSERT_TRUE(Storage::Open(folder));
    Engine::Prefs::SetInt("volume", 3);
    Engine::Prefs::SetString("name", "Ada");
    LogCapture log;

    EXPECT_EQ(Engine::Prefs::GetString("volume", "loud"), "loud");
    EXPECT_TRUE(log.Contains("\"volume\" is stored as int but was read as string", LogKind::Error));
    EXPECT_EQ(Engine::Prefs::GetInt("name", -1), -1);
    EXPECT_TRUE(log.Contains("\"name\" is stored as string but was read as int", LogKind::Error));
    Reopen();

    EXPECT_EQ(Engine::Prefs::GetInt("volume"), 3);
    EXPECT_EQ(Engine::Prefs::GetString("name"), "Ada");
}

TEST_F(Prefs, WritingAnotherTypeReplacesTheValue) {
    ASSERT_TRUE(Storage::Open(folder));
    Engine::Prefs::SetInt("slot", 3);
    // The int row is already in the file here, so the string has to replace both its type and its
    // value.
    Engine::Prefs::Save();
    Engine::Prefs::SetString("slot", "three");
    Reopen();

    EXPECT_EQ(Engine::Prefs::GetString("slot"), "three");
}

TEST_F(Prefs, WritingTheValueAlreadyStoredLeavesNothingToFlush) {
    ASSERT_TRUE(Storage::Open(folder));
    Engine::Prefs::SetInt("level", 5);
    Engine::Prefs::SetString("name", "Ada");
    Engine::Prefs::Save();

    Engine::Prefs::SetInt("level", 5);
    Engine::Prefs::SetString("name", "Ada");
    // Setting an equal value must not mark the store as changed; the change from 5 to 6 below
    // shows that a real difference does.
    EXPECT_FALSE(Storage::HasPendingWrites());
    Engine::Prefs::SetInt("level", 6);
    EXPECT_TRUE(Storage::HasPendingWrites());
}

TEST_F(Prefs, WithoutADatabaseValuesLiveInMemoryOnly) {
    Engine::Prefs::SetInt("level", 5);
    Engine::Prefs::SetString("name", "Ada");
    Engine::Prefs::Save();
    EXPECT_FALSE(Storage::HasPendingWrites());
    EXPECT_EQ(Engine::Prefs::GetInt("level"), 5);
    EXPECT_EQ(Engine::Prefs::GetString("name"), "Ada");

    // Close drops the values held in memory, and the database opened next has not received them
    // either.
    Storage::Close();
    EXPECT_FALSE(Engine::Prefs::HasKey("level"));
    ASSERT_TRUE(Storage::Open(folder));
    EXPECT_FALSE(Engine::Prefs::HasKey("level"));
}

}  // namespace
