#pragma once
#include <filesystem>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

struct Sprite;

// A sprite on the canvas, tinted by its colour (the colour multiplies the picture). The picture is
// a PNG file when one is named, else the atlas sprite of that name (SpriteLibrary); without
// either, or when the picture cannot be read, the image shows its colour (round for sprites named
// "circle" or "round"). A sliced image keeps its sprite's border unstretched and stretches the
// middle; a filled image shows only `FillAmount` of itself (a progress bar or ring).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    const std::filesystem::path& File() const { return _file; }
    void SetFile(std::filesystem::path file) { _file = std::move(file); }
    Type ImageType() const { return _type; }
    void SetImageType(Type type) { _type = type; }
    float FillAmount() const { return _fillAmount; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);
    // Canvas units per picture pixel of a sliced image's border (1: a 40-pixel corner is 40 units).
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { _borderScale = scale; }

    // The picture shown, or null when the image shows only its colour.
    const Engine::Sprite* Resolved() const;
    // Makes the widget as large as its picture, one canvas unit per pixel; false without one.
    bool SetNativeSize();

private:
    std::string _sprite;
    std::filesystem::path _file;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    float _borderScale = 1.0f;
};

}  // namespace Engine
