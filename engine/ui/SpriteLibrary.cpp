/*
 * Keeps one process-wide cache of atlases behind static calls, loading each on its first lookup.
 * Find goes to the named atlas and File to a map of one-sprite atlases; both remember a failed
 * read as null. UseAtlas and Reset drop what was read and advance the generation, after which
 * sprites from the dropped atlases must not be used.
 */
#include "engine/ui/SpriteLibrary.h"

#include <map>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine {

namespace {

struct Library {
    std::filesystem::path atlasIndex = SpriteLibrary::DefaultAtlas();
    // Null once the atlas could not be read, so it is tried (and logged) once.
    std::unique_ptr<SpriteAtlas> atlas;
    bool atlasTried = false;
    int generation = 0;
    // Null for a file that could not be read.
    std::map<std::filesystem::path, std::unique_ptr<SpriteAtlas>> files;
};

Library& State() {
    static Library library;
    return library;
}

std::unique_ptr<SpriteAtlas> Read(const std::filesystem::path& file, bool index) {
    auto atlas = std::make_unique<SpriteAtlas>();
    std::string error;
    if (!(index ? atlas->Load(file, error) : atlas->LoadPicture(file, error))) {
        Log::Error(error);
        return nullptr;
    }
    return atlas;
}

}  // namespace

std::filesystem::path SpriteLibrary::DefaultAtlas() {
    return Settings::DefaultFile().parent_path() / "ui" / "atlas.json";
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    Library& library = State();
    if (!library.atlasTried) {
        library.atlasTried = true;
        library.atlas = Read(library.atlasIndex, true);
    }
    return library.atlas != nullptr ? library.atlas->Find(name) : nullptr;
}

const Sprite* SpriteLibrary::File(const std::filesystem::path& file) {
    auto& files = State().files;
    auto found = files.find(file);
    if (found == files.end()) {
        // The key is the path as written, so two spellings of one file are read separately.
        found = files.emplace(file, Read(file, false)).first;
    }
    // A successful LoadPicture leaves exactly one sprite, so front() has an element.
    return found->second != nullptr ? &found->second->Sprites().front() : nullptr;
}

void SpriteLibrary::UseAtlas(const std::filesystem::path& index) {
    Library& library = State();
    library.atlasIndex = index;
    library.atlas.reset();
    library.atlasTried = false;
    ++library.generation;
}

// UseAtlas advances the generation for both caches; pictures of single files survive a plain
// UseAtlas but not this.
void SpriteLibrary::Reset() {
    UseAtlas(DefaultAtlas());
    State().files.clear();
}

int SpriteLibrary::Generation() {
    return State().generation;
}

}  // namespace Engine
