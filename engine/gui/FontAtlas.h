#pragma once
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/gui/GlyphSet.h"

struct ImFont;

namespace Engine {

// The UI font at a few pixel sizes in Dear ImGui's atlas of the current context, holding the
// characters of GlyphSet. A text with new characters makes the atlas stale; Build makes it again
// (the caller then uploads its texture). Texts are drawn with the smallest size at least as large as
// asked for, so they are scaled down, never up (up to the largest size).
class FontAtlas {
public:
    static constexpr std::array<float, 5> kPixelSizes{16.0f, 24.0f, 36.0f, 54.0f, 80.0f};

    // Reads the font file; throws std::runtime_error when it cannot.
    explicit FontAtlas(const std::filesystem::path& fontFile);

    // Makes sure the text's characters will be in the atlas; true when it became stale.
    bool Need(std::string_view text);
    bool Need(const GlyphSet& glyphs);
    bool Stale() const { return _stale; }
    // Fills ImGui's atlas with the fonts (all sizes, every character needed so far).
    void Build();

    ImFont* Pick(float pixels) const;
    // How many times the atlas has been built.
    int Builds() const { return _builds; }
    const GlyphSet& Glyphs() const { return _glyphs; }

private:
    std::vector<char> _data;
    GlyphSet _glyphs;
    std::vector<unsigned short> _ranges;
    std::array<ImFont*, kPixelSizes.size()> _fonts{};
    bool _stale = true;
    int _builds = 0;
};

}  // namespace Engine
