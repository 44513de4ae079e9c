/*
 * Picks the first font file that passes a series of checks. ChineseFont walks the Candidates in
 * order and asks Fault about each; an empty answer means the file serves. Fault reads the file up
 * to a size limit, checks its header and table directory by hand, and then tries a small atlas.
 * That order matters: the font reader gets the data after its table offsets have been found to lie
 * inside the file.
 */
#include "engine/gui/FontLocator.h"

#include <imgui.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/platform/BoundedFile.h"

namespace Engine {

namespace {
constexpr const char* kChosen = "TILEFLEET_FONT";
// The font reader's own lower bound on a font's size, with room for a table directory.
constexpr std::size_t kLeastFontBytes = 1024;

// Does no bounds check of its own, so callers make sure beforehand that the bytes exist. The bytes
// 00 01 00 00 give 0x00010000.
std::uint32_t BigEndian(std::string_view data, std::size_t at, std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

bool Fits(std::string_view data, std::uint64_t at, std::uint64_t bytes) {
    // Subtracting avoids the overflow that at + bytes could have, and the first test keeps the
    // subtraction from wrapping. With 100 bytes of data, 20 bytes at 90 fail because just 10
    // remain.
    return at <= data.size() && bytes <= data.size() - at;
}

// The table directory of one font at `at`: every table inside the file, and the tables the font
// reader needs to start there.
std::string DirectoryFault(std::string_view data, std::uint32_t at) {
    if (!Fits(data, at, 12)) {
        return "is cut short";
    }
    const std::uint32_t version = BigEndian(data, at, 4);
    if (version != 0x00010000u && version != 0x74727565u /* true */ && version != 0x4F54544Fu /* OTTO */) {
        return "is no TrueType or OpenType font";
    }
    const std::uint32_t tables = BigEndian(data, at + 4, 2);
    // Records of 16 bytes follow the 12 byte header: 10 tables take up bytes 12 to 171 from the
    // font's start.
    if (!Fits(data, at + 12, std::uint64_t{tables} * 16)) {
        return "is cut short";
    }
    int needed = 0;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t record = at + 12 + i * 16;
        // A record holds the table's offset at 8 and its length at 12. The offset counts from the
        // start of the file, also for a font inside a collection, so it is not added to `at`.
        if (!Fits(data, BigEndian(data, record + 8, 4), BigEndian(data, record + 12, 4))) {
            return "is cut short";
        }
        const std::string_view tag = data.substr(record, 4);
        needed += tag == "cmap" || tag == "head" || tag == "hhea" || tag == "hmtx";
    }
    return needed == 4 ? "" : "lacks the tables a font needs";
}

std::string HeaderFault(std::string_view data) {
    if (data.size() < kLeastFontBytes) {
        return "is too small to be a font";
    }
    // A collection starts with "ttcf", has its font count at 8 and then one 4 byte directory
    // offset per font. Any other file is taken as a single font at 0.
    if (data.substr(0, 4) != "ttcf") {
        return DirectoryFault(data, 0);
    }
    const std::uint32_t fonts = BigEndian(data, 8, 4);
    // The product is made in 64 bits: a count of 0x40000000 times 4 would wrap to 0 in 32 and
    // pass.
    if (fonts == 0 || !Fits(data, 12, std::uint64_t{fonts} * 4)) {
        return "is cut short";
    }
    for (std::uint32_t i = 0; i < fonts; ++i) {
        if (std::string fault = DirectoryFault(data, BigEndian(data, 12 + i * 4, 4)); !fault.empty()) {
            // One faulty font rejects the whole collection, even though the first is the one
            // loaded.
            return fault;
        }
    }
    return "";
}

// The atlas the game builds, in small: the first font of the file with the printable ASCII.
bool TrialBuild(std::string& data) {
    static const ImWchar kAscii[] = {0x0020, 0x007E, 0};
    // A separate atlas, gone on return, so the UI's own is left alone.
    ImFontAtlas trial;
    ImFontConfig config;
    // The bytes belong to the caller's string; the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    return trial.AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()), 16.0f, &config, kAscii) !=
               nullptr &&
           trial.Build();
}
}  // namespace

std::vector<std::filesystem::path> FontLocator::Candidates() {
    std::vector<std::filesystem::path> candidates;
    // A variable set to nothing counts as unset.
    if (const char* chosen = std::getenv(kChosen); chosen != nullptr && *chosen != '\0') {
        candidates.emplace_back(chosen);
    }
    candidates.emplace_back("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    candidates.emplace_back("/usr/share/fonts/wqy-microhei/wqy-microhei.ttc");
    candidates.emplace_back("/usr/local/share/fonts/wqy-microhei.ttc");
    return candidates;
}

std::string FontLocator::Fault(const std::filesystem::path& file) {
    std::string data;
    std::string fault;
    if (!BoundedFile::Read(file, data, fault, kMostFontBytes)) {
        return fault;
    }
    fault = HeaderFault(data);
    // The trial is skipped once the header has a fault.
    if (fault.empty() && !TrialBuild(data)) {
        fault = "cannot be built into the font atlas";
    }
    return fault;
}

std::filesystem::path FontLocator::ChineseFont() {
    const char* chosen = std::getenv(kChosen);
    std::string looked;
    for (const std::filesystem::path& candidate : Candidates()) {
        const std::string fault = Fault(candidate);
        if (fault.empty()) {
            return candidate;
        }
        // The installed places are only looked at; the file asked for by name says what is wrong.
        if (chosen != nullptr && candidate == chosen) {
            Log::Error(std::string(kChosen) + ": " + candidate.string() + " " + fault +
                       "; the installed fonts are searched instead");
        }
        // Collected for the exception, which names each place tried.
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw std::runtime_error("UI: no font with Chinese glyphs found (looked at " + looked +
                             "); install Debian's fonts-wqy-microhei (scripts/bootstrap does) or set "
                             "TILEFLEET_FONT to a .ttf/.ttc file");
}

}  // namespace Engine
