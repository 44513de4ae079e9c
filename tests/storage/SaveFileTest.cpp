/*
 * Checks that the save store returns each supported type exactly as it was saved, after the
 * database has been closed and opened again. Each test opens the temporary folder, saves through
 * the typed calls and, where persistence matters, reopens before loading. The fallback passed to
 * Load also selects the type to read; without one, the type is given as a template argument. Other
 * tests cover absent keys, mismatched types, deletions, and the separation from the preferences
 * kept in the same database.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/math/Vector.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"
#include "engine/time/DateTime.h"
#include "tests/storage/DataFolder.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::LogCapture;
using Engine::LogKind;
using Engine::Storage;
using Engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Inside this namespace the name means the fixture, so the engine's class is written as
// Engine::SaveFile.
class SaveFile : public Tests::DataFolder {
protected:
    // Close flushes and empties the memory copy, so values loaded after this have been through the
    // file.
    void Reopen() {
        Storage::Close();
        ASSERT_TRUE(Storage::Open(folder));
    }
};

TEST_F(SaveFile, ValuesOfEveryTypeSurviveReopening) {
    ASSERT_TRUE(Storage::Open(folder));
    // Ticks are added to the constructed time so that the check below covers precision the
    // constructor's arguments do not express. The kind is set apart from the ticks and has to
    // survive as well.
    const DateTime local =
        DateTime::FromTicks(DateTime(2024, 2, 29, 23, 59, 58).Ticks() + 1234567, DateTimeKind::Local);
    const DateTime utc(1999, 12, 31, 0, 0, 1, DateTimeKind::Utc);
    // Floats that a decimal text with too few digits would not give back exactly.
    const std::vector<Vector3> path{{0.1f, -0.0f, 1e-40f}, {3.4e38f, -7.25f, 16777217.0f}};
    Engine::SaveFile::Save("BuildRes", 110);
    Engine::SaveFile::Save("Negative", std::numeric_limits<int>::min());
    Engine::SaveFile::Save("UseMergeTutor", true);
    Engine::SaveFile::Save("IsBaseOpen", false);
    Engine::SaveFile::Save("LastTimeInBase", local);
    Engine::SaveFile::Save("ServerTime", utc);
    Engine::SaveFile::Save("SavedCampUpgrade", std::vector<int>{0, -1, 2'147'483'647});
    // An empty list is a stored value, distinct from an absent key; the checks after reopening
    // tell the two apart.
    Engine::SaveFile::Save("SavedTurrelUpgrade", std::vector<int>{});
    Engine::SaveFile::Save("SavedTilesBuild", path);
    Engine::SaveFile::Save("SavedCampsBuild", std::vector<Vector3>{});
    Reopen();

    EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 0), 110);
    EXPECT_EQ(Engine::SaveFile::Load("Negative", 0), std::numeric_limits<int>::min());
    // The fallbacks are the opposite of the saved flags, so a lost key could not pass for a stored
    // one.
    EXPECT_TRUE(Engine::SaveFile::Load("UseMergeTutor", false));
    EXPECT_FALSE(Engine::SaveFile::Load("IsBaseOpen", true));
    const DateTime loadedLocal = Engine::SaveFile::Load<DateTime>("LastTimeInBase");
    EXPECT_EQ(loadedLocal.Ticks(), local.Ticks());
    EXPECT_EQ(loadedLocal.Kind(), DateTimeKind::Local);
    const DateTime loadedUtc = Engine::SaveFile::Load<DateTime>("ServerTime");
    EXPECT_EQ(loadedUtc.Ticks(), utc.Ticks());
    EXPECT_EQ(loadedUtc.Kind(), DateTimeKind::Utc);
    EXPECT_THAT(Engine::SaveFile::Load<std::vector<int>>("SavedCampUpgrade"),
                ElementsAre(0, -1, 2'147'483'647));
    EXPECT_TRUE(Engine::SaveFile::KeyExists("SavedTurrelUpgrade"));
    // The fallback holds a 9, so an empty result can come only from the stored empty list.
    EXPECT_THAT(Engine::SaveFile::Load("SavedTurrelUpgrade", std::vector<int>{9}), IsEmpty());
    const auto loadedPath = Engine::SaveFile::Load<std::vector<Vector3>>("SavedTilesBuild");
    ASSERT_EQ(loadedPath.size(), path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Exact equality is intended. 1e-40f is below the normal float range, and 16777217.0f
        // already rounds to 16777216 in the literal, so the file has to return that same float.
        EXPECT_EQ(loadedPath[i], path[i]) << "entry " << i;
    }
    // Floating-point comparison treats -0.0 and 0.0 as equal, so the sign is checked separately.
    EXPECT_TRUE(std::signbit(loadedPath[0].y));
    EXPECT_THAT(Engine::SaveFile::Load("SavedCampsBuild", std::vector<Vector3>{{1, 2, 3}}), IsEmpty());
}

TEST_F(SaveFile, AbsentKeyAnswersTheFallback) {
    ASSERT_TRUE(Storage::Open(folder));
    EXPECT_FALSE(Engine::SaveFile::KeyExists("BuildRes"));
    EXPECT_EQ(Engine::SaveFile::Load("BuildRes", 110), 110);
    EXPECT_THAT(Engine::SaveFile::Load("SavedTilesBuild", std::vector<Vector3>{{0, 0, 0}}),
                ElementsAre(Vector3(0, 0, 0)));
}

TEST_F(SaveFile, LoadingAnotherTypeAnswersTheFallbackLogsAndKeepsTheValue) {
    ASSERT_TRUE(Storage::Open(folder));
    Engine::SaveFile::Save("Count", 4);
    Engine::SaveFile::Save("Flag", true);
    Engine::SaveFile::Save("List", std::vector<int>{1, 2});
    LogCapture log;

    EXPECT_FALSE(Engine::SaveFile::Load("Count", false));
    EXPECT_TRUE(log.Contains("SaveFile: \"Count\" is stored as int but was read as bool", LogKind::Error));
    EXPECT_EQ(Engine::SaveFile::Load("Flag", 9), 9);
    EXPECT_TRUE(log.Contains("\"Flag\" is stored as bool but was read as int", LogKind::Error));
    EXPECT_EQ(Engine::SaveFile::Load("List", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
    EXPECT_TRUE(log.Contains("\"List\" is stored as int_list but was read as datetime", LogKind::Error));
    // The fallback is empty too, so this result alone proves little; the log entry below shows
    // that the mismatch was noticed.
    EXPECT_THAT(Engine::SaveFile::Load("Count", std::vector<Vector3>{}), IsEmpty());
    EXPECT_TRUE(log.Contains("\"Count\" is stored as int but was read as vector3_list", LogKind::Error));
    Reopen();

    // The mismatched reads must not have converted or removed anything, so the original types
    // still load.
    EXPECT_EQ(Engine::SaveFile::Load("Count", 0), 4);
    EXPECT_TRUE(Engine::SaveFile::Load("Flag", false));
    EXPECT_THAT(Engine::SaveFile::Load<std::vector<int>>("List"), ElementsAre(1, 2));
}

TEST_F(SaveFile, DeletionsArePersisted) {
    ASSERT_TRUE(Storage::Open(folder));
    Engine::SaveFile::Save("Kept", 1);
    Engine::SaveFile::Save("Deleted", std::vector<int>{2});
    // The key is deleted while its save may still be pending, so the flush must not bring it back.
    Engine::SaveFile::DeleteKey("Deleted");
    Reopen();

    EXPECT_TRUE(Engine::SaveFile::KeyExists("Kept"));
    EXPECT_FALSE(Engine::SaveFile::KeyExists("Deleted"));
    // After the reopening, "Kept" is a row in the file, so clearing has to reach the database and
    // not just memory.
    Engine::SaveFile::DeleteAll();
    Reopen();

    EXPECT_FALSE(Engine::SaveFile::KeyExists("Kept"));
}

TEST_F(SaveFile, KeysAreApartFromThePrefs) {
    ASSERT_TRUE(Storage::Open(folder));
    Engine::SaveFile::Save("Money", 5);
    Engine::Prefs::SetInt("Money", 700);
    // Both stores hold "Money" at this point. Clearing the preferences has to leave the save's 5
    // in place, which a table shared by both would not.
    Engine::Prefs::DeleteAll();
    Reopen();

    EXPECT_EQ(Engine::SaveFile::Load("Money", 0), 5);
    EXPECT_FALSE(Engine::Prefs::HasKey("Money"));
}

}  // namespace
