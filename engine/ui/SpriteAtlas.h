#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gl/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// Many sprites in one picture, looked up by name. The index is a JSON document naming the picture
// (a PNG beside it) and listing each sprite's rectangle and nine-slice border:
//   {"texture": "atlas.png", "sprites": [{"name": "coin", "x": 2, "y": 2, "width": 96,
//    "height": 96, "border": [left, bottom, right, top]}]}
// An atlas is not copied or moved once loaded: its sprites point at its picture.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Reads the index and its picture. False, with the reason (naming the file) in `error`, when
    // either cannot be read, the index is malformed, or a sprite lies outside the picture.
    bool Load(const std::filesystem::path& index, std::string& error);
    // One sprite covering the whole PNG file, named by the file's path.
    bool LoadPicture(const std::filesystem::path& file, std::string& error);

    // The sprite of that name, or null.
    const Sprite* Find(std::string_view name) const;
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    const Bitmap& Picture() const { return _picture; }

private:
    bool ReadIndex(const std::filesystem::path& index, std::string& error);

    Bitmap _picture;
    std::vector<Sprite> _sprites;
};

}  // namespace Engine
