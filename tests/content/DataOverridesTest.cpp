/*
 * Checks overrides of the form path=value that are laid over the data files. Add validates an
 * assignment and stores it in state shared by the whole process; DataFile::Read then returns the
 * file with the stored values applied, and Hashes reflects them until Clear is called. The fixture
 * clears after each test, so no override reaches the next one.
 */
#include <gtest/gtest.h>

#include "content/DataFile.h"
#include "content/DataOverrides.h"

namespace {

using Tilefleet::Content::DataFile;
using Tilefleet::Content::DataOverrides;

class DataOverridesTest : public testing::Test {
protected:
    void TearDown() override { DataOverrides::Clear(); }
};

struct Assignment {
    const char* text;
    const char* error;  // empty: accepted
};

// Adds the parameter interface to the fixture, so the table rows get the same clearing afterwards.
class DataOverridesChecks : public DataOverridesTest, public testing::WithParamInterface<Assignment> {};

TEST_P(DataOverridesChecks, AnAssignmentIsCheckedAgainstTheDataFileWhenItIsAdded) {
    std::string error;
    const bool added = DataOverrides::Add(GetParam().text, error);
    EXPECT_EQ(added, std::string(GetParam().error).empty()) << error;
    // An accepted row has an empty expected text, which find locates at position 0 in any string,
    // so this line matters just for the rejected rows. The previous line has already compared the
    // outcome.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    // A rejected assignment must leave nothing behind.
    EXPECT_EQ(DataOverrides::Assignments().size(), added ? 1u : 0u);
}

// The first two rows show that the file's top-level "levels" member may be left out or written
// out, and that "EnemesCount" is accepted for the file's "enemesCount". The rejected rows cover an
// index or member that does not exist, an unknown file, a missing value and a path that is too
// short or has an empty part.
INSTANTIATE_TEST_SUITE_P(Table, DataOverridesChecks,
                         testing::Values(Assignment{"levels.3.stages.2.EnemesCount=6", ""},
                                         Assignment{"levels.levels.0.stages.4.timeBeforeBoss=3", ""},
                                         Assignment{"levels.0.stages.0.debris=[]", ""},
                                         Assignment{"levels.0.stages.0.boss=Bosses/Fort", ""},
                                         Assignment{"levels.99.stages.0.enemesCount=1",
                                                    "levels has no member or entry '99'"},
                                         Assignment{"levels.0.stages.0.noSuchThing=1",
                                                    "levels.0.stages.0 has no member or entry 'noSuchThing'"},
                                         Assignment{"nofile.x=1", "no readable data file"},
                                         Assignment{"levels.0.stages.0.enemesCount", "needs path=value"},
                                         Assignment{"levels=1", "needs a data file and a member"},
                                         Assignment{"levels..0=1", "needs a data file and a member"}));

TEST_F(DataOverridesTest, TheGameReadsTheOverriddenValueAndTheFilesHashChangesWithIt) {
    const auto before = DataOverrides::Hashes();
    std::string error;
    ASSERT_TRUE(DataOverrides::Add("levels.1.stages.2.EnemesCount=6", error)) << error;
    // The value is in JSON quotes here, while the table passes the same name bare; both forms are
    // accepted.
    ASSERT_TRUE(DataOverrides::Add("levels.1.stages.2.boss=\"Bosses/Fort\"", error)) << error;
    const Engine::JsonValue levels = DataFile::Read("levels.json");
    const Engine::JsonValue& stage = levels["levels"][1]["stages"][2];
    EXPECT_EQ(stage.GetInt("enemesCount"), 6);
    EXPECT_EQ(stage.GetString("boss"), "Bosses/Fort");
    EXPECT_EQ(levels["levels"][1]["stages"][1], DataFile::Read("levels.json")["levels"][1]["stages"][1]);

    const auto after = DataOverrides::Hashes();
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [name, hash] : before) {
        // Compares two booleans: the hash must differ for levels.json and must stay equal for the
        // other files.
        EXPECT_EQ(hash != after.at(name), name == "levels.json") << name;
    }
    DataOverrides::Clear();
    EXPECT_EQ(DataOverrides::Hashes(), before);
}

}  // namespace
