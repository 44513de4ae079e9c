#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tilefleet::Content {

// Values set from the command line over members of the data files, for a whole run or sweep, so a
// designer can try a number without editing the files. An assignment reads
// "file.member.index.member=value": the file without ".json", then the path inside it;
// "levels.3.stages.2.EnemesCount=6" sets the enemy count of the third stage of the fourth level. A number
// that follows a file name stands for an index into the file's list of the same name ("levels.3" is
// "levels.levels.3"), and a member name matches regardless of case when no member has it exactly. The value
// is JSON (6, 0.5, true, "text", [1, 2]); anything that is not JSON is taken as a text. Overrides apply to
// documents read after they are added: add them first.
class DataOverrides {
public:
    // Checks the assignment against the data file as it is; false, with `error` saying why, when
    // the file or the member does not exist.
    static bool Add(std::string_view assignment, std::string& error);
    static void Clear();
    // The assignments in the order they were added, as given.
    static const std::vector<std::string>& Assignments();

    // `text`, the document data/<name>, with the overrides for that file applied.
    static std::string Apply(std::string_view name, std::string text);

    // A 64-bit FNV-1a hash of every JSON file under data/ as the game reads it (overrides
    // applied), in hexadecimal, by path relative to data/.
    static std::map<std::string, std::string> Hashes();
    static std::uint64_t Hash(std::string_view text);
};

}  // namespace Tilefleet::Content
