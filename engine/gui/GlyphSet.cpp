/*
 * Keeps one bit per code point below kPlane that the UI's font has to hold. ForEachCodePoint
 * decodes UTF-8 for both Decode and the text form of Add; each Add reports whether it set a new
 * bit, which tells a caller if a font made earlier is out of date. Ranges turns the bits into the
 * pair list ImGui reads.
 */
#include "engine/gui/GlyphSet.h"

namespace Engine {

namespace {
// The lead byte says how many bytes follow; 0 for a byte that cannot start a character.
int FollowersOf(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 1;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 2;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 3;
    }
    // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards end here. The result is -1 because 0
    // already means a complete one byte character.
    return -1;
}
}  // namespace

GlyphSet::GlyphSet() {
    AddRange(0x20, 0x7E);      // ASCII
    AddRange(0xA0, 0xFF);      // Latin-1
    AddRange(0x2010, 0x2027);  // dashes, quotes, the ellipsis
    AddRange(0x2030, 0x203A);  // per mille, primes, angle quotes
    AddRange(0x3000, 0x303F);  // CJK symbols and punctuation
    AddRange(0xFF01, 0xFF5E);  // full-width forms of ASCII
    AddRange(0xFFFD, 0xFFFD);  // the replacement character, shown for what is missing
}

void GlyphSet::AddRange(char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) {
        _present.set(c);
    }
}

namespace {
// Calls `visit` with each code point of the text, skipping malformed bytes.
template <class Visit>
void ForEachCodePoint(std::string_view utf8, Visit visit) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int followers = FollowersOf(lead);
        // A character cut off by the end of the text is passed over byte by byte, which also keeps
        // the reads below in range.
        if (followers < 0 || i + static_cast<std::size_t>(followers) >= utf8.size()) {
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // followers. For E4 B8 AD, 4 becomes 0x138 and then 0x4E2D.
        char32_t point = followers == 0 ? lead : lead & (0x3Fu >> followers);
        int k = 1;
        for (; k <= followers; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                break;
            }
            point = (point << 6) | (next & 0x3Fu);
        }
        if (k <= followers) {
            // Moves on by one byte, so the byte that broke the sequence is tried as a lead: in C3
            // 41 the "A" is still found.
            ++i;
            continue;
        }
        visit(point);
        i += static_cast<std::size_t>(followers) + 1;
    }
}
}  // namespace

std::vector<char32_t> GlyphSet::Decode(std::string_view utf8) {
    std::vector<char32_t> points;
    ForEachCodePoint(utf8, [&](char32_t point) { points.push_back(point); });
    return points;
}

bool GlyphSet::Add(std::string_view utf8) {
    bool added = false;
    ForEachCodePoint(utf8, [&](char32_t point) {
        // Control characters such as line breaks need no glyph. The kPlane test comes first
        // because bitset::test throws beyond its size.
        if (point < kPlane && point >= 0x20 && !_present.test(point)) {
            _present.set(point);
            added = true;
        }
    });
    return added;
}

bool GlyphSet::Add(const GlyphSet& other) {
    const std::bitset<kPlane> merged = _present | other._present;
    const bool added = merged != _present;
    _present = merged;
    return added;
}

bool GlyphSet::Contains(char32_t codePoint) const {
    return codePoint < kPlane && _present.test(codePoint);
}

std::vector<std::uint16_t> GlyphSet::Ranges() const {
    std::vector<std::uint16_t> ranges;
    std::size_t c = 0;
    while (c < kPlane) {
        if (!_present.test(c)) {
            ++c;
            continue;
        }
        // Each run becomes an inclusive pair: 0x20 to 0x7E gives those two numbers, and a lone
        // 0xFFFD is written twice.
        const std::size_t first = c;
        while (c + 1 < kPlane && _present.test(c + 1)) {
            ++c;
        }
        ranges.push_back(static_cast<std::uint16_t>(first));
        ranges.push_back(static_cast<std::uint16_t>(c));
        ++c;
    }
    // The zero ends the list for ImGui.
    ranges.push_back(0);
    return ranges;
}

}  // namespace Engine
