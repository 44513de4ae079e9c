#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// Finds, at run time, the font the UI draws with: one with the Chinese glyphs the game's texts
// use (Debian's fonts-wqy-microhei). TILEFLEET_FONT, when set, names the file to try first.
class FontLocator {
public:
    // A font file larger than this is none we would load.
    static constexpr std::uintmax_t kMostFontBytes = 64u * 1024u * 1024u;

    // Where the font is looked for, in order: TILEFLEET_FONT's file, then the installed fonts.
    static std::vector<std::filesystem::path> Candidates();
    // The first candidate the UI's atlas can build from. A chosen font that cannot serve is
    // reported as an error saying why, and the search goes on; when no candidate serves, throws
    // std::runtime_error naming the places looked at and the package to install.
    static std::filesystem::path ChineseFont();
    // Why the file is no font the atlas can build from ("is cut short", "is no TrueType or
    // OpenType font", ...), checked before the font reader, which trusts its input, sees it: the
    // file's size, its header and table directory, and a trial build of a small atlas. Empty
    // when it is one.
    static std::string Fault(const std::filesystem::path& file);
};

}  // namespace Engine
