#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite on the canvas, tinted by its colour. A filled image shows only `FillAmount` of itself
// (a progress bar or ring); the renderer decides the fill's shape from the sprite.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Type ImageType() const { return _type; }
    void SetImageType(Type type) { _type = type; }
    float FillAmount() const { return _fillAmount; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);

private:
    std::string _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
};

}  // namespace Engine
