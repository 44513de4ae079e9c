/*
 * Keeps named shader values in two maps, with the main colour held apart in its own field but
 * reached through the same named colour methods.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(std::string name, Color color) : _name(std::move(name)), _color(color) {}

std::shared_ptr<Material> Material::Create(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::Instance() const {
    // The maps are copied by value, so later changes to either material leave the other alone.
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    return copy;
}

void Material::SetFloat(std::string_view property, float value) {
    _floats.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto found = _floats.find(property);
    return found == _floats.end() ? 0.0f : found->second;
}

bool Material::HasFloat(std::string_view property) const {
    return _floats.contains(property);
}

void Material::SetColor(std::string_view property, Color color) {
    // Keeps the main colour out of the map, so both SetColor overloads write one value.
    if (property == kColorProperty) {
        _color = color;
        return;
    }
    _colors.insert_or_assign(std::string(property), color);
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColorProperty) {
        return _color;
    }
    const auto found = _colors.find(property);
    return found == _colors.end() ? Color::Clear() : found->second;
}

bool Material::HasColor(std::string_view property) const {
    return property == kColorProperty || _colors.contains(property);
}

}  // namespace Engine
