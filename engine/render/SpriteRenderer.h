/*
 * Stores what is needed to draw one sprite, its name, tint and two mirror flags, on top of the
 * material slots and sorting order inherited from Renderer.
 */
#pragma once
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A sprite (by name) in the world, tinted and optionally mirrored.
class SpriteRenderer : public Renderer {
public:
    const std::string& Sprite() const { return _sprite; }
    // Taken by value and moved, so passing a temporary string costs no copy.
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

private:
    std::string _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Engine
