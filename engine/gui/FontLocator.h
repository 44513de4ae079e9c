#pragma once
#include <filesystem>
#include <vector>

namespace Engine {

// Finds, at run time, the font the UI draws with: one with the Chinese glyphs the game's texts
// use (Debian's fonts-wqy-microhei). TILEFLEET_FONT, when set, names the file to use instead.
class FontLocator {
public:
    // Where the font is looked for, in order.
    static std::vector<std::filesystem::path> Candidates();
    // The first candidate that exists; throws std::runtime_error naming the places looked at and the
    // package to install when there is none.
    static std::filesystem::path ChineseFont();
};

}  // namespace Engine
