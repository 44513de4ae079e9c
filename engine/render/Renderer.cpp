/*
 * Keeps two parallel vectors, the material slots and a flag per slot that marks the renderer's own
 * instances; whatever replaces a material sets its flag too. Indexed access goes through
 * CheckedSlot, which throws before anything has changed.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>
#include <string>

namespace Engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _instanced.push_back(false);
        return;
    }
    SetMaterialAt(0, std::move(material));
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    // Materials set from outside count as shared, so the next MaterialInstance copies them.
    _instanced.assign(_materials.size(), false);
}

std::size_t Renderer::CheckedSlot(int slot) const {
    if (slot < 0 || slot >= MaterialCount()) {
        throw std::logic_error("Renderer: material slot " + std::to_string(slot) + " does not exist (" +
                               std::to_string(MaterialCount()) + " slots)");
    }
    return static_cast<std::size_t>(slot);
}

const std::shared_ptr<Material>& Renderer::MaterialAt(int slot) const {
    return _materials[CheckedSlot(slot)];
}

void Renderer::SetMaterialAt(int slot, std::shared_ptr<Material> material) {
    const std::size_t index = CheckedSlot(slot);
    _materials[index] = std::move(material);
    _instanced[index] = false;
}

std::shared_ptr<Material> Renderer::MaterialInstance(int slot) {
    const std::size_t index = CheckedSlot(slot);
    // An empty slot stays null and unflagged. A filled one is copied once; later calls return that
    // same copy until the slot is set again.
    if (_materials[index] && !_instanced[index]) {
        _materials[index] = _materials[index]->Instance();
        _instanced[index] = true;
    }
    return _materials[index];
}

}  // namespace Engine
