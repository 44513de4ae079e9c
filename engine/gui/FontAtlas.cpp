/*
 * Holds the font file's bytes and the set of needed characters, and fills ImGui's atlas from them
 * at each fixed size. Need just records characters and marks the atlas stale; Build creates the
 * fonts, so Pick returns null before the first one.
 */
#include "engine/gui/FontAtlas.h"

#include <imgui.h>

#include <fstream>
#include <stdexcept>
#include <type_traits>

namespace Engine {

static_assert(std::is_same_v<ImWchar, unsigned short>, "the glyph ranges are built for 16-bit characters");

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) {
    // Opened at the end, so that tellg gives the size.
    std::ifstream in(fontFile, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size > 0) {
        _data.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(_data.data(), size);
    }
    // Catches a file that did not open, an empty one and a short read.
    if (!in || _data.empty()) {
        throw std::runtime_error("UI: cannot read the font " + fontFile.string());
    }
}

bool FontAtlas::Need(std::string_view text) {
    if (_glyphs.Add(text)) {
        _stale = true;
    }
    // Gives the atlas's state, not this text's effect: it stays true until Build, even for known
    // characters.
    return _stale;
}

bool FontAtlas::Need(const GlyphSet& glyphs) {
    if (_glyphs.Add(glyphs)) {
        _stale = true;
    }
    return _stale;
}

void FontAtlas::Build() {
    const std::vector<std::uint16_t> ranges = _glyphs.Ranges();
    // ImGui keeps a pointer to the ranges rather than a copy, so they live in a member.
    _ranges.assign(ranges.begin(), ranges.end());
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Destroys the earlier fonts; pointers from a Pick before this are no longer valid.
    atlas.Clear();
    for (std::size_t i = 0; i < kPixelSizes.size(); ++i) {
        ImFontConfig config;
        // The file stays ours: every size reads the same bytes.
        config.FontDataOwnedByAtlas = false;
        // Small sizes gain from sub-pixel placement; large ones would only fill the texture.
        config.OversampleH = kPixelSizes[i] < 30.0f ? 2 : 1;
        config.OversampleV = 1;
        _fonts[i] = atlas.AddFontFromMemoryTTF(_data.data(), static_cast<int>(_data.size()), kPixelSizes[i],
                                               &config, _ranges.data());
        if (_fonts[i] == nullptr) {
            throw std::runtime_error("UI: the font cannot be loaded at " + std::to_string(kPixelSizes[i]) +
                                     " px");
        }
    }
    if (!atlas.Build()) {
        throw std::runtime_error("UI: the font atlas cannot be built");
    }
    _stale = false;
    ++_builds;
}

ImFont* FontAtlas::Pick(float pixels) const {
    // Sizes ascend, so the first match is the smallest: 20 gives 24, while 100 falls through to
    // 80.
    for (std::size_t i = 0; i < kPixelSizes.size(); ++i) {
        if (kPixelSizes[i] >= pixels) {
            return _fonts[i];
        }
    }
    return _fonts.back();
}

}  // namespace Engine
