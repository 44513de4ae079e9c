/*
 * Replaces one material slot per renderer, skipping renderers that are gone.
 */
#include "game/base/Paintable.h"

#include "engine/render/Renderer.h"

void Paintable::Paint(const std::shared_ptr<Engine::Material>& material) {
    if (_num.size() != _renderers.size()) {
        // Keeps one slot number per renderer, so the loop can index both lists alike; added
        // entries are 0.
        _num.resize(_renderers.size(), 0);
    }
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (Engine::Renderer* renderer = _renderers[i].Get()) {
            if (_num[i] >= renderer->MaterialCount()) {
                // A slot past the end is made, so the paint is never lost.
                std::vector<std::shared_ptr<Engine::Material>> slots = renderer->Materials();
                // For slot 2 on a renderer with one material the list grows to three, leaving slot
                // 1 empty.
                slots.resize(static_cast<std::size_t>(_num[i]) + 1);
                renderer->SetMaterials(std::move(slots));
            }
            renderer->SetMaterialAt(_num[i], material);
        }
    }
}
