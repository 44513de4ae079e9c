#include "game/balance/unlockables/UnlockableBase.h"

#include <cstdint>
#include <vector>

#include "engine/gui/GlyphSet.h"

namespace Voral::Balance::Unlockables {

namespace {
// The name as UTF-16 code units, with surrogate pairs beyond the Basic Multilingual Plane.
std::vector<std::uint16_t> Utf16Of(std::string_view utf8) {
    std::vector<std::uint16_t> units;
    for (const char32_t point : Engine::GlyphSet::Decode(utf8)) {
        if (point < 0x10000) {
            units.push_back(static_cast<std::uint16_t>(point));
        } else {
            const char32_t offset = point - 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return units;
}
}  // namespace

int UnlockableBase::UnicUnlockableIdentificator() const {
    if (cashedIdentificator == 0) {
        cashedIdentificator = IdentificatorOf(_assetName);
    }
    return cashedIdentificator;
}

int UnlockableBase::IdentificatorOf(std::string_view assetName) {
    // Unsigned arithmetic wraps as the hash expects; the result is the same 32 bits read signed.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    const std::vector<std::uint16_t> units = Utf16Of(assetName);
    // A zero unit ends the name, as it would end a C string.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) {
            break;
        }
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<int>(h1 + h2 * 1566083941u);
}

}  // namespace Voral::Balance::Unlockables
