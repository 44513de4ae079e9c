#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

// Base of everything drawn in the world: an ordered list of material slots. Slots hold shared
// materials; MaterialInstance gives the renderer a private copy of one slot's material, made on
// first use, so changing it changes this renderer only. A renderer is drawn while it is enabled and
// its object is active in the hierarchy.
class Renderer : public Component {
public:
    // Slot 0's material, or null without slots.
    std::shared_ptr<Material> SharedMaterial() const;
    // Puts the material in slot 0, making the slot when there is none.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    // The slot must exist (std::logic_error otherwise).
    const std::shared_ptr<Material>& MaterialAt(int slot) const;
    void SetMaterialAt(int slot, std::shared_ptr<Material> material);
    // This renderer's own copy of the slot's material; null when the slot holds none.
    std::shared_ptr<Material> MaterialInstance(int slot = 0);

    bool IsVisible() const { return IsActiveAndEnabled(); }
    // Renderers in the same place draw from the lowest order up.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::size_t CheckedSlot(int slot) const;

    std::vector<std::shared_ptr<Material>> _materials;
    // Whether each slot holds this renderer's own instance.
    std::vector<bool> _instanced;
    int _sortingOrder = 0;
};

}  // namespace Engine
