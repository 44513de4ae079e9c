#pragma once
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// The characters the UI font must hold: Latin text and the punctuation of Chinese text always,
// and whatever other characters (of the Basic Multilingual Plane) the texts shown so far used. Fonts
// are built for these only, so a font with tens of thousands of Chinese glyphs stays small.
class GlyphSet {
public:
    GlyphSet();

    // Adds the characters of a UTF-8 text; returns whether any was new. Malformed bytes are skipped.
    bool Add(std::string_view utf8);
    // Adds every character of another set; returns whether any was new.
    bool Add(const GlyphSet& other);
    bool Contains(char32_t codePoint) const;
    int Count() const { return static_cast<int>(_present.count()); }
    // The set as inclusive ranges (first, last, first, last, ..., 0), as font builders take it.
    std::vector<std::uint16_t> Ranges() const;

    // The code points of a UTF-8 text, skipping malformed bytes.
    static std::vector<char32_t> Decode(std::string_view utf8);

private:
    static constexpr std::size_t kPlane = 0x10000;
    void AddRange(char32_t first, char32_t last);

    std::bitset<kPlane> _present;
};

}  // namespace Engine
