#pragma once
#include <map>

#include "engine/gl/Texture.h"

namespace Engine {

struct Bitmap;

// The textures the widget layer draws pictures with: each picture of the sprite library is
// uploaded the first time it is drawn and kept until the library forgets its pictures.
class GuiTextures {
public:
    // Dear ImGui's texture id for the picture.
    void* Of(const Bitmap& picture);

private:
    std::map<const Bitmap*, Texture> _textures;
    int _generation = -1;
};

}  // namespace Engine
