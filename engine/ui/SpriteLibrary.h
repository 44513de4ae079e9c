#pragma once
#include <filesystem>
#include <string_view>

namespace Engine {

struct Sprite;

// Where images find their pictures: the game's atlas (data/ui/atlas.json unless another is named),
// read on the first lookup, and single PNG files, each read once. A picture that cannot be read
// logs one error naming its file; its lookups answer null from then on, so images draw their colour.
class SpriteLibrary {
public:
    SpriteLibrary() = delete;

    // The atlas sprite of that name, or null.
    static const Sprite* Find(std::string_view name);
    // The whole picture of a PNG file, or null when the file is missing or unreadable.
    static const Sprite* File(const std::filesystem::path& file);

    // Makes lookups read this atlas index from now on (forgets the atlas read so far).
    static void UseAtlas(const std::filesystem::path& index);
    static std::filesystem::path DefaultAtlas();
    // Forgets every picture read and goes back to the default atlas.
    static void Reset();
    // Counts the times pictures were forgotten, so copies of them elsewhere (textures) know when
    // to let theirs go.
    static int Generation();
};

}  // namespace Engine
