/*
 * Turns a JSON index and its PNG, or a lone PNG, into named rectangles over one picture held by
 * the atlas. Load has ReadIndex fill _picture and _sprites, then checks each rectangle against the
 * picture and points the sprite at it. LoadPicture builds its single sprite directly. Both empty
 * the list first, so pointers handed out by Find do not outlive the next load.
 */
#include "engine/ui/SpriteAtlas.h"

#include <fstream>
#include <sstream>

#include "engine/gl/PngFile.h"
#include "engine/json/JsonValue.h"

namespace Engine {

namespace {

bool ReadText(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Edges may touch: in a picture 128 wide, x 32 with width 96 ends at 128 and passes, while x 40
// ends at 136 and fails. A rectangle without area fails too.
bool Inside(const Rectangle& rect, const Bitmap& picture) {
    return rect.x >= 0.0f && rect.y >= 0.0f && rect.width > 0.0f && rect.height > 0.0f &&
           rect.x + rect.width <= static_cast<float>(picture.width) &&
           rect.y + rect.height <= static_cast<float>(picture.height);
}

}  // namespace

bool SpriteAtlas::Load(const std::filesystem::path& index, std::string& error) {
    _sprites.clear();
    if (!ReadIndex(index, error)) {
        // ReadIndex may have added sprites before it met a bad entry.
        _sprites.clear();
        _picture = Bitmap();
        return false;
    }
    for (Sprite& sprite : _sprites) {
        if (!Inside(sprite.rect, _picture)) {
            // The message is built before the clear because `sprite` refers to an element of the
            // list being emptied.
            error =
                "Sprite atlas " + index.string() + ": sprite '" + sprite.name + "' lies outside its picture";
            _sprites.clear();
            return false;
        }
        sprite.picture = &_picture;
    }
    return true;
}

bool SpriteAtlas::ReadIndex(const std::filesystem::path& index, std::string& error) {
    std::string text;
    if (!ReadText(index, text)) {
        error = "Sprite atlas: cannot read " + index.string();
        return false;
    }
    const JsonParseResult parsed = JsonValue::Parse(text);
    const JsonValue& document = parsed.value;
    if (!parsed.error.empty() || !document.IsObject() || !document["sprites"].IsArray() ||
        !document["texture"].IsString()) {
        error = "Sprite atlas " + index.string() + ": not an atlas index";
        return false;
    }
    // The picture's name is taken relative to the index's folder: ui/atlas.json naming atlas.png
    // reads ui/atlas.png.
    if (!PngFile::Read(index.parent_path() / document.GetString("texture"), _picture, error)) {
        return false;
    }
    for (const JsonValue& entry : document["sprites"].Elements()) {
        Sprite sprite;
        sprite.name = entry.GetString("name");
        sprite.rect = {entry.GetFloat("x"), entry.GetFloat("y"), entry.GetFloat("width"),
                       entry.GetFloat("height")};
        // The four numbers follow SpriteBorder's field order; an array of another length leaves
        // the border at zero, which counts as empty.
        if (const JsonValue& border = entry["border"]; border.IsArray() && border.Size() == 4) {
            sprite.border = {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(),
                             border[3].AsFloat()};
        }
        if (sprite.name.empty()) {
            error = "Sprite atlas " + index.string() + ": a sprite without a name";
            return false;
        }
        _sprites.push_back(std::move(sprite));
    }
    return true;
}

bool SpriteAtlas::LoadPicture(const std::filesystem::path& file, std::string& error) {
    _sprites.clear();
    if (!PngFile::Read(file, _picture, error)) {
        return false;
    }
    Sprite sprite;
    sprite.name = file.string();
    sprite.rect = {0.0f, 0.0f, static_cast<float>(_picture.width), static_cast<float>(_picture.height)};
    sprite.picture = &_picture;
    _sprites.push_back(std::move(sprite));
    return true;
}

// Scans in index order, so the first of two sprites with the same name wins.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& sprite : _sprites) {
        if (sprite.name == name) {
            return &sprite;
        }
    }
    return nullptr;
}

}  // namespace Engine
