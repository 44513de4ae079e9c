#include "engine/gui/GuiTextures.h"

#include <cstdint>

#include "engine/ui/SpriteLibrary.h"

namespace Engine {

void* GuiTextures::Of(const Bitmap& picture) {
    // Pictures are keyed by address, which a picture read after a reset may reuse.
    if (_generation != SpriteLibrary::Generation()) {
        _textures.clear();
        _generation = SpriteLibrary::Generation();
    }
    auto found = _textures.find(&picture);
    if (found == _textures.end()) {
        found = _textures.emplace(&picture, Texture(picture)).first;
    }
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(found->second.Id()));
}

}  // namespace Engine
