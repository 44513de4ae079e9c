#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace Engine {

// How a surface looks: a main colour, a main texture (by name) with its offset and scale, and named
// float and colour properties for the shader. Materials are shared between renderers through
// shared_ptr: changing one changes every renderer that holds it; Instance() makes a private copy.
// The main colour is also the colour property "_Color".
class Material {
public:
    static constexpr const char* kColorProperty = "_Color";

    explicit Material(std::string name, Color color = Color::White());
    static std::shared_ptr<Material> Create(std::string name, Color color = Color::White());

    // A copy of this material, named "<name> (Instance)".
    std::shared_ptr<Material> Instance() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const std::string& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::string texture) { _mainTexture = std::move(texture); }
    Vector2 MainTextureOffset() const { return _textureOffset; }
    void SetMainTextureOffset(Vector2 offset) { _textureOffset = offset; }
    Vector2 MainTextureScale() const { return _textureScale; }
    void SetMainTextureScale(Vector2 scale) { _textureScale = scale; }

    void SetFloat(std::string_view property, float value);
    // 0 for a property never set.
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    // Black (transparent) for a property never set.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }

private:
    std::string _name;
    Color _color;
    std::string _mainTexture;
    Vector2 _textureOffset{0.0f};
    Vector2 _textureScale{1.0f};
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace Engine
