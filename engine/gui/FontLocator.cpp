#include "engine/gui/FontLocator.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Engine {

std::vector<std::filesystem::path> FontLocator::Candidates() {
    std::vector<std::filesystem::path> candidates;
    if (const char* chosen = std::getenv("TILEFLEET_FONT"); chosen != nullptr && *chosen != '\0') {
        // A font asked for by name is the only one tried, so a wrong name shows instead of being
        // papered over.
        candidates.emplace_back(chosen);
        return candidates;
    }
    candidates.emplace_back("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    candidates.emplace_back("/usr/share/fonts/wqy-microhei/wqy-microhei.ttc");
    candidates.emplace_back("/usr/local/share/fonts/wqy-microhei.ttc");
    return candidates;
}

std::filesystem::path FontLocator::ChineseFont() {
    std::string looked;
    for (const std::filesystem::path& candidate : Candidates()) {
        std::error_code fault;
        if (std::filesystem::is_regular_file(candidate, fault)) {
            return candidate;
        }
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw std::runtime_error("UI: no font with Chinese glyphs found (looked at " + looked +
                             "); install Debian's fonts-wqy-microhei (scripts/bootstrap does) or set "
                             "TILEFLEET_FONT to a .ttf/.ttc file");
}

}  // namespace Engine
